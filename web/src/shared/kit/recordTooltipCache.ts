import { requireRequest } from "@/core/service";
import { recordTooltipRequest, type TooltipRecordKind } from "@vornhal/model/requests";

export type RecordTooltip = { name: string; gstNumber: string };
export type TooltipKind = TooltipRecordKind;

const pending = new Map<string, Promise<RecordTooltip>>();

async function load(kind: TooltipKind, id: string): Promise<RecordTooltip> {
  const data = await requireRequest(recordTooltipRequest(kind), { id });
  const name = kind === "supplier" ? data.name : data.customerName;
  return { name: name ?? "", gstNumber: data.gstNumber ?? "" };
}

/** One request per record for the life of the page, shared by every card; a failure is forgotten so the next hover retries. */
export function loadRecordTooltip(kind: TooltipKind, id: string): Promise<RecordTooltip> {
  const key = `${kind}:${id}`;
  let request = pending.get(key);
  if (!request) {
    request = load(kind, id);
    request.catch(() => pending.delete(key));
    pending.set(key, request);
  }
  return request;
}

import type { DeletedDeliveryLogListBody } from "@vornhal/model/requests";
import type { StoredRecord } from "../../store/record-store.ts";
import { escapeRegex } from "../../util/escape-regex.ts";
import { idsOf, textOf } from "../sales/analytics-sources.ts";

/** What a removed delivery entry leaves behind: who removed it, when, why, and a snapshot of it. */
export const deletedDeliveryLogKind = "DeletedDeliveryLog";

/** A text filter matched literally and without regard to case; blank matches everything. */
const literal = (text: string | undefined) => {
  const trimmed = text?.trim() ?? "";
  if (trimmed === "") return () => true;
  const pattern = new RegExp(escapeRegex(trimmed), "i");
  return (values: readonly string[]) => values.some((value) => pattern.test(value));
};

/** Whether a log passes the customer, contact person, head and code texts. */
export function deletedLogFilter(request: DeletedDeliveryLogListBody) {
  const customer = literal(request.customer);
  const cp = literal(request.cp);
  const head = literal(request.head);
  const code = literal(request.code);
  return (log: StoredRecord) =>
    customer([textOf(log.customerName)]) && cp([textOf(log.cpName)]) && head(idsOf(log.productHeadNames)) && code(idsOf(log.productCodeNames));
}

/** A log as the deleted dispatch logs list it. */
export function deletedLogRow(log: StoredRecord) {
  return {
    _id: log._id,
    deletedAt: log.deletedAt ?? null,
    deletedByName: textOf(log.deletedByName),
    statusAtDeletion: textOf(log.statusAtDeletion),
    isReturn: log.isReturn === true,
    customerName: textOf(log.customerName),
    cpName: textOf(log.cpName),
    productCodeNames: idsOf(log.productCodeNames),
    productHeadNames: idsOf(log.productHeadNames),
    deletionSource: textOf(log.deletionSource),
    enriched: log.enriched ?? null,
  };
}

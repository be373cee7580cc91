import type { ChipTone } from "../../../shared/orderChips";
import type { DeliveryEntry } from "./deliveryHistoryRequests";

const MISSING = "—";

type Place = { name?: string } | null;

/** The first line's godown, room and rack joined by " › ", and "+<n> more" for the further lines; "—" without a place. */
export function deliveryFromText(entry: {
  products?: ReadonlyArray<{ productCodeName?: string; fromGodown?: Place; fromRoom?: Place; fromRack?: Place }>;
}): string {
  const [first, ...others] = entry.products ?? [];
  const place = [first?.fromGodown?.name, first?.fromRoom?.name, first?.fromRack?.name].filter((name) => name?.trim()).join(" › ");
  if (!place) return MISSING;
  return others.length > 0 ? `${place} +${others.length} more` : place;
}

/** Who delivered it, whether the service gives the name or the user. */
export const deliveredByText = (entry: Pick<DeliveryEntry, "deliveredBy">) =>
  (typeof entry.deliveredBy === "string" ? entry.deliveredBy : entry.deliveredBy?.name) || MISSING;

/** The first two product names joined by ", ", and " +<n>" for the rest. */
export function productNamesText(names: readonly string[] | undefined): string {
  const list = (names ?? []).filter(Boolean);
  if (list.length === 0) return MISSING;
  const shown = list.slice(0, 2).join(", ");
  return list.length > 2 ? `${shown} +${list.length - 2}` : shown;
}

export const deliveryNoteStatuses: Record<string, { label: string; tone: ChipTone }> = {
  pending: { label: "Pending", tone: "default" },
  delivered: { label: "Delivered", tone: "warning" },
  approved: { label: "Approved", tone: "success" },
  linkPending: { label: "Link Pending", tone: "warning" },
  linked: { label: "Linked", tone: "accent" },
};

export const deliveryNoteStatus = (status: string | undefined) =>
  deliveryNoteStatuses[status ?? ""] ?? { label: status || MISSING, tone: "default" as const };

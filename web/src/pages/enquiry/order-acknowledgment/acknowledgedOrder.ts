import type { SalesOrderLine, SalesOrderView } from "@vornhal/model/requests";
/** A line of the order as `orders/view-one` reads it. */
export type AcknowledgedOrderLine = SalesOrderLine;

/** What the acknowledgment modal reads of `orders/view-one`. */
export type AcknowledgedOrder = SalesOrderView;

export const contactName = (person: AcknowledgedOrder["idOfContactPerson"]) =>
  person ? [person.salutation, person.firstName, person.lastName].filter(Boolean).join(" ") : "";

/** Quantity with the unit's short form, else its name. */
export function quantityText(line: AcknowledgedOrderLine): string {
  const unit = typeof line.unit === "string" ? line.unit : line.unit?.shortform || line.unit?.name || "";
  return `${line.quantity ?? "—"} ${unit}`.trim();
}

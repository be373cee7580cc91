type Named = { _id?: string; name?: string | null; shortform?: string | null };

/** A line of the order as `orders/view-one` reads it. */
export type AcknowledgedOrderLine = {
  _id?: string;
  idOfProductCode?: Named | null;
  unit?: Named | string | null;
  quantity?: number | null;
  pricePerUnit?: number | null;
  discountInPercentage?: number | null;
  taxRateInPercentage?: number | null;
  make?: { name?: string | null }[] | null;
  hsnCode?: number | string | null;
  description?: string | null;
};

/** What the acknowledgment modal reads of `orders/view-one`. */
export type AcknowledgedOrder = {
  _id: string;
  currentStatus?: string | null;
  enquiryNo?: string | null;
  createdAt?: string | number | null;
  idOfCustomer?: { customerName?: string | null; gstNumber?: string | null } | null;
  idOfContactPerson?: { salutation?: string | null; firstName?: string | null; lastName?: string | null; email?: string | null; phoneNumber?: string | null } | null;
  po?: { poNumber?: string | null; poDate?: string | number | null } | null;
  products?: AcknowledgedOrderLine[] | null;
};

export const contactName = (person: AcknowledgedOrder["idOfContactPerson"]) =>
  person ? [person.salutation, person.firstName, person.lastName].filter(Boolean).join(" ") : "";

/** Quantity with the unit's short form, else its name. */
export function quantityText(line: AcknowledgedOrderLine): string {
  const unit = typeof line.unit === "string" ? line.unit : line.unit?.shortform || line.unit?.name || "";
  return `${line.quantity ?? "—"} ${unit}`.trim();
}

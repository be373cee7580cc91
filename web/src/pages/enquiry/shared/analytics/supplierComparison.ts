/** One supplier's standing on an enquiry line, as the comparison request returns it. */
export type ComparedSupplier = {
  invitationId: string;
  eventId: string;
  supplierName?: string;
  contactPersonName?: string;
  status: string;
  rate?: number | null;
  taxRatePercent?: number | null;
  discountPercent?: number | null;
  totalInclTax?: number | null;
  makeOffered?: string;
  deliveryDays?: number | null;
  dateOfOffer?: number | string | null;
  submittedAt?: number | string | null;
  submittedVia?: string;
  submittedByName?: string;
  validityDays?: number | null;
  currency?: string;
  paymentTerms?: string;
  remarks?: string;
  quotationNotes?: string;
  contactPersonEmail?: string;
};

const round2 = (value: number) => Math.round(value * 100) / 100;
const isNumber = (value: unknown): value is number => typeof value === "number" && Number.isFinite(value);

export const isQuoted = (supplier: ComparedSupplier) => supplier.status !== "pending" && supplier.status !== "no-bid";

/** Rate after discount and with tax, or nothing unless rate, tax and discount are all known. */
export function landedCost(supplier: ComparedSupplier): number | undefined {
  const { rate, taxRatePercent: tax, discountPercent: discount } = supplier;
  if (!isQuoted(supplier) || !isNumber(rate) || !isNumber(tax) || !isNumber(discount)) return undefined;
  return rate * (1 - discount / 100) * (1 + tax / 100);
}

/** The lowest landed cost among the suppliers that quoted. */
export function lowestLandedCost(suppliers: readonly ComparedSupplier[]): number | undefined {
  const costs = suppliers.map(landedCost).filter(isNumber);
  return costs.length > 0 ? Math.min(...costs) : undefined;
}

/** The selling figures a margin gives on a supplier's rate; nothing without a rate or a margin. */
export function marginFigures(rate: number | null | undefined, marginPercent: number, quantity: number) {
  if (!isNumber(rate) || !(marginPercent > 0)) return undefined;
  const yourRate = round2(rate * (1 + marginPercent / 100));
  const perPiece = round2(yourRate - rate);
  return { yourRate, perPiece, total: round2(perPiece * quantity) };
}

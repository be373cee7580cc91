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

export { isQuoted, netRate as landedCost, lowestNetRate as lowestLandedCost } from "@/features/sourcing/supplierNetRate";

/** The selling figures a margin gives on a supplier's rate; nothing without a rate or a margin. */
export function marginFigures(rate: number | null | undefined, marginPercent: number, quantity: number) {
  if (!isNumber(rate) || !(marginPercent > 0)) return undefined;
  const yourRate = round2(rate * (1 + marginPercent / 100));
  const perPiece = round2(yourRate - rate);
  return { yourRate, perPiece, total: round2(perPiece * quantity) };
}

export type { ComparedSupplier } from "@vornhal/model/requests";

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

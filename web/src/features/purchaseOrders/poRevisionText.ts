/** "Rev <n>" beside the number of an order numbered again after a revision; nothing for its first number. */
export function poRevisionText(poNumberData: { revision?: unknown } | null | undefined): string {
  const revision = Number(poNumberData?.revision);
  return Number.isInteger(revision) && revision > 1 ? `Rev ${revision}` : "";
}

/** A source key made readable: "PurchaseOrder" → "Purchase Orders", "User-subordinates" → "Subordinates". */
export function sourceLabel(sourceKey: string): string {
  if (sourceKey.includes("-")) {
    const last = sourceKey.split("-").pop() ?? sourceKey;
    return last.charAt(0).toUpperCase() + last.slice(1);
  }
  const spaced = sourceKey.replace(/(?!^)([A-Z])/g, " $1");
  return spaced.endsWith("s") ? spaced : `${spaced}s`;
}

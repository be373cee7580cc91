import { loadAllowedMakes, type PurchaseOrderFormValues } from "@/features/purchaseOrders";

const chosenText = (value: unknown) => (typeof value === "string" ? value.trim() : "");

/**
 * The lines without a make for which none exists to choose: their supplier carries no make of
 * the line's head (without a supplier, the head has none). Such a line, as a quotation of a
 * product sold without a make, is ordered without one rather than left unsaveable. A line
 * without a head, or whose makes cannot be read, is not among them: its make stays required.
 */
export async function makelessLines(values: PurchaseOrderFormValues): Promise<Set<number>> {
  const supplier = chosenText(values.idOfSupplier);
  const lookups = new Map<string, Promise<boolean>>();
  const hasNoMakes = (head: string) => {
    let known = lookups.get(head);
    if (!known) {
      known = loadAllowedMakes(supplier, head).then((options) => options !== undefined && options.length === 0);
      lookups.set(head, known);
    }
    return known;
  };
  const makeless = new Set<number>();
  await Promise.all(
    values.products.map(async (line, index) => {
      const head = chosenText(line.productCategory);
      const withoutMake = !Array.isArray(line.make) || line.make.filter(Boolean).length === 0;
      if (head && withoutMake && (await hasNoMakes(head))) makeless.add(index);
    }),
  );
  return makeless;
}

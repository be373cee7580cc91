import type { AssemblyCostNode } from "@vornhal/model/requests";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { isLive } from "../deleted-records.ts";
import { listOf, nameReader, numberOr, purchaseRows, textOf, type Names } from "./analytics-sources.ts";

export const assemblyCostKind = "AssemblyCost";

type DirectPrice = { highest: number; latest: number; lowest: number } | null;

export type CostNode = AssemblyCostNode;

/** The purchase prices of a code in a make (any make when it never came in that make). */
function directPrice(ctx: ServiceContext, firmId: string, names: Names, codeId: string, makeId: string): DirectPrice {
  const rows = purchaseRows(ctx, firmId, { codeIds: new Set([codeId]) }, names);
  const ofMake = rows.filter((row) => row.makeId === makeId);
  const chosen = ofMake.length > 0 ? ofMake : rows;
  if (chosen.length === 0) return null;
  const prices = chosen.map((row) => row.pricePerUnit);
  return { highest: Math.max(...prices), latest: prices[0]!, lowest: Math.min(...prices) };
}

/**
 * The bill of materials of a code in a make, unfolded: a component that is itself assembled
 * becomes a branch; a component already on the path from the root is a cycle leaf and is not unfolded.
 */
export function costTree(ctx: ServiceContext, firmId: string, assembly: StoredRecord): CostNode[] {
  const names = nameReader(ctx, firmId);
  const recipes = ctx.store.list(assemblyCostKind, firmId, isLive);
  const recipeOf = (codeId: string, makeId: string) =>
    recipes.find((r) => r.productCodeRef === codeId && r.makeRef === makeId) ?? recipes.find((r) => r.productCodeRef === codeId);

  const unfold = (recipe: StoredRecord, path: ReadonlySet<string>): CostNode[] =>
    listOf(recipe.components).map((component) => {
      const codeId = textOf(component.productCodeRef);
      const makeId = textOf(component.makeRef);
      const inner = recipeOf(codeId, makeId);
      const isCycleLeaf = path.has(codeId);
      const children = inner && !isCycleLeaf ? unfold(inner, new Set([...path, codeId])) : [];
      return {
        type: children.length > 0 ? "branch" : "leaf",
        isCycleLeaf,
        children,
        productCodeRef: codeId,
        makeRef: makeId,
        productCodeName: names.code(codeId),
        makeName: names.make(makeId),
        qty: numberOr(component.qty),
        unitName: names.unit(component.unit),
        directPrice: directPrice(ctx, firmId, names, codeId, makeId),
      };
    });

  return unfold(assembly, new Set([textOf(assembly.productCodeRef)]));
}

/** The makes a code has a bill of materials in. */
export function assemblyMakes(ctx: ServiceContext, firmId: string, codeId: string) {
  const names = nameReader(ctx, firmId);
  return ctx.store
    .list(assemblyCostKind, firmId, (record) => isLive(record) && record.productCodeRef === codeId)
    .map((record) => ({ record, make: { _id: textOf(record.makeRef), name: names.make(record.makeRef) } }));
}

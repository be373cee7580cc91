import { supplierMatchesRequest, type MatchedSupplier, type PoSourceType, type UnmatchedProduct } from "@vornhal/model/requests";
import { sendRequest } from "@/core/service";

export type { PoSourceType, UnmatchedProduct };

export type SupplierMatches = { suppliers: MatchedSupplier[]; unmatchedProducts: UnmatchedProduct[] };

/** The suppliers that can supply a document's products, and the products none can; a failure reads as none of either. */
export async function fetchSupplierMatches(sourceType: PoSourceType, sourceId: string): Promise<SupplierMatches> {
  const result = await sendRequest(supplierMatchesRequest, { sourceType, sourceId }, { fallback: "Failed to load matching suppliers" });
  return result.ok ? result.data : { suppliers: [], unmatchedProducts: [] };
}

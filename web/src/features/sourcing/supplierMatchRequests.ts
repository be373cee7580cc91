import { apiClient, callService } from "@/core/service";
import type { MatchedProduct, MatchedSupplier } from "./supplierMatchOrder";

export type UnmatchedProduct = { productCodeName?: string; makeName?: string; quantity?: number };

export type SupplierMatches = { suppliers: MatchedSupplier[]; unmatchedProducts: UnmatchedProduct[] };

export type PoSourceType = "enquiry" | "order";

const listOf = <T,>(value: unknown): T[] => (Array.isArray(value) ? (value as T[]) : []);

/** The suppliers that can supply a document's products, and the products none can; a failure reads as none of either. */
export async function fetchSupplierMatches(sourceType: PoSourceType, sourceId: string): Promise<SupplierMatches> {
  const result = await callService<Partial<SupplierMatches>>(
    apiClient.post("/api/v1/procurement/po-source/supplier-matches", { sourceType, sourceId }),
    "Failed to load matching suppliers",
  );
  if (!result.ok) return { suppliers: [], unmatchedProducts: [] };
  const suppliers = listOf<MatchedSupplier>(result.data?.suppliers).map((supplier) => ({ ...supplier, products: listOf<MatchedProduct>(supplier.products) }));
  return { suppliers, unmatchedProducts: listOf<UnmatchedProduct>(result.data?.unmatchedProducts) };
}

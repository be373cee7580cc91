import type { ServiceContext } from "../service-context.ts";
import type { StoredRecord } from "../store/record-store.ts";

/** Makes offering a code of the given head. */
export function makesOfHead(ctx: ServiceContext, firmId: string, headId: string): (make: StoredRecord) => boolean {
  const codes = new Set(ctx.store.list("ProductCode", firmId, (code) => code.head === headId).map((code) => code._id));
  return (make) => Array.isArray(make.productCodes) && make.productCodes.some((id) => codes.has(String(id)));
}

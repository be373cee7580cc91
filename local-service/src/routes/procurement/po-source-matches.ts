import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { isDeleted } from "../deleted-records.ts";
import { requireOwnRecord } from "../master-records/party-writes.ts";
import { enquiryKind, orderKind } from "../../sales/enquiry-store.ts";

export type PoSourceType = "enquiry" | "order";

const text = (value: unknown) => (typeof value === "string" ? value : "");
const ids = (value: unknown): string[] => (Array.isArray(value) ? value.filter((id): id is string => typeof id === "string") : []);
const linesOf = (source: StoredRecord): StoredRecord[] =>
  Array.isArray(source.products) ? source.products.filter((line): line is StoredRecord => line !== null && typeof line === "object") : [];

/**
 * The firm's suppliers able to supply each line of a sales enquiry or order: one whose product
 * heads hold the line's head and whose makes hold one of its makes. Each supplier comes with its
 * first contact and its lines; lines no supplier matches are listed apart. `supplierId` narrows
 * the reply to that supplier.
 */
export function supplierMatchesOf(ctx: ServiceContext, firmId: string, sourceType: PoSourceType, sourceId: string, supplierId?: string) {
  const source = requireOwnRecord(
    ctx,
    sourceType === "order" ? orderKind : enquiryKind,
    firmId,
    sourceId,
    sourceType === "order" ? "Order" : "Enquiry",
  );
  const own = (kind: string, id: unknown) => {
    const record = typeof id === "string" ? ctx.store.get(kind, id) : undefined;
    return record && record.firmId === firmId ? record : undefined;
  };
  const suppliers = ctx.store
    .list("Supplier", firmId, (supplier) => !isDeleted(supplier) && (!supplierId || supplier._id === supplierId))
    .sort((a, b) => text(a.name).localeCompare(text(b.name)));
  const matched = new Map<string, { supplier: StoredRecord; products: unknown[] }>();
  const unmatchedProducts: Array<{ productCodeName: string; makeName: string; quantity: number }> = [];

  for (const line of linesOf(source)) {
    const code = own("ProductCode", line.idOfProductCode);
    const headId = text(code?.head);
    const makes = ids(line.make);
    const makeName = makes
      .map((id) => text(own("Make", id)?.name))
      .filter(Boolean)
      .join(", ");
    const quantity = Number(line.quantity ?? 0);
    const takers = suppliers.filter(
      (supplier) => headId !== "" && ids(supplier.productCategory).includes(headId) && makes.some((make) => ids(supplier.makes).includes(make)),
    );
    if (takers.length === 0) {
      unmatchedProducts.push({ productCodeName: text(code?.name), makeName, quantity });
      continue;
    }
    const unit = own("ProductUnit", line.unit);
    const product = {
      productCodeName: text(code?.name),
      description: text(line.description),
      hsnCode: line.hsnCode ?? code?.hsnCode ?? null,
      unitShortform: text(unit?.shortform) || text(unit?.name),
      quantity,
      productHeadId: headId,
      productCodeId: text(line.idOfProductCode),
      unitId: text(line.unit),
      sourceEnquiryId: sourceType === "enquiry" ? source._id : text(source.enquiryId) || null,
      sourceEnquiryProductOid: sourceType === "enquiry" ? text(line._id) : null,
      sourceOrderId: sourceType === "order" ? source._id : null,
      sourceOrderProductOid: sourceType === "order" ? text(line._id) : null,
    };
    for (const supplier of takers) {
      const entry = matched.get(supplier._id) ?? { supplier, products: [] };
      const makeId = makes.find((make) => ids(supplier.makes).includes(make)) ?? "";
      entry.products.push({ ...product, makeId, makeName: text(own("Make", makeId)?.name) });
      matched.set(supplier._id, entry);
    }
  }

  const firstContact = (id: string) =>
    ctx.store.list("SupplierContactPerson", firmId, (person) => person.supplier === id && !isDeleted(person))[0]?._id ?? null;
  return {
    suppliers: [...matched.values()].map(({ supplier, products }) => ({
      supplierId: supplier._id,
      supplierName: text(supplier.name),
      contactPersonId: firstContact(supplier._id),
      products,
    })),
    unmatchedProducts,
  };
}

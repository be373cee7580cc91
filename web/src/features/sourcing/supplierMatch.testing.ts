// Replies of `po-source/supplier-matches` as the service sends them, for the tests of the pages that read them.
import type { MatchedProduct, MatchedSupplier } from "@vornhal/model/requests";

/** One product a supplier can supply, every field the service sends filled. */
export const matchedProduct = (patch: Partial<MatchedProduct> = {}): MatchedProduct => ({
  productCodeName: "",
  description: "",
  hsnCode: null,
  unitShortform: "",
  quantity: 1,
  productHeadId: "H1",
  productCodeId: "C1",
  unitId: "U1",
  sourceEnquiryId: "E1",
  sourceEnquiryProductOid: null,
  sourceOrderId: null,
  sourceOrderProductOid: null,
  makeId: "M1",
  makeName: "",
  ...patch,
});

export const matchedSupplier = (patch: Partial<MatchedSupplier> = {}): MatchedSupplier => ({
  supplierId: "S1",
  supplierName: "",
  contactPersonId: null,
  products: [],
  ...patch,
});

// Replies of `enquiry-thread/supplier-comparison` as the service sends them, for the tests of the pages that read them.
import type { ComparedLine, ComparedSupplier } from "@vornhal/model/requests";

/** One supplier's standing on a line, every field the service sends filled: by default still awaiting its quote. */
export const comparedSupplier = (patch: Partial<ComparedSupplier> = {}): ComparedSupplier => ({
  invitationId: "i1",
  eventId: "e1",
  supplierName: "",
  contactPersonName: "",
  contactPersonEmail: "",
  status: "pending",
  rate: null,
  taxRatePercent: null,
  discountPercent: null,
  totalInclTax: null,
  makeOffered: "",
  deliveryDays: null,
  dateOfOffer: null,
  submittedAt: null,
  submittedVia: "",
  submittedByName: "",
  validityDays: null,
  currency: "INR",
  paymentTerms: "",
  remarks: "",
  quotationNotes: "",
  ...patch,
});

export const comparedLine = (patch: Partial<ComparedLine> = {}): ComparedLine => ({
  productCodeName: "",
  productHeadName: "",
  quantity: 0,
  unitName: "",
  sourceEnquiryProductOid: "l1",
  productCodeId: "c1",
  suppliers: [],
  ...patch,
});

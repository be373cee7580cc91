// Fixtures and fakes for the entry form's page tests: the service by path, one stored order, one vendor's quotation.
import { screen, within } from "@testing-library/react";
import { poNumberPeekRequest } from "@vornhal/model/requests";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { serveByPath, type PathReply, type RequestBody } from "@/core/service/serveByPath.testing";
import type { EntryMember } from "./entryMember";
import { PurchaseOrderEntryForm } from "./PurchaseOrderEntryForm";

export const SUPPLIER = "S1";
export const PERSON = "P1";

export const ok = (data: unknown) => ({ status: 200, data: { success: true, data } });
export const refused = (message: string, status = 403) => ({ status, data: { success: false, message } });

const codes: Record<string, object> = {
  C1: { _id: "C1", name: "Pipe", allowedUnit: ["U1", "U2"], defaultTaxRate: 18 },
  C2: { _id: "C2", name: "Valve", allowedUnit: ["U1", "U2"], defaultTaxRate: 12 },
};

export const peek = (autoMode: boolean) => ok({ autoMode, previewed: autoMode ? "PO/26/007" : "" });

/** Answers the lookups the line panels make, the number peek (manual unless given) and the page's own requests. */
export function serveEntry(replies: Record<string, PathReply> = {}) {
  return serveByPath({
    "/api/v1/records/product-code/view": (body: RequestBody) => ok(codes[body.value]),
    "/api/v1/records/product-head/view": (body: RequestBody) => ok({ _id: body.value, name: "Pipes" }),
    "/api/v1/records/product-unit/view": (body: RequestBody) => ok({ _id: body.value, name: "Metre" }),
    [poNumberPeekRequest.path]: peek(false),
    ...replies,
  });
}

export const storedLine = (n: number, patch: object = {}) => ({
  _id: `l${n}`,
  idOfProductHead: "H1",
  idOfProductCode: "C1",
  make: ["M1"],
  unit: "U1",
  quantity: n,
  pricePerUnit: 10,
  taxRateInPercentage: 18,
  description: `d${n}`,
  ...patch,
});

export const storedOrder = (patch: object = {}) => ({
  _id: "po1",
  idOfSupplier: SUPPLIER,
  idOfSupplierContactPerson: PERSON,
  dateOfPo: new Date(2026, 11, 1, 12).getTime(),
  poNumber: "PO/26/001",
  poNumberData: { revision: 1 },
  supplierQuotationNo: "Q-9",
  offerDate: null,
  products: [storedLine(1), storedLine(2)],
  additionalCharges: [],
  universalNote: "",
  currentStatus: "draft",
  currentVersion: 1,
  ...patch,
});

const quotedLine = (id: string, quoted: object | null, makes = [{ _id: "M1", name: "Make 1" }]) => ({
  _id: id,
  productCodeName: "Valve",
  productCodeId: "C2",
  productHeadId: "H1",
  unitId: "U2",
  unitName: "Metre",
  makes,
  quantity: 5,
  hsnCode: "8481",
  description: `q-${id}`,
  sourceEnquiryId: "E1",
  sourceEnquiryProductOid: `el-${id}`,
  quoted: quoted && { lineItemId: id, ...quoted },
});

/** One vendor of a placed RFQ as `event/vendor-detail` answers it. `noMake`: the line was asked for without a make, and quoted without one. */
export const vendorQuotation = ({ supplierId = SUPPLIER, allNoBid = false, noMake = false } = {}) => ({
  event: {
    _id: "E9",
    currentStatus: "quoted",
    rfqNoFormatted: "RFQ-9",
    releasedAt: null,
    closingDate: null,
    createdByName: null,
    createdAt: null,
    notes: "",
    hasBeenReopened: false,
  },
  invitation: {
    _id: "I1",
    status: "quoted",
    lineItemIds: ["v1", "v2"],
    rfqNoString: "RFQ-9A",
    followUpsSent: 0,
    lastEmailSentAt: null,
    hasBeenReopened: false,
    quotation: {
      submittedAt: 1796000000000,
      submittedVia: "staff",
      quotationNo: "VQ-44",
      dateOfOffer: new Date(2026, 10, 30, 12).getTime(),
      lines: [],
      submittedByName: null,
      attachmentFiles: [],
    },
    quotationHistory: [],
  },
  supplier: { _id: supplierId, name: "Deccan", gstNumber: "", address: { plotNo: "", street: "", city: "", state: "", country: "", postalCode: "" } },
  contactPerson: { _id: PERSON, displayName: "Ravi", salutation: "", name: "Ravi", email: "", phoneNumber: "", post: "" },
  lineItems: [
    noMake
      ? quotedLine("v1", { rate: 250, taxRatePercent: 12, discountPercent: 0 }, [])
      : quotedLine("v1", allNoBid ? { isNoBid: true, rate: 0 } : { rate: 250, taxRatePercent: 12, discountPercent: 0, makeOffered: "M7" }),
    quotedLine("v2", { isNoBid: true, rate: 0 }),
  ],
  hasDraft: false,
});

export function openForm(member: EntryMember, path = "/procurement/purchase-orders/form") {
  renderWithModalStack(path, <PurchaseOrderEntryForm member={member} />);
}

export const cards = () => screen.queryAllByRole("article");
export const inCard = (index: number) => within(cards()[index] as HTMLElement);
export const location = () => screen.getByTestId("location").textContent;
export const sentTo = (requests: Array<{ url: string; body: RequestBody }>, path: string) =>
  requests.filter((request) => request.url === `/api/v1/procurement/${path}`).map((request) => request.body);

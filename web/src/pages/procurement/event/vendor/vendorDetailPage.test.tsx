import { act, render, screen, waitFor, within } from "@testing-library/react";
import { purchaseOrderListRequest, quotationFileRequest, vendorDetailRequest } from "@vornhal/model/requests";
import { BrowserRouter, MemoryRouter, Route, Routes } from "react-router-dom";
import { globalLoader, loaderStore } from "@/core/loader";
import { GlobalModalProvider } from "@/core/modals";
import { ROUTE_LOADER_SUBTITLE, ROUTE_LOADER_TITLE } from "@/core/routes";
import { serveByPath, type PathReply } from "@/core/service/serveByPath.testing";
import { setCurrentUser } from "@/core/session";
import { MailQueueCard, type QueueFileCalls } from "@/features/followUp";
import { showToast } from "@/shared/kit";
import { fileViewer } from "@/features/fileViewer";
import { QuotationCard } from "./QuotationCard";
import { openQuotationFile } from "./quotationFiles";
import type { VendorDetail, VendorQuotation } from "./vendorDetailRequests";
import VendorDetailPage, { NO_VIEW_RIGHT } from "./VendorDetailPage";
import { DRAFT_ON_PORTAL, vendorMenuEntries } from "./vendorMenu";
import { NOT_FILLABLE } from "./openQuotationForm";
import { generatePurchaseOrder } from "./generatePurchaseOrder";

vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));

const DETAIL = vendorDetailRequest.path;
/** The line the vendor was asked to quote, with an identifier as the service makes them. */
const LINE = "65a1c0de00000000000a0001";
const PATH = "/procurement/event/E-1/vendor/I-1";
const ok = (data: unknown) => ({ status: 200, data: { success: true, data } });

const quotation = (patch: Partial<VendorQuotation> = {}): VendorQuotation => ({
  submittedAt: 1793700000000,
  submittedVia: "staff",
  submittedByName: "Asha Admin",
  currency: "INR",
  paymentTerms: "30 days",
  deliveryDays: 7,
  validityDays: 15,
  quotationNo: "Q/118",
  dateOfOffer: null,
  notes: "",
  attachments: [],
  attachmentFiles: [],
  lines: [{ lineItemId: LINE, rate: 405, taxRatePercent: 18, discountPercent: 0, remarks: "", isNoBid: false }],
  ...patch,
});

const vendor = (patch: Partial<VendorDetail["invitation"]> = {}, hasDraft = false): VendorDetail => ({
  event: {
    _id: "E-1",
    currentStatus: "released",
    rfqNoFormatted: "RFQ-7",
    releasedAt: 1793600000000,
    closingDate: null,
    createdByName: "Asha Admin",
    createdAt: 1793500000000,
    notes: "",
    hasBeenReopened: false,
  },
  invitation: {
    _id: "I-1",
    status: "emailed",
    lineItemIds: [LINE],
    rfqNoString: "RFQ-7A",
    followUpsSent: 0,
    lastEmailSentAt: null,
    hasBeenReopened: false,
    quotation: null,
    quotationHistory: [],
    ...patch,
  },
  supplier: {
    _id: "S-1",
    name: "Deccan Steel Traders",
    gstNumber: "36AAECD3456P1Z1",
    address: { plotNo: "", street: "", city: "Hyderabad", state: "Telangana", country: "", postalCode: "" },
  },
  contactPerson: {
    _id: "C-1",
    displayName: "Mr. Ravi Reddy",
    salutation: "Mr.",
    name: "Ravi Reddy",
    email: "ravi@deccan.example",
    phoneNumber: "",
    post: "",
  },
  lineItems: [
    {
      _id: LINE,
      productCodeName: "MSP-25NB",
      productCodeId: "P-1",
      productHeadId: null,
      unitId: "U-1",
      unitName: "Metre",
      makes: [],
      quantity: 120,
      hsnCode: null,
      description: "<p>Heavy <img src=x onerror=alert(1)>class</p>",
      sourceEnquiryId: null,
      sourceEnquiryProductOid: null,
      quoted: null,
    },
  ],
  hasDraft,
});

const filler = { procurement: { viewAlreadyPlacedEnquiries: true, fillQuotationOnBehalfOfVendor: true } };
const asUser = (permissions: Record<string, unknown>) => setCurrentUser({ _id: "u1", username: "user", firmId: "F-1", permissions } as never);

beforeEach(() => vi.mocked(showToast).mockClear());

describe("vendor menu", () => {
  it.each([
    [
      "a portal draft greys out the form even with the right",
      vendor({}, true),
      { title: "Fill Quotation", disabled: true, description: DRAFT_ON_PORTAL },
    ],
    [
      "an open vendor may have rates entered for it",
      vendor(),
      { title: "Fill Quotation", disabled: false, description: "Enter rates on behalf of vendor" },
    ],
    [
      "a staff quotation can be edited",
      vendor({ status: "quoted", quotation: quotation() }),
      { title: "Edit Quotation", disabled: false, description: "Update vendor's submitted rates" },
    ],
    ["a portal quotation is the supplier's", vendor({ status: "quoted", quotation: quotation({ submittedVia: "token" }) }), undefined],
  ])("%s", (_case, detail, fill) => {
    const entry = vendorMenuEntries(detail, filler).find((item) => item.id === "fill-rate");
    expect(entry && { title: entry.title, disabled: Boolean(entry.disabled), description: entry.description }).toEqual(fill);
  });

  it("keeps the order of the items a released, reopened vendor with a quotation offers an admin", () => {
    const detail = vendor({ status: "quoted", hasBeenReopened: true, quotation: quotation() });
    expect(vendorMenuEntries(detail, { admin: { isAdmin: true } }).map((entry) => entry.id)).toEqual([
      "mail-history",
      "revision-history",
      "fill-rate",
      "generate-po",
      "close-vendor",
      "vendor-history",
    ]);
  });
});

describe("vendor page", () => {
  const showPage = (detail: VendorDetail, state?: unknown) => {
    serveByPath({ [DETAIL]: ok(detail) });
    // The router keeps a history entry's state under "usr".
    window.history.replaceState({ usr: state, key: "k1", idx: 0 }, "", PATH);
    return render(
      <BrowserRouter>
        <GlobalModalProvider>
          <Routes>
            <Route path="/procurement/event/:eventId/vendor/:invitationId" element={<VendorDetailPage />} />
          </Routes>
        </GlobalModalProvider>
      </BrowserRouter>,
    );
  };

  it("shows a portal quotation as the supplier's and the description only sanitised", async () => {
    asUser(filler);
    const { container } = showPage(vendor({ status: "quoted", quotation: quotation({ submittedVia: "token", submittedByName: "Asha Admin" }) }));
    const card = await screen.findByRole("region", { name: "Quotation Submitted" });
    expect(within(card).getByText("Supplier Portal")).toBeInTheDocument();
    expect(within(card).queryByText("Saved By")).toBeNull();
    expect(container.querySelector("img[onerror]")).toBeNull();
  });

  it("reads the refusal without the right, and asks nothing of the service", () => {
    asUser({ procurement: { fillQuotationOnBehalfOfVendor: true } });
    const requests = serveByPath({});
    render(
      <MemoryRouter>
        <VendorDetailPage eventId="E-1" invitationId="I-1" />
      </MemoryRouter>,
    );
    expect(screen.getByText(NO_VIEW_RIGHT)).toBeInTheDocument();
    expect(requests).toEqual([]);
  });

  it("opens an AI prefill once and replaces the history entry, so coming back does not reopen the form", async () => {
    asUser(filler);
    const prefill = { aiPrefill: { currency: "usd", quotationNo: "AI/1", lines: [] } };
    const first = showPage(vendor(), prefill);
    expect(await screen.findByRole("heading", { name: "Fill Quotation" })).toBeInTheDocument();
    await waitFor(() => expect((window.history.state as { usr?: unknown }).usr ?? null).toBeNull());
    first.unmount();

    showPage(vendor(), (window.history.state as { usr?: unknown }).usr);
    await screen.findByRole("region", { name: "Supplier" });
    expect(screen.queryByRole("heading", { name: "Fill Quotation" })).toBeNull();
  });

  it("refuses an AI prefill over a portal quotation with a warning instead of the form", async () => {
    asUser(filler);
    showPage(vendor({ status: "quoted", quotation: quotation({ submittedVia: "token" }) }), { aiPrefill: { currency: "INR", lines: [] } });
    await waitFor(() => expect(showToast).toHaveBeenCalledWith(NOT_FILLABLE, { variant: "warning" }));
    expect(screen.queryByRole("heading", { name: "Fill Quotation" })).toBeNull();
  });
});

describe("the route's loader", () => {
  // The route leaves the loader up while the page loads; the page takes it down once its vendor is
  // answered, and at once for a user who may not view it (nothing is asked then).
  const refused = { procurement: { fillQuotationOnBehalfOfVendor: true } };
  it.each<[string, Record<string, unknown>, PathReply]>([
    ["its vendor is read", filler, ok(vendor())],
    ["its vendor cannot be read", filler, { status: 500, data: { success: false, message: "Vendor unavailable" } }],
    ["the user may not view it", refused, ok(vendor())],
  ])("goes once %s", async (_, permissions, reply) => {
    asUser(permissions);
    serveByPath({ [DETAIL]: reply });
    act(() => void globalLoader.show(ROUTE_LOADER_TITLE, ROUTE_LOADER_SUBTITLE));
    render(
      <MemoryRouter initialEntries={[PATH]}>
        <Routes>
          <Route path="/procurement/event/:eventId/vendor/:invitationId" element={<VendorDetailPage />} />
        </Routes>
      </MemoryRouter>,
    );
    await waitFor(() => expect(loaderStore.getState().isVisible).toBe(false));
  });
});

describe("generate purchase order", () => {
  const po = { procurement: { editPurchaseOrder: true, createPurchaseOrder: true } };
  it.each([
    ["an admin has the supplier's drafts checked first", { admin: { isAdmin: true } }, "S-1", true],
    ["a holder of PO edit and create too", po, "S-1", true],
    ["a user who may only create goes straight on", { procurement: { createPurchaseOrder: true } }, "S-1", false],
    ["so does a vendor without a supplier", po, undefined, false],
  ])("%s", async (_case, permissions, supplierId, checked) => {
    const requests = serveByPath({ [purchaseOrderListRequest.path]: ok({ rows: [], total: 0 }) });
    const navigate = vi.fn();
    await generatePurchaseOrder({ eventId: "E-1", invitationId: "I-1", supplierId, permissions }, navigate);
    expect(requests.map((request) => request.body)).toEqual(checked ? [{ supplierId: "S-1", statuses: ["draft"], page: 0, limit: 5 }] : []);
    expect(navigate).toHaveBeenCalledWith("/procurement/purchase-orders/generate/E-1/I-1");
  });
});

describe("quotation files", () => {
  it.each([
    ["the type the service found in the bytes", "application/octet-stream", "application/octet-stream"],
    ["the file's own type when the reply names none", "", "image/png"],
  ])("open in the viewer with %s", async (_case, served, shown) => {
    const open = vi.spyOn(fileViewer.getState(), "open").mockImplementation(() => undefined);
    const requests = serveByPath({
      [quotationFileRequest.path]: { status: 200, headers: served ? { "content-type": served } : {}, data: new Blob(["MZ"], { type: served }) },
    });
    await openQuotationFile("I-1", { _id: "F-1", filename: "../price.png", mimeType: "image/png" });
    expect(requests[0]?.body).toEqual({ vendorInvitationId: "I-1", fileId: "F-1" });
    expect(open).toHaveBeenCalledWith(expect.objectContaining({ mimeType: shown, filename: "price.png" }));
    open.mockRestore();
  });
});

describe("file sizes", () => {
  const size = 1_572_864;
  it("reads 1.5 MB on the quotation card and 1.50 MB on the mail card", () => {
    render(
      <QuotationCard
        vendorInvitationId="I-1"
        quotation={quotation({ attachmentFiles: [{ _id: "F-1", filename: "offer.pdf", size, mimeType: "application/pdf" }] })}
      />,
    );
    expect(screen.getByRole("button", { name: "offer.pdf (1.5 MB)" })).toBeInTheDocument();

    const calls: QueueFileCalls = { view: vi.fn(), download: vi.fn() };
    render(
      <MailQueueCard
        item={{ _id: "Q-1", status: "SUCCESS", pdfFileId: { _id: "F-2", size } }}
        files={{ calls, pdfName: "RFQ.pdf", pdfLabel: "RFQ PDF" }}
      />,
    );
    expect(screen.getByText("RFQ.pdf")).toBeInTheDocument();
    expect(screen.getByText("RFQ PDF · 1.50 MB")).toBeInTheDocument();
  });
});

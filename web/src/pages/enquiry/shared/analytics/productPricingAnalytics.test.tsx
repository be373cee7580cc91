import { productAnalyticsRequests, type ProductAnalyticsKind } from "@vornhal/model/requests";
import { act, render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import type { AxiosAdapter } from "axios";
import { useParams } from "react-router-dom";
import { registerPageModals, showModalImperative } from "@/core/modals";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { apiClient } from "@/core/service/apiClient";
import { serveByPath, type RequestBody } from "@/core/service/serveByPath.testing";
import { currentUserStore } from "@/core/session";
import { showToast } from "@/shared/kit";
import { ProductPricingAnalyticsModal, type ProductPricingAnalyticsModalProps } from "./ProductPricingAnalyticsModal";

vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));
vi.mock("@/features/masterRecords", async () => ({ ProductCodeSearch: (await import("@/shared/pickers/pickerFakes.testing")).IdInput }));
vi.mock("./TrendsPanel", () => ({ TrendsPanel: () => null }));

function VendorPageProbe() {
  const { eventId, invitationId } = useParams();
  return <p>{`vendor ${eventId} / ${invitationId}`}</p>;
}

const CUSTOMER = "65a1c0de00000000000000c1";
const HEAD = "65a1c0de00000000000000a1";
const CODE = "65a1c0de00000000000000b1";
const path = (kind: ProductAnalyticsKind) => productAnalyticsRequests[kind].path;
const ok = (data: unknown) => ({ status: 200, data: { success: true, data } });

const lineActions = () => ({
  applyRate: vi.fn(),
  applyRateAndDescription: vi.fn(),
  applyRatePlus20: vi.fn(),
  applyOrderReference: vi.fn(),
  attachPoFiles: vi.fn(),
  openRecord: vi.fn(),
});

const modalProps = (overrides: Partial<ProductPricingAnalyticsModalProps> = {}): ProductPricingAnalyticsModalProps => ({
  customerId: CUSTOMER,
  contactPersonId: null,
  productHeadId: HEAD,
  productCodeId: CODE,
  productHeadName: "MS Pipes",
  productCodeName: "MSP-25",
  customerName: "Aarav",
  actions: lineActions(),
  close: vi.fn(),
  ...overrides,
});

function openModal(overrides: Partial<ProductPricingAnalyticsModalProps> = {}) {
  const props = modalProps(overrides);
  renderWithModalStack("/enquiry/edit/1", <ProductPricingAnalyticsModal {...props} />);
  return props;
}

const emptyCost = ok({ currentStock: 0, hasAssemblyCost: false, topRates: [], latest: [], cheapestSupplier: [] });
const soldRow = (overrides: object = {}) => ({
  _id: "65a1c0de0000000000000o01",
  lineId: "l1",
  source: "order",
  currentStatus: "order",
  customerId: "65a1c0de00000000000000c2",
  customerName: "Bharat",
  codeName: "MSP-25",
  enquiryNo: "",
  dateOfEnquiry: 1780000000000,
  pricePerUnit: 40,
  quantity: 5,
  description: "",
  poNumber: "",
  poDate: null,
  poDocumentIds: [],
  ...overrides,
});
/** A supplier's quoted line; a quote of no sourcing event has empty event and invitation. */
const quoteRow = (overrides: object = {}) => ({
  _id: "q1",
  supplierId: "65a1c0de00000000000000s1",
  supplierName: "Deccan",
  description: "",
  rate: 405,
  quantity: 10,
  unit: "Metre",
  make: "",
  submittedAt: null,
  uploadedBy: "",
  eventId: "",
  invitationId: "",
  codeId: CODE,
  codeName: "MSP-25",
  ...overrides,
});

beforeEach(() => {
  vi.mocked(showToast).mockClear();
  currentUserStore.setState({ user: undefined });
});

describe("product pricing analytics", () => {
  it.each([
    ["without a customer", { customerId: "" }],
    ["without a product code", { productCodeId: "" }],
  ])("opened on a line %s shows only the warning and Close", async (_case, overrides) => {
    const requests = serveByPath({});
    const props = openModal(overrides);
    expect(screen.getByText("Set the customer and product code on this row first — analytics need both to compare history.")).toBeInTheDocument();
    expect(screen.queryByRole("tablist")).toBeNull();
    expect(screen.getAllByRole("button").map((button) => button.textContent)).toEqual(["Close"]);
    await userEvent.click(screen.getByRole("button", { name: "Close" }));
    expect(props.close).toHaveBeenCalled();
    expect(requests).toHaveLength(0);
  });

  it("shows the assembly tab only once the cost reply says there is an assembly cost", async () => {
    serveByPath({ [path("cost")]: ok({ currentStock: 12, hasAssemblyCost: true, topRates: [], latest: [], cheapestSupplier: [] }) });
    let answer: () => void = () => undefined;
    const gate = new Promise<void>((resolve) => (answer = resolve));
    const served = apiClient.defaults.adapter as AxiosAdapter;
    apiClient.defaults.adapter = async (config) => gate.then(() => served(config));
    openModal();
    expect(await screen.findByText("Loading analytics…")).toBeInTheDocument();
    const tabs = () => screen.getAllByRole("tab").map((tab) => tab.textContent);
    expect(tabs()).not.toContain("Assm Cost");
    act(() => answer());
    await waitFor(() =>
      expect(tabs()).toEqual([
        "Cost",
        "Rel Cost",
        "Assm Cost",
        "Price Rec",
        "Rel Enq",
        "Won (This)",
        "Won (Others)",
        "Lost (This)",
        "Lost (Others)",
        "Trends",
      ]),
    );
  });

  it("re-asks without the code and adds the Code column when a won tab's code is cleared", async () => {
    const requests = serveByPath({
      [path("cost")]: emptyCost,
      [path("won-customer")]: ok({
        winRate: { pct: 50, won: 1, lost: 1 },
        ordersFromCustomer: [soldRow({ codeName: "MSP-50", enquiryNo: "0901" })],
        allQuotationsToCustomer: [],
      }),
    });
    openModal();
    await userEvent.click(await screen.findByRole("tab", { name: "Won (This)" }));
    const orders = await screen.findByRole("region", { name: "Orders Arrived from Customer" });
    expect(within(orders).queryByRole("columnheader", { name: "Code" })).toBeNull();
    expect(screen.getByText("1 won / 1 lost (incl. regret)")).toBeInTheDocument();

    await userEvent.clear(screen.getByLabelText("Clear (✕) to include all codes in this head…"));
    const wonBodies = () => requests.filter((request) => request.url === path("won-customer")).map((request) => request.body as RequestBody);
    await waitFor(() => expect(wonBodies()).toHaveLength(2));
    expect(wonBodies()[0]).toMatchObject({ productCodeId: CODE });
    expect(wonBodies()[1]).not.toHaveProperty("productCodeId");
    const headWide = await screen.findByRole("region", { name: "Orders Arrived from Customer" });
    expect(await within(headWide).findByRole("columnheader", { name: "Code" })).toBeInTheDocument();
    expect(within(headWide).getByText("MSP-50")).toBeInTheDocument();
  });

  it("cuts a long PO number of another customer's order to seven characters, the whole in a tooltip", async () => {
    serveByPath({
      [path("cost")]: emptyCost,
      [path("won-others")]: ok({
        allOrders: [soldRow({ poNumber: "PO-2024-00123" }), soldRow({ _id: "65a1c0de0000000000000o02", poNumber: "PO-12345" })],
        topRates: [],
        stateAvg: [],
      }),
    });
    openModal();
    await userEvent.click(await screen.findByRole("tab", { name: "Won (Others)" }));
    const orders = await screen.findByRole("region", { name: "All Orders Date-wise" });
    expect(within(orders).getByText("PO-12345")).toBeInTheDocument();
    const cut = within(orders).getByText("PO-2024…");
    await userEvent.hover(cut);
    expect(await screen.findByText("PO-2024-00123")).toBeInTheDocument();
  });

  it("Open Enquiry on a quote without event and invitation only toasts", async () => {
    currentUserStore.setState({ user: { username: "buyer", permissions: { procurement: { viewAlreadyPlacedEnquiries: true } } } as never });
    serveByPath({
      [path("cost")]: emptyCost,
      [path("price-received")]: ok({ latest: [quoteRow()], topRates: [], perSupplier: [] }),
    });
    openModal();
    await userEvent.click(await screen.findByRole("tab", { name: "Price Rec" }));
    const latest = await screen.findByRole("region", { name: "Latest Prices by Supplier" });
    await userEvent.click(within(latest).getByRole("button", { name: "Open Enquiry" }));
    expect(showToast).toHaveBeenCalledWith("This quote isn't linked to an enquiry.", { variant: "danger" });
    expect(screen.queryByRole("dialog", { name: "Page" })).toBeNull();
  });

  it("Open Enquiry shows the supplier's quotation page of the quote's event and invitation over the analytics", async () => {
    registerPageModals([{ path: "/procurement/event/:eventId/vendor/:invitationId", component: VendorPageProbe }]);
    currentUserStore.setState({ user: { username: "buyer", permissions: { procurement: { viewAlreadyPlacedEnquiries: true } } } as never });
    serveByPath({
      [path("cost")]: emptyCost,
      [path("price-received")]: ok({ latest: [quoteRow({ eventId: "ev7", invitationId: "inv3" })], topRates: [], perSupplier: [] }),
    });
    // As the line card opens it: inside the modal stack, where addresses of routed pages open as page modals.
    renderWithModalStack("/enquiry/edit/1");
    act(() => {
      void showModalImperative((resolve) => <ProductPricingAnalyticsModal {...modalProps()} close={() => resolve()} />, { size: "2xl" });
    });
    await userEvent.click(await screen.findByRole("tab", { name: "Price Rec" }));
    const latest = await screen.findByRole("region", { name: "Latest Prices by Supplier" });
    await userEvent.click(within(latest).getByRole("button", { name: "Open Enquiry" }));
    expect(within(await screen.findByRole("dialog", { name: "Page" })).getByText("vendor ev7 / inv3")).toBeInTheDocument();
    expect(screen.getByRole("dialog", { name: "Dialog", hidden: true })).toHaveTextContent("Product Pricing Analytics");
  });

  it("offers Open Enquiry only with the right to see placed enquiries", async () => {
    serveByPath({
      [path("cost")]: emptyCost,
      [path("price-received")]: ok({ latest: [quoteRow({ eventId: "e", invitationId: "i" })], topRates: [], perSupplier: [] }),
    });
    openModal();
    await userEvent.click(await screen.findByRole("tab", { name: "Price Rec" }));
    const latest = await screen.findByRole("region", { name: "Latest Prices by Supplier" });
    expect(within(latest).getByRole("button", { name: "Apply Rate" })).toBeInTheDocument();
    expect(within(latest).queryByRole("button", { name: "Open Enquiry" })).toBeNull();
  });

  it("hands an order's rate, PO reference and PO files back to the line", async () => {
    const files = ["65a1c0de0000000000000f01", "65a1c0de0000000000000f02"];
    serveByPath({
      [path("cost")]: emptyCost,
      [path("won-customer")]: ok({
        winRate: { pct: 100, won: 1, lost: 0 },
        ordersFromCustomer: [soldRow({ pricePerUnit: 440.5, poNumber: "AEW/118", poDate: 1788300000000, poDocumentIds: files })],
        allQuotationsToCustomer: [],
      }),
      [path("won-others")]: ok({ allOrders: [soldRow({ customerName: "Coastal", poDocumentIds: files })], topRates: [], stateAvg: [] }),
    });
    const props = openModal();
    await userEvent.click(await screen.findByRole("tab", { name: "Won (This)" }));
    const orders = await screen.findByRole("region", { name: "Orders Arrived from Customer" });
    await userEvent.click(within(orders).getByRole("button", { name: "Apply Rate + Reference" }));
    expect(props.actions.applyOrderReference).toHaveBeenCalledWith(440.5, { poNumber: "AEW/118", poDate: 1788300000000, poDocumentIds: files });
    expect(props.close).toHaveBeenCalled();
    const [text, options] = vi.mocked(showToast).mock.calls.at(-1)!;
    expect(text).toBe("Reference applied. Also attach PO files?");
    const offer = render(<>{options!.description}</>);
    await userEvent.click(within(offer.container).getByRole("button", { name: "Attach PO (2)" }));
    expect(props.actions.attachPoFiles).toHaveBeenCalledWith(files);
    offer.unmount();

    vi.mocked(props.actions.attachPoFiles).mockClear();
    await userEvent.click(screen.getAllByRole("tab", { name: "Won (Others)" })[0]!);
    const others = await screen.findByRole("region", { name: "All Orders Date-wise" });
    await userEvent.click(within(others).getByRole("button", { name: "Attach PO" }));
    expect(await screen.findByText("Attach another customer's PO?")).toBeInTheDocument();
    expect(screen.getByText(/2 PO file\(s\) from Coastal will be added to this enquiry's attachments/)).toBeInTheDocument();
    await userEvent.click(screen.getByRole("button", { name: "Attach PO (2)" }));
    await waitFor(() => expect(props.actions.attachPoFiles).toHaveBeenCalledWith(files));
  });
});

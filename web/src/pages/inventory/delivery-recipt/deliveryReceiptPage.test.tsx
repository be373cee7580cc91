import { act, fireEvent, screen, waitFor, within } from "@testing-library/react";
import { Route, Routes } from "react-router-dom";
import { globalLoader, loaderStore } from "@/core/loader";
import { ROUTE_LOADER_SUBTITLE, ROUTE_LOADER_TITLE } from "@/core/routes";
import { currentUserStore } from "@/core/session";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { serveByPath, type PathReply } from "@/core/service/serveByPath.testing";
import { typeDay } from "@/shared/forms/dayInput.testing";
import { showToast } from "@/shared/kit";
import { registerSourcingModal } from "@/features/sales/sourcingModalRegistry";
import DeliveryReceiptPage from "./DeliveryReceiptPage";
import { deliveryEntryReply, deliveryNoteReply, orderListRowReply } from "@/features/sales/orderReplies.testing";

vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));
vi.mock("@/features/masterRecords", () => ({
  ProductHeadSearch: () => null,
  ProductCodeSearch: () => null,
}));

const ORDERS = "/api/v1/orders/view";
const ENTRIES = "/api/v1/inventory/delivery/view-approvals";
const NOTES = "/api/v1/inventory/delivery-challan/list";

const ok = (data: unknown, extra: object = {}) => ({ status: 200, data: { success: true, data, ...extra } });

const pendingOrder = orderListRowReply({
  _id: "o1",
  idOfCustomer: "c1",
  customerName: "Coastal Agro Industries",
  cpName: "Anil Rao",
  products: [
    { _id: "l1", idOfProductCode: "k1", productCodeName: "MSP-25NB-HEAVY", quantity: 40, unit: "m" },
    { _id: "l2", idOfProductCode: "k2", productCodeName: "PVC-TEE-2IN", quantity: 60, unit: "pcs" },
  ],
  deliveryData: [
    { _id: "l1", deliveredQty: 10 },
    { _id: "l2", deliveredQty: 0 },
  ],
  po: { poNumber: "CAI/PO/2026/0042", poDate: 1791600000000 },
});

const pendingEntry = deliveryEntryReply({
  _id: "e1",
  status: "pending",
  customerName: "Coastal Agro Industries",
  products: [{ productCodeName: "MSP-25NB-HEAVY", quantity: 5, pricePerUnit: 400, lineTotal: 2000, make: { _id: "m1", name: "Tata Steel" } }],
  deliveredBy: { _id: "u1", name: "Firm Administrator" },
  createdAt: "2026-11-02T07:00:00.000Z",
});

function serveDesk(replies: Record<string, PathReply> = {}) {
  return serveByPath({
    [ORDERS]: ok([pendingOrder], { total: 1, stockData: { k1: 12, k2: 0 }, pendingArrivalData: { k2: 25 } }),
    [ENTRIES]: ok({ docs: [pendingEntry], pages: 1, total: 1, page: 1, limit: 20 }),
    [NOTES]: ok({ docs: [], total: 0 }),
    ...replies,
  });
}

const signIn = (permissions: object) => act(() => currentUserStore.getState().setUser({ username: "u", permissions } as never));

const openDesk = (search = "") =>
  renderWithModalStack(
    `/inventory/delivery-recipt${search}`,
    <Routes>
      <Route path="/inventory/delivery-recipt" element={<DeliveryReceiptPage />} />
    </Routes>,
  );

const tabLabels: Record<string, string> = { pending: "Pending Deliveries", "pending-approvals": "Pending Approvals", approvals: "Delivery History" };
const tabNames = () => screen.queryAllByRole("tab").map((tab) => tab.textContent);
const sentTo = (requests: ReturnType<typeof serveByPath>, url: string) => requests.filter((request) => request.url === url);
const urlParam = (key: string) => new URLSearchParams(window.location.search).get(key);

describe("the desk's tabs", () => {
  it.each<[string, object, string, string[], string]>([
    ["an administrator", { admin: { isAdmin: true } }, "", ["Pending Deliveries", "Pending Approvals", "Delivery History"], "pending"],
    ["a dispatcher with pending deliveries only", { delivery: { seePendingDeliveries: true } }, "", ["Pending Deliveries"], "pending"],
    ["an approver alone", { delivery: { approveDeliverStockRequest: true } }, "", ["Pending Approvals"], "pending-approvals"],
    [
      "a history link without history rights",
      { delivery: { seePendingDeliveries: true, approveDeliverStockRequest: true } },
      "?tab=approvals",
      ["Pending Deliveries", "Pending Approvals"],
      "pending",
    ],
    [
      "a history link with them",
      { delivery: { seePendingDeliveries: true, seeDeliveryHistory: true } },
      "?tab=approvals",
      ["Pending Deliveries", "Delivery History"],
      "approvals",
    ],
  ])("%s", async (_, permissions, search, tabs, landed) => {
    signIn(permissions);
    serveDesk();
    const before = window.history.length;
    openDesk(search);
    await waitFor(() => expect(urlParam("tab")).toBe(landed));
    expect(tabNames()).toEqual(tabs);
    expect(screen.getByRole("tab", { selected: true })).toHaveTextContent(tabLabels[landed]!);
    // The address is rewritten in place, not pushed.
    expect(window.history.length).toBe(before);
  });
});

describe("the route's loader", () => {
  // The desk's route leaves the loader up while the page loads; each tab takes it down once its first page is
  // answered, and a desk with no tab to show (a user who may only make deliveries) at once.
  const admin = { admin: { isAdmin: true } };
  it.each<[string, string, object]>([
    ["the pending tab", "?tab=pending", admin],
    ["the approvals tab", "?tab=pending-approvals", admin],
    ["the history tab", "?tab=approvals", admin],
    ["a desk with no tab", "", { delivery: { generateDeliverStockRequest: true } }],
  ])("goes once %s has its data", async (_, search, permissions) => {
    signIn(permissions);
    serveDesk();
    act(() => void globalLoader.show(ROUTE_LOADER_TITLE, ROUTE_LOADER_SUBTITLE));
    openDesk(search);
    await waitFor(() => expect(loaderStore.getState().isVisible).toBe(false));
  });
});

describe("pending deliveries", () => {
  beforeEach(() => signIn({ admin: { isAdmin: true } }));

  it("asks for undelivered orders under the address's filters and shows stock, arrivals and what is left", async () => {
    const requests = serveDesk();
    openDesk("?customer=c1&cp=p1&po=%20CAI%20&code=k1");
    const row = (await screen.findByText("Coastal Agro Industries")).closest("tr")!;
    expect(sentTo(requests, ORDERS)[0]!.body).toEqual({
      index: { start: 0, end: 20 },
      filters: { isDelivered: false, customerId: "c1", cpId: "p1", poNumber: "CAI", productCodeId: "k1" },
    });
    expect(within(row).getByText("12 m")).not.toHaveAttribute("data-tone");
    expect(within(row).getByText("0 pcs")).toHaveAttribute("data-tone", "danger");
    // Pending arrivals of the tee, and what is left of the pipe: 40 ordered less 10 delivered.
    expect(within(row).getByText("25")).toBeInTheDocument();
    expect(within(row).getByText("30")).toBeInTheDocument();
  });

  it("sends a PO date range from the first day's midnight to the last day's last millisecond", async () => {
    const requests = serveDesk();
    openDesk();
    await screen.findByText("Coastal Agro Industries");
    fireEvent.click(screen.getByRole("button", { name: "Delivery menu" }));
    fireEvent.click(await screen.findByText("Advanced Filter"));
    await typeDay(await screen.findByRole("group", { name: "Date from" }), "01/11/2026");
    await typeDay(screen.getByRole("group", { name: "Date to" }), "02/11/2026");
    fireEvent.click(screen.getByRole("button", { name: "Apply filters" }));
    await waitFor(() => expect(sentTo(requests, ORDERS)).toHaveLength(2));
    expect(sentTo(requests, ORDERS)[1]!.body.filters).toEqual({
      isDelivered: false,
      startPoDate: String(Date.parse("2026-11-01T00:00:00.000Z")),
      endPoDate: String(Date.parse("2026-11-02T23:59:59.999Z")),
    });
    await waitFor(() => expect(screen.queryByText("Advanced Filters")).not.toBeInTheDocument());
    expect(screen.getByText("1 filter")).toBeInTheDocument();
    // The menu's popover stays open behind, hiding the page from the accessibility tree meanwhile.
    fireEvent.click(screen.getByRole("button", { name: "Clear advanced filters", hidden: true }));
    await waitFor(() => expect(sentTo(requests, ORDERS)).toHaveLength(3));
    expect(sentTo(requests, ORDERS)[2]!.body.filters).toEqual({ isDelivered: false });
  });
});

describe("pending approvals and history", () => {
  beforeEach(() => signIn({ admin: { isAdmin: true } }));

  it("lists pending entries and leaves the delivery notes out while there are none", async () => {
    const requests = serveDesk();
    openDesk("?tab=pending-approvals");
    expect(await screen.findByText("Firm Administrator")).toBeInTheDocument();
    expect(sentTo(requests, ENTRIES)[0]!.body).toEqual({ page: 1, limit: 20, status: "pending" });
    await waitFor(() => expect(sentTo(requests, NOTES)[0]!.body).toEqual({ statuses: ["delivered", "linkPending"], page: 1, limit: 10 }));
    expect(screen.queryByText("Delivery Notes")).not.toBeInTheDocument();
  });

  it("shows the notes section once notes exist in its statuses", async () => {
    serveDesk({
      [NOTES]: ok({
        docs: [deliveryNoteReply({ _id: "n1", challanNumber: "DN-7", productNames: ["A", "B", "C"], status: "linkPending" })],
        total: 1,
      }),
    });
    openDesk("?tab=approvals");
    expect(await screen.findByText("DN-7")).toBeInTheDocument();
    expect(screen.getByText("Delivery Notes")).toBeInTheDocument();
    expect(screen.getByText("A, B +1")).toBeInTheDocument();
    expect(screen.getByText("Link Pending")).toBeInTheDocument();
  });

  it("sorts the history by delivery date newest first when no direction is chosen", async () => {
    const requests = serveDesk();
    openDesk("?tab=approvals");
    await screen.findByText("Firm Administrator");
    expect(sentTo(requests, ENTRIES)[0]!.body).toEqual({ page: 1, limit: 20 });
    fireEvent.click(screen.getByRole("button", { name: "Delivery menu" }));
    fireEvent.click(await screen.findByText("Advanced Filter"));
    expect(await screen.findByLabelText("Direction")).toBeDisabled();
    fireEvent.change(screen.getByLabelText("Sort By"), { target: { value: "deliveryDate" } });
    fireEvent.click(screen.getByRole("button", { name: "Apply filters" }));
    await waitFor(() => expect(sentTo(requests, ENTRIES)).toHaveLength(2));
    expect(sentTo(requests, ENTRIES)[1]!.body).toEqual({ page: 1, limit: 20, sortBy: "deliveryDate", sort: "desc" });
  });

  it.each([
    ["an approver", { delivery: { seeDeliveryHistory: true, approveDeliverStockRequest: true } }, true],
    ["a history viewer", { delivery: { seeDeliveryHistory: true } }, false],
  ])("opens an entry for %s with the matching rights, and reloads the history from page 1 after an action", async (_, permissions, mayApprove) => {
    signIn(permissions);
    const requests = serveDesk({ [ENTRIES]: ok({ docs: [pendingEntry], pages: 3, total: 41, page: 1, limit: 20 }) });
    const opened = vi.fn();
    const unregister = registerSourcingModal("DeliveryApprovalView", (props) => {
      opened(props);
      return (
        <button type="button" onClick={() => props.onActionDone?.()}>
          Approve it
        </button>
      );
    });
    openDesk("?tab=approvals");
    await screen.findByText("Firm Administrator");
    fireEvent.click(screen.getByRole("button", { name: "2" }));
    await waitFor(() => expect(sentTo(requests, ENTRIES)).toHaveLength(2));
    fireEvent.click(screen.getByRole("button", { name: "View" }));
    fireEvent.click(await screen.findByRole("button", { name: "Approve it" }));
    await waitFor(() => expect(sentTo(requests, ENTRIES)).toHaveLength(3));
    expect(sentTo(requests, ENTRIES)[2]!.body.page).toBe(1);
    expect(opened.mock.calls[0]![0]).toMatchObject({ deliveryId: "e1", delivery: pendingEntry, canApprove: mayApprove, canReject: mayApprove });
    unregister();
  });

  it("says so when the history cannot be read", async () => {
    serveDesk({ [ENTRIES]: { status: 500, data: { success: false, message: "Boom" } } });
    openDesk("?tab=approvals");
    await waitFor(() => expect(showToast).toHaveBeenCalledWith("Failed to load delivery history", { variant: "danger" }));
  });
});

import { act, fireEvent, screen, waitFor, within } from "@testing-library/react";
import { Route, Routes } from "react-router-dom";
import { currentUserStore } from "@/core/session";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { serveByPath, type PathReply } from "@/core/service/serveByPath.testing";
import { showToast } from "@/shared/kit";
import { menuFilterCount, modalFilterCount, orderFilterBody, type OrderAdvancedFilter } from "./orderFilter";
import { DeletedOrderModal } from "./DeletedOrderModal";
import { PO_NUMBER_DELAY_MS } from "@/shared/filters";
import SalesOrdersPage from "./SalesOrdersPage";
import { deletedOrderReply, orderListRowReply } from "@/features/sales/orderReplies.testing";

vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));
vi.mock("@/features/masterRecords", async () => (await import("../shared/form/enquiryPages.testing")).fakeMasterRecordsModule());
vi.mock("@/shared/pickers", async (original) => (await import("../shared/form/enquiryPages.testing")).fakePickersModule(original));

const partlyDelivered = orderListRowReply({
  _id: "o1",
  customerName: "Bharat Infra Projects",
  cpName: "Mr. Rohan Mehta",
  products: [{ _id: "l1", productCodeName: "PVC-ELBOW", quantity: 5, pricePerUnit: 120, unit: "pcs" }],
  deliveryData: [{ _id: "l1", deliveredQty: 3 }],
  po: { poNumber: "BIP/PO/2026/077", poDate: 1791600000000 },
  isDelivered: false,
});

const serveOrders = (rows: unknown[], total: number, replies: Record<string, PathReply> = {}) =>
  serveByPath({
    "/api/v1/orders/view": { status: 200, data: { success: true, data: rows, total, stockData: {}, pendingArrivalData: {} } },
    ...replies,
  });

const signIn = (permissions: object) => act(() => currentUserStore.getState().setUser({ username: "u", permissions } as never));

const openList = () =>
  renderWithModalStack(
    "/enquiry/orders",
    <Routes>
      <Route path="/enquiry/orders" element={<SalesOrdersPage />} />
    </Routes>,
  );

const listRequests = (requests: ReturnType<typeof serveByPath>) => requests.filter((request) => request.url === "/api/v1/orders/view");

describe("the orders filter", () => {
  it.each<[string, Parameters<typeof orderFilterBody>[0], OrderAdvancedFilter, object]>([
    ["a code goes instead of its head", { poNumber: "", status: "" }, { productHeadId: "h", productCodeId: "c" }, { productCodeId: "c" }],
    [
      "quick customer and person win",
      { customerId: "q", cpId: "qp", poNumber: "", status: "" },
      { customerId: "a", cpId: "ap" },
      { customerId: "q", cpId: "qp" },
    ],
    ["a blank PO number is left out", { poNumber: "   ", status: "pending" }, {}, { isDelivered: false }],
    [
      "delivered and date bounds",
      { poNumber: " PO-1 ", status: "delivered" },
      { endPoDate: "100" },
      { poNumber: "PO-1", isDelivered: true, endPoDate: "100" },
    ],
  ])("%s", (_, quick, advanced, expected) => {
    expect(orderFilterBody(quick, advanced)).toEqual(expected);
  });

  it("counts head, code and date ranges on the menu, and also customer and person in the modal", () => {
    const filter = {
      customerId: "c",
      cpId: "p",
      productHeadId: "h",
      productCodeId: "k",
      startPoDate: "1",
      endEnquiryDate: "2",
      endConversionDate: "3",
    };
    expect(menuFilterCount(filter)).toBe(5);
    expect(modalFilterCount(filter)).toBe(7);
  });
});

describe("sales orders page", () => {
  beforeEach(() => signIn({ admin: { isAdmin: true } }));

  it("sends one request without a PO number when the text is typed and cleared within the delay", async () => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    onTestFinished(() => {
      vi.useRealTimers();
    });
    const requests = serveOrders([partlyDelivered], 1);
    openList();
    await screen.findByText("Bharat Infra Projects");
    const box = screen.getByPlaceholderText("Search PO number...");
    fireEvent.change(box, { target: { value: "BIP" } });
    fireEvent.change(box, { target: { value: "" } });
    await act(() => vi.advanceTimersByTimeAsync(PO_NUMBER_DELAY_MS));
    expect(listRequests(requests)).toHaveLength(1);
    expect(listRequests(requests)[0]!.body).toEqual({ index: { start: 0, end: 20 }, filters: {} });
  });

  it("shows a line delivered 3 of 5 in amber with the Pending pill", async () => {
    serveOrders([partlyDelivered], 1);
    openList();
    const row = (await screen.findByText("Bharat Infra Projects")).closest("tr")!;
    expect(within(row).getByText("3")).toHaveAttribute("data-tone", "warning");
    expect(within(row).getByText("Pending")).toBeInTheDocument();
    expect(screen.getByText("(1)")).toBeInTheDocument();
  });

  it("shows one page and the empty text for a total of 0", async () => {
    serveOrders([], 0);
    openList();
    expect(await screen.findByText("No orders found. Adjust filters or convert an enquiry to create one.")).toBeInTheDocument();
    expect(screen.queryByRole("button", { name: "2" })).not.toBeInTheDocument();
  });

  it.each([
    ["admin", { admin: { isAdmin: true } }, true],
    ["sales", { enquiry: { view: true } }, false],
  ])("offers the deleted orders to %s only with the right", async (_, permissions, offered) => {
    signIn(permissions);
    serveOrders([], 0);
    openList();
    await screen.findByText("No orders found. Adjust filters or convert an enquiry to create one.");
    fireEvent.click(screen.getByRole("button", { name: "Orders menu" }));
    await screen.findByText("Advanced Filters");
    expect(screen.queryByText("View Deleted Orders") !== null).toBe(offered);
  });
});

describe("deleted order", () => {
  const deleted = deletedOrderReply({
    idOfCustomer: { _id: "c1", customerName: "Bharat Infra Projects" },
    po: { poNumber: "P", poDate: null },
    deletedBy: { firstName: "", lastName: "", username: "admin" },
  });
  const open = (mayPurge: boolean, onChanged = vi.fn()) => {
    const res = vi.fn();
    renderWithModalStack("/enquiry/orders", <DeletedOrderModal orderId="d1" mayRestore mayPurge={mayPurge} onChanged={onChanged} res={res} />);
    return { res, onChanged };
  };

  it("keeps the order and says why when a purge is refused for stock not returned", async () => {
    serveByPath({
      "/api/v1/orders/view-deleted-one": { status: 200, data: { success: true, data: deleted } },
      "/api/v1/orders/permanent-delete": { status: 409, data: { success: false, message: "Return all delivered stock before permanent deletion" } },
    });
    const { res, onChanged } = open(true);
    await screen.findByText("Deletion Info");
    fireEvent.click(screen.getByRole("button", { name: "Deleted order menu" }));
    fireEvent.click(await screen.findByText("Delete Permanently"));
    fireEvent.click(await screen.findByRole("button", { name: "Delete Permanently" }));
    await waitFor(() => expect(showToast).toHaveBeenCalledWith("Return all delivered stock before permanent deletion", { variant: "danger" }));
    expect(onChanged).not.toHaveBeenCalled();
    expect(res).not.toHaveBeenCalled();
  });

  it("offers no purge without the right", async () => {
    serveByPath({ "/api/v1/orders/view-deleted-one": { status: 200, data: { success: true, data: deleted } } });
    open(false);
    await screen.findByText("Deletion Info");
    fireEvent.click(screen.getByRole("button", { name: "Deleted order menu" }));
    await screen.findByText("Restore Order");
    expect(screen.queryByText("Delete Permanently")).not.toBeInTheDocument();
  });
});

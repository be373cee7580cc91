import { fireEvent, screen, waitFor, within } from "@testing-library/react";
import { purchaseOrderListRequest } from "@vornhal/model/requests";
import { serveByPath } from "@/core/service/serveByPath.testing";
import { shownDay, typeDay } from "@/shared/forms/dayInput.testing";
import { showToast } from "@/shared/kit/showToast";
import { ok, openPage, sentTo } from "../../shared/cart-entry/cartEntry.testing";
import PurchaseOrdersPage, { NO_LIST_RIGHT } from "../PurchaseOrdersPage";
import { usePurchaseOrderDefaults } from "./purchaseOrderDefaultsStore";

vi.mock("@/shared/kit/showToast", () => ({ showToast: vi.fn() }));
vi.mock("@/features/masterRecords", async () => (await import("../../shared/cart-entry/cartEntry.testing")).fakeMasterRecordsModule());

const viewer = { procurement: { viewAlreadyPlacedPurchaseOrders: true } };
const LIST = "procurement/purchase-order/list";
const row = {
  _id: "po-1",
  poNumber: "2026-0001",
  supplierName: "Deccan Steel",
  supplierContactPersonName: null,
  productCodeNames: [],
  currentStatus: "sent",
  totalQuantity: 30,
  productsSubtotal: 123456.5,
  totalAmount: 145678.678,
  dateOfPo: null,
  createdAt: null,
};

function showList(permissions: object = viewer) {
  const requests = serveByPath({ [purchaseOrderListRequest.path]: ok({ rows: [row], total: 1 }) });
  openPage("/procurement/purchase-orders", "/procurement/purchase-orders", () => <PurchaseOrdersPage />, permissions);
  return requests;
}
const lastListRequest = (requests: ReturnType<typeof showList>) => sentTo(requests, LIST).at(-1);
const openMenu = () => fireEvent.click(screen.getByRole("button", { name: "Purchase Orders options" }));
const menuItem = (name: string) =>
  within(screen.getByRole("dialog", { name: "Purchase Orders options" })).getByRole("menuitem", { name: new RegExp(`^${name}`) });

async function storeDefault(status: string) {
  localStorage.setItem("purchase-order-defaults", JSON.stringify({ state: { defaultStatus: status }, version: 0 }));
  await usePurchaseOrderDefaults.persist.rehydrate();
}

beforeEach(async () => {
  vi.mocked(showToast).mockClear();
  localStorage.clear();
  await usePurchaseOrderDefaults.persist.rehydrate();
  usePurchaseOrderDefaults.setState({ defaultStatus: "" });
});

describe("purchase-order list", () => {
  it("opens on a stored default of Cancelled though the status filter does not offer it, and Reset Filters keeps it", async () => {
    await storeDefault("cancelled");
    const requests = showList();
    expect(await screen.findByText("Deccan Steel")).toBeInTheDocument();
    expect(sentTo(requests, LIST)[0]).toEqual({ page: 0, limit: 20, statuses: ["cancelled"] });
    expect(within(screen.getByLabelText("Status")).queryByRole("option", { name: "Cancelled" })).toBeNull();

    fireEvent.change(screen.getByLabelText("Supplier"), { target: { value: "s1" } });
    await waitFor(() => expect(lastListRequest(requests)).toEqual({ page: 0, limit: 20, supplierId: "s1", statuses: ["cancelled"] }));
    openMenu();
    fireEvent.click(menuItem("Reset Filters"));
    await waitFor(() => expect(lastListRequest(requests)).toEqual({ page: 0, limit: 20, statuses: ["cancelled"] }));
  });

  it("applies a newly chosen default status at once and keeps it under purchase-order-defaults", async () => {
    const requests = showList();
    await screen.findByText("Deccan Steel");
    expect(sentTo(requests, LIST)[0]).toEqual({ page: 0, limit: 20 });
    openMenu();
    fireEvent.click(screen.getByRole("button", { name: /Default Status/ }));
    fireEvent.click(screen.getByRole("menuitemcheckbox", { name: "Arrived" }));
    await waitFor(() => expect(lastListRequest(requests)).toEqual({ page: 0, limit: 20, statuses: ["arrived"] }));
    expect(JSON.parse(localStorage.getItem("purchase-order-defaults")!).state).toEqual({ defaultStatus: "arrived" });
  });

  it("sends 1 to 5 December as the first and last millisecond of those days in local time, and shows the same days again", async () => {
    const requests = showList();
    await screen.findByText("Deccan Steel");
    openMenu();
    fireEvent.click(menuItem("Advanced Search"));
    fireEvent.change(await screen.findByLabelText("PO Number"), { target: { value: "  2026-00 " } });
    await typeDay(screen.getByRole("group", { name: "PO Date Range from" }), "01/12/2026");
    await typeDay(screen.getByRole("group", { name: "PO Date Range to" }), "05/12/2026");
    fireEvent.click(screen.getByRole("button", { name: "Apply" }));
    // India is 5:30 ahead of UTC: local midnight of 1 December is 18:30 UTC on 30 November.
    await waitFor(() =>
      expect(lastListRequest(requests)).toEqual({
        page: 0,
        limit: 20,
        poNumber: "2026-00",
        dateOfPoFrom: Date.UTC(2026, 10, 30, 18, 30),
        dateOfPoTo: Date.UTC(2026, 11, 5, 18, 29, 59, 999),
      }),
    );

    openMenu();
    fireEvent.click(menuItem("Advanced Search"));
    expect(shownDay(await screen.findByRole("group", { name: "PO Date Range from" }))).toBe("01/12/2026");
    expect(shownDay(screen.getByRole("group", { name: "PO Date Range to" }))).toBe("05/12/2026");
    expect(screen.getByLabelText("PO Number")).toHaveValue("2026-00");
  });

  it("shows amounts in rupees with Indian grouping and the status in words", async () => {
    showList();
    const cells = within((await screen.findByText("Deccan Steel")).closest("tr")!);
    expect(cells.getByText("₹1,23,456.5")).toBeInTheDocument();
    expect(cells.getByText("₹1,45,678.68")).toBeInTheDocument();
    expect(cells.getByText("Sent")).toBeInTheDocument();
    expect(screen.queryByRole("button", { name: "Generate Purchase Order" })).toBeNull();
  });

  it("tells a user without the right that the page is not theirs, and asks nothing", async () => {
    const requests = showList({ procurement: { createPurchaseOrder: true } });
    expect(await screen.findByText(NO_LIST_RIGHT)).toBeInTheDocument();
    expect(requests).toEqual([]);
  });
});

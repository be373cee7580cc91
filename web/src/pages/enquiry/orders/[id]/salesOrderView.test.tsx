import { screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { Route, Routes } from "react-router-dom";
import { globalLoader } from "@/core/loader/globalLoader";
import { loaderStore } from "@/core/loader/loaderStore";
import { currentUserStore } from "@/core/session";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { serveByPath, type PathReply } from "@/core/service/serveByPath.testing";
import { showToast } from "@/shared/kit";
import SalesOrderView from "./SalesOrderView";
import { deliveryEntryReply, salesOrderReply } from "@/features/sales/orderReplies.testing";

vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));

const ok = (data: unknown, extra: Record<string, unknown> = {}) => ({ status: 200, data: { success: true, data, ...extra } });

const ORDER = salesOrderReply({
  _id: "o1",
  enquiryNo: "1005",
  enquiryId: "e1",
  originalEnquiryId: "e1",
  isDelivered: false,
  createdAt: "2026-03-05T09:30:00.000Z",
  idOfCustomer: { _id: "c1", customerName: "Aarav Engineering Works", gstNumber: "27AABCA1234F1Z5" },
  products: [
    {
      _id: "l1",
      idOfProductCode: { _id: "c1", name: "MSP-25" },
      unit: { _id: "u1", shortform: "pcs", name: "Pieces" },
      quantity: 5,
      deliveredQty: 3,
      pricePerUnit: 100,
      taxRateInPercentage: 18,
      make: [
        { _id: "m1", name: "Tata" },
        { _id: "m2", name: "Jindal" },
      ],
      description: '<p>Heavy<img src="x" onerror="alert(1)"></p>',
    },
  ],
});

const VIEW_APPROVALS = "/api/v1/inventory/delivery/view-approvals";

function openOrder(replies: Record<string, PathReply>) {
  const requests = serveByPath(replies);
  renderWithModalStack(
    "/enquiry/orders/o1",
    <Routes>
      <Route path="/enquiry/orders/:id" element={<SalesOrderView />} />
      <Route path="*" element={null} />
    </Routes>,
  );
  return requests;
}

beforeEach(() => {
  vi.mocked(showToast).mockClear();
  vi.spyOn(console, "error").mockImplementation(() => {});
  currentUserStore.getState().setUser({ _id: "u", username: "admin", permissions: { admin: { isAdmin: true } } } as never);
});

describe("the sales order page", () => {
  it("tells an order that does not exist, with the way back to the orders", async () => {
    openOrder({ "/api/v1/orders/view-one": { status: 404, data: { success: false, message: "Order not found" } } });
    expect(await screen.findByText("Order not found")).toBeInTheDocument();
    expect(screen.getByRole("link", { name: "Back to Orders" })).toHaveAttribute("href", "/enquiry/orders");
    expect(showToast).not.toHaveBeenCalled();
  });

  it("shows the lines with their deliveries and sanitised descriptions, and marks pending deliveries on the menu", async () => {
    // Opened by address, the route's loader is up while the page's code arrives: the loaded page takes it down.
    globalLoader.show("Loading", "Please wait...");
    const requests = openOrder({
      "/api/v1/orders/view-one": ok(ORDER),
      [VIEW_APPROVALS]: ok({ docs: [deliveryEntryReply({ _id: "d1" })], total: 1, pages: 1, page: 1, limit: 1 }),
    });
    await screen.findByRole("heading", { name: "Aarav Engineering Works" });
    await waitFor(() => expect(loaderStore.getState().isVisible).toBe(false));
    expect(screen.getByText("Enquiry ref: 1005")).toBeInTheDocument();
    const products = within(screen.getByRole("region", { name: "Products" }));
    expect(await products.findByText("3/5")).toHaveAttribute("data-tone", "warning");
    expect(products.getByText("Tata, Jindal")).toBeInTheDocument();
    expect(await screen.findByRole("status", { name: "Pending deliveries" })).toBeInTheDocument();
    expect(requests.find((request) => request.url === VIEW_APPROVALS)?.body).toEqual({ orderId: "o1", status: "pending", page: 1, limit: 1 });

    await userEvent.click(products.getByRole("button", { name: "Expand row" }));
    const description = await products.findByText("Heavy");
    expect(description.closest("p")?.innerHTML).not.toContain("onerror");
  });

  it.each([
    [
      "a refusal for approved deliveries explains it and stays",
      { status: 409, data: { success: false, message: "Conflict" } },
      "Cannot Delete Order",
      "/enquiry/orders/o1",
    ],
    ["a deletion goes back to the orders", ok(null), null, "/enquiry/orders"],
  ])("soft delete: %s", async (_case, reply, dialogTitle, location) => {
    const requests = openOrder({
      "/api/v1/orders/view-one": ok(ORDER),
      [VIEW_APPROVALS]: ok({ docs: [], total: 0, pages: 0, page: 1, limit: 1 }),
      "/api/v1/orders/soft-delete": reply,
    });
    await screen.findByRole("heading", { name: "Aarav Engineering Works" });
    await userEvent.click(screen.getByRole("button", { name: "Order actions" }));
    await userEvent.click(await screen.findByRole("menuitem", { name: /^Delete Order/ }));
    expect(await screen.findByText("Delete this order? It can be restored later if needed.")).toBeInTheDocument();
    await userEvent.click(screen.getByRole("button", { name: "Delete" }));
    await waitFor(() => expect(requests.some((request) => request.url === "/api/v1/orders/soft-delete")).toBe(true));
    expect(requests.find((request) => request.url === "/api/v1/orders/soft-delete")?.body).toEqual({ orderId: "o1" });
    if (dialogTitle) {
      expect(await screen.findByText("This order has approved stock deliveries. Return all delivered stock before deleting.")).toBeInTheDocument();
      expect(screen.getByRole("heading", { name: dialogTitle })).toBeInTheDocument();
    }
    await waitFor(() => expect(screen.getByTestId("location")).toHaveTextContent(new RegExp(`^${location}$`)));
  });
});

import { act, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { closeAllModals } from "@/core/modals";
import { purchaseOrderListRequest } from "@vornhal/model/requests";
import { serveByPath } from "@/core/service/serveByPath.testing";
import { placePurchaseOrder } from "./placePurchaseOrder";

const TARGET = "/procurement/purchase-orders/from-source/enquiry/E-1/S-1";
const LIST = purchaseOrderListRequest.path;
const admin = { admin: { isAdmin: true } };
const draft = {
  _id: "PO-7",
  poNumber: null,
  supplierName: "Deccan Steel",
  supplierContactPersonName: null,
  productCodeNames: ["VLV-10"],
  totalQuantity: 3,
  productsSubtotal: 1234567.5,
  totalAmount: 0,
  dateOfPo: null,
  createdAt: null,
  currentStatus: "draft",
};

function place(permissions: object = admin) {
  const navigate = vi.fn();
  const done = placePurchaseOrder({ target: TARGET, supplierId: "S-1", permissions, sourceProducts: "this enquiry's products" }, navigate);
  return { navigate, done };
}

describe("placing a purchase order for a supplier", () => {
  beforeEach(() => renderWithModalStack("/"));
  afterEach(() => act(() => closeAllModals()));

  it.each([
    ["no drafts", { status: 200, data: { success: true, data: { rows: [], total: 0 } } }],
    ["a failed draft list", { status: 500, data: { success: false, message: "down" } }],
  ])("goes straight to the form with %s", async (_case, reply) => {
    serveByPath({ [LIST]: reply });
    const { navigate, done } = place();
    await done;
    expect(navigate).toHaveBeenCalledWith(TARGET);
  });

  it("never offers drafts to a user without both purchase-order rights", async () => {
    const requests = serveByPath({ [LIST]: { status: 200, data: { success: true, data: { rows: [draft], total: 1 } } } });
    const { navigate, done } = place({ procurement: { createPurchaseOrder: true } });
    await done;
    expect(requests).toEqual([]);
    expect(navigate).toHaveBeenCalledWith(TARGET);
    expect(screen.queryByText("Append to an existing draft PO")).toBeNull();
  });

  it("offers the drafts, naming the source and showing amounts in rupees", async () => {
    serveByPath({ [LIST]: { status: 200, data: { success: true, data: { rows: [draft], total: 1 } } } });
    const { navigate, done } = place();
    expect(await screen.findByText(/Pick one to add this enquiry's products into it/)).toBeInTheDocument();
    expect(screen.getByText("₹12,34,567.50")).toBeInTheDocument();
    expect(screen.getByText("₹0.00")).toBeInTheDocument();
    await userEvent.click(screen.getByRole("button", { name: "Append here" }));
    await done;
    expect(navigate).toHaveBeenCalledWith(`${TARGET}/PO-7`);
  });

  it("goes to the caller's own append form for the chosen draft", async () => {
    serveByPath({ [LIST]: { status: 200, data: { success: true, data: { rows: [draft], total: 1 } } } });
    const navigate = vi.fn();
    const done = placePurchaseOrder(
      { target: TARGET, appendTarget: (draftId) => `/procurement/purchase-orders/append/${draftId}/E-9/I-9`, supplierId: "S-1", permissions: admin },
      navigate,
    );
    await userEvent.click(await screen.findByRole("button", { name: "Append here" }));
    await done;
    expect(navigate).toHaveBeenCalledWith("/procurement/purchase-orders/append/PO-7/E-9/I-9");
  });

  it("starts a new order from the footer and goes nowhere when dismissed", async () => {
    serveByPath({ [LIST]: { status: 200, data: { success: true, data: { rows: [draft], total: 1 } } } });
    const first = place();
    await userEvent.click(await screen.findByRole("button", { name: "Create New Purchase Order" }));
    await first.done;
    expect(first.navigate).toHaveBeenCalledWith(TARGET);

    const second = place();
    await screen.findByRole("button", { name: "Create New Purchase Order" });
    act(() => closeAllModals());
    await second.done;
    await waitFor(() => expect(second.navigate).not.toHaveBeenCalled());
  });
});

import { act, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { purchaseOrderListRequest, supplierMatchesRequest } from "@vornhal/model/requests";
import { closeAllModals } from "@/core/modals";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { serveByPath } from "@/core/service/serveByPath.testing";
import { setCurrentUser } from "@/core/session";
import { openSourcingModal } from "@/features/sales/sourcingModalRegistry";
import { registerSupplierMatchModal } from "./registerSupplierMatchModal";
import { matchedProduct, matchedSupplier } from "./supplierMatch.testing";
import { useSupplierMatchSort } from "./supplierMatchSortStore";

const MATCHES = supplierMatchesRequest.path;
const DRAFTS = purchaseOrderListRequest.path;
const ok = (data: unknown) => ({ status: 200, data: { success: true, data } });

const supplier = (supplierId: string, count: number) =>
  matchedSupplier({
    supplierId,
    supplierName: `Supplier ${supplierId}`,
    products: Array.from({ length: count }, (_, index) =>
      matchedProduct({ productCodeName: `${supplierId}-P${index}`, makeName: "", quantity: 2, unitShortform: "nos" }),
    ),
  });

function open(sourceType: "enquiry" | "order") {
  act(() => void openSourcingModal("GeneratePoSupplierMatchModal", { sourceType, sourceId: "D-1" }, { size: "2xl", closeOnBackdropClick: true }));
}

describe("the supplier match", () => {
  let unregister: () => void;
  beforeEach(() => {
    unregister = registerSupplierMatchModal();
    useSupplierMatchSort.setState({ sort: "quantitative" });
    setCurrentUser({ _id: "u1", username: "admin", firmId: "F-1", permissions: { admin: { isAdmin: true } } } as never);
    renderWithModalStack("/enquiry/view/D-1");
  });
  afterEach(() => {
    act(() => closeAllModals());
    unregister();
  });

  it("pages suppliers without splitting them, numbers rows across pages and lists the unmatched products", async () => {
    const requests = serveByPath({
      [MATCHES]: ok({
        suppliers: [supplier("B", 6), supplier("A", 10), supplier("C", 4)],
        unmatchedProducts: [{ productCodeName: "Gasket", makeName: "Acme", quantity: 3 }],
      }),
    });
    open("enquiry");
    expect(await screen.findByText("Supplier A")).toBeInTheDocument();
    expect(requests[0]?.body).toEqual({ sourceType: "enquiry", sourceId: "D-1" });
    expect(screen.queryByText("Supplier B")).toBeNull();
    const unmatched = screen.getByRole("region", { name: "No matching supplier" });
    expect(within(unmatched).getByText(/Gasket · Acme/)).toBeInTheDocument();
    expect(within(unmatched).getByText("qty 3")).toBeInTheDocument();

    await userEvent.click(screen.getByRole("button", { name: "2" }));
    const second = screen.getByText("Supplier C").closest("tr")!;
    expect(within(second).getByText("03")).toBeInTheDocument();
  });

  it("says no supplier can supply the order's products when the match fails", async () => {
    serveByPath({ [MATCHES]: { status: 500, data: { success: false, message: "down" } } });
    open("order");
    expect(await screen.findByText("No suppliers can supply this order's products (by product + make).")).toBeInTheDocument();
    expect(screen.queryByRole("region", { name: "No matching supplier" })).toBeNull();
  });

  it("closes every modal and opens the form pre-filled from the source when the supplier has no drafts", async () => {
    serveByPath({ [MATCHES]: ok({ suppliers: [supplier("S-1", 1)], unmatchedProducts: [] }), [DRAFTS]: ok({ rows: [], total: 0 }) });
    open("order");
    await userEvent.click(await screen.findByRole("button", { name: "Place PO" }));
    await vi.waitFor(() => expect(screen.getByTestId("location")).toHaveTextContent("/procurement/purchase-orders/from-source/order/D-1/S-1"));
    expect(screen.queryByText("Generate Purchase Order")).toBeNull();
  });
});

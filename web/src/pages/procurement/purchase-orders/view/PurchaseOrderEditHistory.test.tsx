import { screen, within } from "@testing-library/react";
import { purchaseOrderLogsRequest } from "@vornhal/model/requests";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { serveByPath } from "@/core/service/serveByPath.testing";
import { PurchaseOrderEditHistory } from "./PurchaseOrderEditHistory";

vi.mock("@/shared/kit/showToast", () => ({ showToast: vi.fn() }));

const path = purchaseOrderLogsRequest.path;
const at = new Date(2026, 11, 17, 20, 15).getTime();
const reply = (data: unknown) => ({ status: 200, data: { success: true, data } });

const line = {
  idOfProductCode: "c1",
  nameOfProductCode: "MSP-25NB",
  nameOfProductHead: "MS Pipes",
  quantity: 5,
  unit: "u1",
  shortformOfUnit: "pcs",
  pricePerUnit: 100,
};
const log = { _id: "l1", version: 1, updatedAt: at, updatedBy: { name: "Asha" } };
const detail = {
  ...log,
  oldSnapshot: { nameOfSupplier: "Deccan Steel", currentStatus: "sent", sentAt: at, products: [line] },
  newSnapshot: { nameOfSupplier: "Deccan Steel", currentStatus: "sent", sentAt: at + 60_000, products: [{ ...line, quantity: 8 }] },
};

function open() {
  renderWithModalStack("/procurement/purchase-orders/view", <PurchaseOrderEditHistory purchaseOrderId="po1" onClose={vi.fn()} />);
}

describe("PurchaseOrderEditHistory", () => {
  it("opens the newest log as Rev. 2, marked latest, compared from revision 1 with quantities in the unit's short form", async () => {
    const requests = serveByPath({ [path]: (body: { type: string }) => (body.type === "list" ? reply([log]) : reply(detail)) });
    open();
    const [tab, ...others] = await screen.findAllByRole("tab");
    expect(others).toEqual([]);
    expect(tab!.textContent).toMatch(/^Rev\. 2LATEST.*Asha$/);
    // The sent time and the line's quantity changed.
    expect(await screen.findByText(/^2 changes by Asha · .* · Rev\. 1 → Rev\. 2$/)).toBeInTheDocument();
    const details = screen.getByRole("region", { name: "Purchase Order Details" });
    const sentRow = within(details).getByRole("rowheader", { name: "Sent At" }).closest("tr")!;
    expect(sentRow.dataset.changed).toBe("true");
    const card = screen.getAllByRole("listitem").find((item) => item.dataset.status === "changed")!;
    expect(within(card).getByText("Qty: 5 pcs")).toBeInTheDocument();
    expect(within(card).getByText("Qty: 8 pcs")).toBeInTheDocument();
    expect(requests.map((request) => request.body)).toEqual([
      { type: "list", _id: "po1" },
      { type: "id", _id: "l1" },
    ]);
  });

  it("says when the order has no edits", async () => {
    serveByPath({ [path]: reply([]) });
    open();
    expect(await screen.findByText("No edit history for this purchase order.")).toBeInTheDocument();
  });
});

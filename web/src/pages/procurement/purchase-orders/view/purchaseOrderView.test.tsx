import { act, screen, waitFor, within } from "@testing-library/react";
import { purchaseOrderArrivalLinesRequest, purchaseOrderDeleteRequest, purchaseOrderViewRequest } from "@vornhal/model/requests";
import userEvent from "@testing-library/user-event";
import type { PurchaseOrderRead } from "@vornhal/model/records/purchaseOrderRecords";
import { MODAL_EXIT_MS } from "@/core/modals";
import { serveByPath, type PathReply } from "@/core/service/serveByPath.testing";
import { showToast } from "@/shared/kit/showToast";
import { TableControllerProvider } from "@/shared/table";
import { ok, openPage } from "../../shared/cart-entry/cartEntry.testing";
import { purchaseOrderMenuGroups } from "./purchaseOrderMenu";
import PurchaseOrderViewPage from "./PurchaseOrderViewPage";
import { NOTHING_TO_RECEIVE } from "./runPurchaseOrderAction";

vi.mock("@/shared/kit/showToast", () => ({ showToast: vi.fn() }));
// The send dialog stands in for its own tests: it only settles the way the view listens to.
vi.mock("./SendPurchaseOrderModal", () => ({
  SendPurchaseOrderModal: ({ res }: { res: (sent?: boolean) => void }) => (
    <div role="dialog" aria-label="Send">
      <button type="button" onClick={() => res(true)}>
        Queue it
      </button>
      <button type="button" onClick={() => res(undefined)}>
        Dismiss
      </button>
    </div>
  ),
}));

const order = (patch: Partial<PurchaseOrderRead> = {}): PurchaseOrderRead => ({
  _id: "po-1",
  idOfSupplier: "s-1",
  nameOfSupplier: "Deccan Steel Traders",
  supplierDetails: { address: { plotNo: "12", street: "", city: "Hyderabad", state: "Telangana" }, gstNumber: "36AAECD3456P1Z1" },
  idOfSupplierContactPerson: "c-1",
  nameOfSupplierContactPerson: "Mr. Ravi Reddy",
  supplierCpDetails: { email: "ravi@deccan.example" },
  dateOfPo: Date.UTC(2026, 11, 4, 6, 30),
  poNumber: "2026-0007",
  poNumberData: { revision: 2 },
  products: [
    {
      _id: "l-1",
      idOfProductCode: "k-1",
      nameOfProductCode: "MSP-25NB",
      nameOfProductHead: "MS Pipes",
      shortformOfUnit: "m",
      make: [],
      quantity: 1,
      pricePerUnit: 1000,
      discountInPercentage: 0,
      taxRateInPercentage: 0,
      description: "<p>Heavy <img src=x onerror=alert(1)>class</p>",
    },
  ],
  additionalCharges: [{ title: "Freight", amount: 100, taxRateInPercentage: 18 }],
  universalNote: "",
  currentStatus: "sent",
  currentVersion: 1,
  attachments: [],
  nameOfCreatedBy: "Asha Admin",
  ...patch,
});

const admin = { admin: { isAdmin: true } };
const titles = (status: PurchaseOrderRead["currentStatus"], permissions: object, currentVersion = 1) =>
  purchaseOrderMenuGroups(order({ currentStatus: status, currentVersion }), permissions).flatMap((group) =>
    group.entries.map((entry) => entry.title),
  );

function showView(address: string, replies: Record<string, PathReply> = {}, permissions: object = admin) {
  const requests = serveByPath({ [purchaseOrderViewRequest.path]: ok(order()), ...replies });
  openPage(
    address,
    "/procurement/purchase-orders/view/:id",
    () => (
      <TableControllerProvider>
        <PurchaseOrderViewPage />
      </TableControllerProvider>
    ),
    permissions,
  );
  return requests;
}

beforeEach(() => vi.mocked(showToast).mockClear());

describe("purchase-order view menu", () => {
  it.each([
    [
      "a sent order offers Revise, never Edit or Send",
      "sent",
      admin,
      1,
      ["Revise", "Copy", "Attachments", "Additional Charges", "Universal Notes", "Upload Arrival", "Stock Arrival Ledger", "Delete"],
    ],
    [
      "a draft offers Send only to holders of the send right, admin or not",
      "draft",
      { procurement: { editPurchaseOrder: true, sendPurchaseOrderToSupplier: true, viewAlreadyPlacedPurchaseOrders: true } },
      2,
      ["Edit", "Send Purchase Order", "Attachments", "Additional Charges", "Mail Send History", "Edit History", "Stock Arrival Ledger"],
    ],
    [
      "an administrator without the send right is not offered Send",
      "draft",
      admin,
      1,
      ["Edit", "Copy", "Attachments", "Additional Charges", "Universal Notes", "Stock Arrival Ledger", "Delete"],
    ],
    [
      "a partially arrived order can be received and reversed but not deleted",
      "partiallyArrived",
      admin,
      1,
      ["Copy", "Additional Charges", "Universal Notes", "Upload Arrival", "Stock Arrival Ledger", "Reverse Entry"],
    ],
  ] as const)("%s", (_case, status, permissions, version, expected) => {
    expect(titles(status, permissions, version)).toEqual(expected);
  });
});

describe("purchase-order view", () => {
  it("shows the cards with the revision and the model's totals, and no menu under show-dropdown=false", async () => {
    showView("/procurement/purchase-orders/view/po-1?show-dropdown=false");
    const info = within(await screen.findByRole("region", { name: "Purchase Order Info" }));
    expect(info.getByText("Rev 2")).toBeInTheDocument();
    // One line of 1,000 at 0 % and a charge of 100 at 18 %.
    expect(info.getByText("₹1,100")).toBeInTheDocument();
    expect(info.getByText("₹1,118")).toBeInTheDocument();
    expect(info.getByText("ASHA ADMIN")).toBeInTheDocument();
    expect(within(screen.getByRole("region", { name: "Supplier" })).getByText("12, Hyderabad, Telangana")).toBeInTheDocument();
    expect(screen.queryByRole("button", { name: "Purchase order actions" })).toBeNull();

    await userEvent.click(screen.getAllByRole("button", { name: "Expand row" })[0]!);
    expect((await screen.findByText(/Heavy/)).closest("p")?.innerHTML).not.toContain("onerror");
    expect(document.querySelector("img[onerror]")).toBeNull();
  });

  it("says in the page why an order it may not read is not shown, with the way back", async () => {
    showView("/procurement/purchase-orders/view/po-1", {
      [purchaseOrderViewRequest.path]: {
        status: 403,
        data: { success: false, code: "FORBIDDEN", message: "You do not have permission to do this." },
      },
    });
    expect(await screen.findByRole("alert")).toHaveTextContent("You do not have permission to do this.");
    expect(screen.getByRole("button", { name: "Go back" })).toBeInTheDocument();
  });

  it("warns and opens nothing when no line is left to receive", async () => {
    const requests = showView("/procurement/purchase-orders/view/po-1", {
      [purchaseOrderArrivalLinesRequest("arrivable").path]: ok({ _id: "po-1", products: [] }),
    });
    await userEvent.click(await screen.findByRole("button", { name: "Purchase order actions" }));
    await userEvent.click(await screen.findByRole("menuitem", { name: /^Arrival/ }));
    await userEvent.click(await screen.findByRole("menuitem", { name: /^Upload Arrival/ }));
    await waitFor(() => expect(showToast).toHaveBeenCalledWith(NOTHING_TO_RECEIVE, { variant: "warning" }));
    expect(requests.find((request) => request.url.endsWith("arrivable-po-lines"))?.body).toEqual({ purchaseOrderId: "po-1" });
    expect(showToast).toHaveBeenCalledTimes(1);
    expect(screen.queryByRole("dialog")).toBeNull();
  });

  it.each([
    ["a queued send fetches the order again", "Queue it", 2],
    ["a dismissed send fetches nothing", "Dismiss", 1],
  ])("%s", async (_case, button, reads) => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    onTestFinished(() => {
      vi.useRealTimers();
    });
    const permissions = { procurement: { sendPurchaseOrderToSupplier: true, editPurchaseOrder: true } };
    const requests = showView(
      "/procurement/purchase-orders/view/po-1",
      { [purchaseOrderViewRequest.path]: ok(order({ currentStatus: "draft" })) },
      permissions,
    );
    await userEvent.click(await screen.findByRole("button", { name: "Purchase order actions" }));
    await userEvent.click(await screen.findByRole("menuitem", { name: /^Actions/ }));
    await userEvent.click(await screen.findByRole("menuitem", { name: /^Send Purchase Order/ }));
    await userEvent.click(await screen.findByRole("button", { name: button }));
    const viewReads = () => requests.filter((request) => request.url.endsWith("purchase-order/view-one")).length;
    // The dialog settles once its closing animation is over.
    await act(() => vi.advanceTimersByTimeAsync(MODAL_EXIT_MS));
    await waitFor(() => expect(viewReads()).toBe(reads));
  });

  it("deletes after the confirmation and lands on the list", async () => {
    const requests = showView("/procurement/purchase-orders/view/po-1", {
      [purchaseOrderViewRequest.path]: ok(order({ currentStatus: "draft" })),
      [purchaseOrderDeleteRequest.path]: ok(null),
    });
    await userEvent.click(await screen.findByRole("button", { name: "Purchase order actions" }));
    await userEvent.click(await screen.findByRole("menuitem", { name: /^Delete/ }));
    expect(await screen.findByText("PO 2026-0007 will be removed. This cannot be undone.")).toBeInTheDocument();
    await userEvent.click(screen.getByRole("button", { name: "Delete" }));
    await waitFor(() => expect(screen.getByTestId("location")).toHaveTextContent(/^\/procurement\/purchase-orders$/));
    expect(requests.find((request) => request.url.endsWith("purchase-order/delete"))?.body).toEqual({ _id: "po-1" });
    expect(showToast).toHaveBeenCalledWith("Purchase order deleted.", { variant: "success" });
  });
});

import { fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { setCurrentUser } from "@/core/session";
import { serveByPath, type RequestBody } from "@/core/service/serveByPath.testing";
import { deliveryEntryReply, deliveryNoteReply } from "@/features/sales/orderReplies.testing";
import { registerSourcingModal } from "@/features/sales/sourcingModalRegistry";
import { DeliveryHistoryModal } from "./DeliveryHistoryModal";
import { AttachChallanModal } from "./AttachChallanModal";
import { deliveryFromText, productNamesText } from "./deliveryTexts";

const ok = (data: unknown) => ({ status: 200, data: { success: true, message: "", data } });
const HISTORY = "/api/v1/inventory/delivery/view-approvals";
const NOTES = "/api/v1/inventory/delivery-challan/list";
const ATTACHABLE = "/api/v1/inventory/delivery-challan/list-attachable-for-order";

const place = (godown: string, room: string, rack: string) => ({
  fromGodown: { _id: `g-${godown}`, name: godown },
  fromRoom: { _id: `r-${room}`, name: room },
  fromRack: { _id: `k-${rack}`, name: rack },
});
const THREE_LINES = deliveryEntryReply({
  _id: "d1",
  status: "approved",
  isReturn: false,
  products: [
    { productCodeName: "MSP-25", quantity: 2, ...place("Main", "Room A", "A1") },
    { productCodeName: "MSP-50", quantity: 1, ...place("Main", "Room B", "B1") },
    { productCodeName: "PVC-EL", quantity: 4, ...place("Yard", "Shed", "S1") },
  ],
  deliveredBy: { _id: "u1", name: "Ravi" },
  createdAt: "2026-10-02T09:30:00Z",
});

afterEach(() => setCurrentUser(null));

describe("delivery texts", () => {
  it.each([
    ["one line", { products: [{ ...place("Main", "Room A", "A1") }] }, "Main › Room A › A1"],
    ["three lines", THREE_LINES, "Main › Room A › A1 +2 more"],
    ["no place", { products: [{ productCodeName: "X" }, { productCodeName: "Y" }] }, "—"],
    ["no lines", { products: [] }, "—"],
  ])("reads where %s came from", (_name, entry, text) => expect(deliveryFromText(entry)).toBe(text));

  it.each([
    [["A"], "A"],
    [["A", "B", "C", "D"], "A, B +2"],
    [[], "—"],
  ])("names products %j as %s", (names, text) => expect(productNamesText(names)).toBe(text));
});

describe("DeliveryHistoryModal", () => {
  it("opens on Pending and moves to All once when nothing is pending, showing each line of an entry", async () => {
    setCurrentUser({ _id: "u1", username: "admin", permissions: { admin: { isAdmin: true } } });
    const requests = serveByPath({
      [HISTORY]: (body: RequestBody) =>
        ok({ ...(body.status === "pending" ? { docs: [], total: 0, pages: 0 } : { docs: [THREE_LINES], total: 1, pages: 1 }), page: 1, limit: 100 }),
    });
    render(<DeliveryHistoryModal orderId="o1" customerName="Bharat Infra" res={() => {}} />);

    const table = (await screen.findByText("PVC-EL")).closest("table")!;
    expect(screen.getByRole("tab", { name: "All" })).toHaveAttribute("aria-selected", "true");
    expect(screen.getByText("Bharat Infra · 1 entry")).toBeInTheDocument();
    expect(within(table).getByText("Main › Room A › A1 +2 more")).toBeInTheDocument();
    expect(within(table).getByText("PVC-EL")).toBeInTheDocument();
    expect(requests.map((request) => request.body)).toEqual([
      { orderId: "o1", status: "pending", page: 1, limit: 100 },
      { orderId: "o1", page: 1, limit: 100 },
    ]);
    expect(screen.getByRole("tab", { name: "Delivery Notes" })).toBeInTheDocument();

    // Coming back to Pending later shows its empty list rather than switching again.
    fireEvent.click(screen.getByRole("tab", { name: "Pending" }));
    expect(await screen.findByText("No deliveries found.")).toBeInTheDocument();
    expect(screen.getByRole("tab", { name: "Pending" })).toHaveAttribute("aria-selected", "true");
  });

  it("lists the linked delivery notes only for those who see delivery notes", async () => {
    setCurrentUser({ _id: "u3", username: "notes", permissions: { delivery: { seeDeliveryChallans: true } } });
    const requests = serveByPath({
      [HISTORY]: ok({ docs: [THREE_LINES], total: 1, pages: 1, page: 1, limit: 100 }),
      [NOTES]: ok({
        docs: [
          deliveryNoteReply({
            _id: "c1",
            productNames: ["A", "B", "C"],
            totalQuantity: 7,
            challanDate: "2026-10-02T09:30:00Z",
            status: "linkPending",
          }),
        ],
        total: 1,
      }),
    });
    const { unmount } = render(<DeliveryHistoryModal orderId="o1" res={() => {}} />);
    fireEvent.click(await screen.findByRole("tab", { name: "Delivery Notes" }));
    const table = (await screen.findByText("A, B +1")).closest("table")!;
    expect(within(table).getByText("Link Pending")).toBeInTheDocument();
    expect(requests.at(-1)).toEqual({ url: NOTES, body: { linkedOrderId: "o1", statuses: ["linkPending", "linked"], page: 1, limit: 50 } });
    unmount();

    setCurrentUser({ _id: "u4", username: "dispatch", permissions: { delivery: { seeDeliveryHistory: true } } });
    render(<DeliveryHistoryModal orderId="o1" res={() => {}} />);
    expect(await screen.findByRole("tab", { name: "All" })).toBeInTheDocument();
    expect(screen.queryByRole("tab", { name: "Delivery Notes" })).toBeNull();
  });
});

describe("AttachChallanModal", () => {
  it("closes with a change once the opened delivery note was linked, and reloads the list otherwise", async () => {
    const answers: unknown[] = [undefined, { mutated: true }];
    const unregister = registerSourcingModal("DeliveryChallanViewModal", ({ res }) => (
      <button type="button" onClick={() => res(answers.shift())}>
        Close note
      </button>
    ));
    const requests = serveByPath({
      [ATTACHABLE]: ok({
        docs: [deliveryNoteReply({ _id: "c1", challanNumber: "DN-7", productNames: ["A"], totalQuantity: 3, challanDate: 1790000000000 })],
      }),
    });
    const closed = vi.fn();
    renderWithModalStack("/enquiry/orders/o1", <AttachChallanModal orderId="o1" res={closed} />);

    fireEvent.click(await screen.findByRole("button", { name: "View" }));
    fireEvent.click(await screen.findByRole("button", { name: "Close note" }));
    await waitFor(() => expect(requests.filter((request) => request.url === ATTACHABLE)).toHaveLength(2));
    expect(closed).not.toHaveBeenCalled();

    fireEvent.click(await screen.findByRole("button", { name: "View" }));
    fireEvent.click(await screen.findByRole("button", { name: "Close note" }));
    await waitFor(() => expect(closed).toHaveBeenCalledWith({ mutated: true }));
    unregister();
  });
});

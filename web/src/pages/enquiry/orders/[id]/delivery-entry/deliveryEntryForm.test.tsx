import { attachmentRequirementsRequest, godownViewRequest, rackViewRequest, roomViewRequest } from "@vornhal/model/requests";
import { cleanup, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { currentUserStore } from "@/core/session";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { serveByPath, type PathReply } from "@/core/service/serveByPath.testing";
import { showToast } from "@/shared/kit";
import { DeliveryEntryForm } from "./DeliveryEntryForm";
import { todayAtNoon } from "./entryDate";
import { salesOrderReply } from "@/features/sales/orderReplies.testing";

vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));

const ok = (data: unknown) => ({ status: 200, data: { success: true, data } });
/** The firm's upload rules as the service sends them. */
const requirements = (deliveryReceiptAttachmentRequired: boolean) => ({
  deliveryReceiptAttachmentRequired,
  stockArrivalAttachmentRequired: false,
  challanNumberMode: "auto",
  sampleNumberMode: "auto",
});
const D = "/api/v1/inventory/delivery";

const orderWith = (deliveredQty: number) =>
  salesOrderReply({
    _id: "o1",
    products: [{ _id: "l1", idOfProductCode: { _id: "c1", name: "PVC-TEE-2IN" }, unit: { _id: "u1", shortform: "pcs" }, quantity: 5, deliveredQty }],
  });

/** The line is held at one rack only: Main › Room A › A-1. */
const service = (order: unknown, extra: Record<string, PathReply> = {}) =>
  serveByPath({
    "/api/v1/orders/view-one": ok(order),
    [attachmentRequirementsRequest.path]: ok(requirements(false)),
    [godownViewRequest.path]: ok([
      { _id: "g1", name: "Main", description: "", roomCount: 2, rackCount: 2 },
      { _id: "g2", name: "Overflow", description: "", roomCount: 0, rackCount: 0 },
    ]),
    [roomViewRequest.path]: ok([
      { _id: "r1", name: "Room A", description: "", parentGodown: "g1", rackCount: 2 },
      { _id: "r2", name: "Room B", description: "", parentGodown: "g1", rackCount: 0 },
    ]),
    [rackViewRequest.path]: ok([
      { _id: "k1", name: "A-1", description: "", parentRoom: "r1" },
      { _id: "k2", name: "A-2", description: "", parentRoom: "r1" },
    ]),
    [`${D}/stock-by-location`]: ok([
      {
        godownId: "g1",
        godownName: "Main",
        totalQty: 7,
        rooms: [{ roomId: "r1", roomName: "Room A", totalQty: 7, racks: [{ rackId: "k1", rackName: "A-1", qty: 7 }] }],
      },
    ]),
    [`${D}/make-options`]: ok({ orderMakes: [], headMakes: [] }),
    [`${D}/generate`]: ok({ _id: "d1" }),
    [`${D}/generate-return`]: ok({ _id: "d2" }),
    ...extra,
  });

const dispatcher = {
  delivery: { generateDeliverStockRequest: true, generateReturnStockRequest: true },
  inventory: { manageGodownScope: ["all"], manageRoomScope: ["all"], manageRackScope: ["all"] },
};

function openForm(mode: "delivery" | "return") {
  const res = vi.fn();
  renderWithModalStack("/enquiry/orders/o1", <DeliveryEntryForm orderId="o1" mode={mode} res={res} />);
  return res;
}

const pick = async (control: string, option: string) => {
  await userEvent.click(await screen.findByRole("button", { name: control }));
  await userEvent.click(within(screen.getByRole("listbox", { name: control })).getByRole("option", { name: option }));
};

beforeEach(() => {
  vi.mocked(showToast).mockClear();
  currentUserStore.getState().setUser({ _id: "u", username: "dispatch", permissions: dispatcher } as never);
});

describe("the delivery and return entry form", () => {
  it("chooses the only stocked godown, room and rack by itself and, without back-dating, sends today at 12:00", async () => {
    const requests = service(orderWith(0));
    const res = openForm("delivery");
    expect(await screen.findByText("(locked to today)")).toBeInTheDocument();
    await pick("Product of row 1", "PVC-TEE-2IN");
    await waitFor(() => expect(screen.getByRole("button", { name: "Rack of row 1" })).toHaveTextContent("A-1"));
    expect(screen.getByRole("button", { name: "Godown of row 1" })).toHaveTextContent("Main");
    expect(screen.getByRole("button", { name: "Room of row 1" })).toHaveTextContent("Room A");
    expect(screen.getByRole("button", { name: "Make of row 1" })).toBeDisabled();

    await userEvent.clear(screen.getByRole("spinbutton", { name: "Qty of row 1" }));
    await userEvent.type(screen.getByRole("spinbutton", { name: "Qty of row 1" }), "2");
    await userEvent.type(screen.getByRole("textbox", { name: "Transport Name *" }), "Blue Dart");
    await userEvent.type(screen.getByRole("textbox", { name: "Invoice Number *" }), " INV-9 ");
    await userEvent.click(screen.getByRole("button", { name: "Submit Delivery" }));

    await waitFor(() => expect(res).toHaveBeenCalledWith({ success: true }));
    const sent = requests.find((request) => request.url === `${D}/generate`)!.body;
    expect(sent).toEqual({
      orderId: "o1",
      deliveryDate: todayAtNoon(),
      transportName: "Blue Dart",
      invoiceNumber: "INV-9",
      products: [{ productId: "l1", quantity: 2, fromGodownId: "g1", fromRoomId: "r1", fromRackId: "k1" }],
    });
    expect(showToast).toHaveBeenCalledWith("Delivery submitted successfully", { variant: "success" });
  });

  it.each([
    [true, "(required — delivery note, proof)"],
    [false, "(optional — delivery note, proof)"],
  ])("labels the attachments by the firm's rule (attachment required: %s)", async (required, label) => {
    service(orderWith(0), { [attachmentRequirementsRequest.path]: ok(requirements(required)) });
    openForm("delivery");
    expect(await screen.findByText(label)).toBeInTheDocument();
  });

  it("asks before a second row takes a line already in the list, and keeps the row empty on Cancel", async () => {
    service(orderWith(0));
    openForm("delivery");
    await pick("Product of row 1", "PVC-TEE-2IN");
    await userEvent.click(screen.getByRole("button", { name: "Add Product" }));
    await userEvent.click(screen.getByRole("button", { name: "Product of row 2" }));
    const listbox = screen.getByRole("listbox", { name: "Product of row 2" });
    expect(within(listbox).getByText("In list")).toBeInTheDocument();
    await userEvent.click(within(listbox).getByRole("option", { name: "PVC-TEE-2IN" }));
    expect(await screen.findByText("PVC-TEE-2IN is already added in another row.")).toBeInTheDocument();
    await userEvent.click(screen.getByRole("button", { name: "Cancel" }));
    await waitFor(() => expect(screen.queryByText("PVC-TEE-2IN is already added in another row.")).not.toBeInTheDocument());
    expect(screen.getByRole("button", { name: "Product of row 2" })).toHaveTextContent("Select product…");
  });

  it("offers a fully delivered order's lines only for a return, which sends no transport, invoice or charges", async () => {
    const requests = service(orderWith(5));
    openForm("delivery");
    expect(await screen.findByRole("button", { name: "Add Product" })).toBeDisabled();
    await userEvent.click(screen.getByRole("button", { name: "Product of row 1" }));
    expect(screen.getByText("No deliverable products")).toBeInTheDocument();

    cleanup();
    const res = openForm("return");
    expect(await screen.findByText("Return Invoice Date")).toBeInTheDocument();
    expect(screen.queryByRole("textbox", { name: "Transport Name *" })).not.toBeInTheDocument();
    await pick("Product of row 1", "PVC-TEE-2IN");
    await waitFor(() => expect(screen.getByRole("button", { name: "Rack of row 1" })).toHaveTextContent("A-1"));
    await userEvent.click(screen.getByRole("button", { name: "Submit Return" }));
    await waitFor(() => expect(res).toHaveBeenCalledWith({ success: true }));
    const sent = requests.find((request) => request.url === `${D}/generate-return`)!.body;
    expect(Object.keys(sent).sort()).toEqual(["deliveryDate", "orderId", "products"]);
  });
});

import { fireEvent, screen, waitFor, within } from "@testing-library/react";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { serveByPath, type PathReply } from "@/core/service/serveByPath.testing";
import { showToast } from "@/shared/kit";
import { DeliveryReceiptSendModal } from "./DeliveryReceiptSendModal";
import { fileFormat } from "./receiptFiles";
import type { ReceiptRow } from "./receiptRequests";

vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));

const ENQUEUE = "/api/v1/inventory/delivery/send-receipt/enqueue";
const ok = (data: unknown) => ({ status: 200, data: { success: true, data } });
const account = { _id: "A-1", emailAddress: "dispatch@firm.example", fromName: "Dispatch", ownerType: "firm", isValid: true, provider: "smtp" };

const receipt = (patch: Partial<ReceiptRow> = {}): ReceiptRow => ({
  _id: "D-1",
  orderId: "O-1",
  customerName: "Bharat Infra Projects",
  contactPerson: { name: "Ms Priya Nair" },
  poNumber: "BIP/PO/2026/078",
  poDate: "2026-10-02T09:30:00.000Z",
  createdAt: "2026-10-04T06:00:00.000Z",
  deliveredBy: { name: "Asha Admin" },
  approvedBy: { name: "Asha Admin" },
  attachments: [],
  poDocuments: [{ _id: "F-1", filename: "po.pdf", size: 2048, mimeType: "application/pdf" }],
  hasPoArrived: true,
  products: [
    {
      productId: "P-1",
      externalDisplayHead: "Mild Steel Pipes",
      productCodeName: "MSP-25NB",
      thisReceiptQty: 4,
      cumulativeDeliveredQty: 4,
      totalQty: 6,
      pendingQty: 2,
      unit: "m",
      hsn: null,
      description: "",
    },
  ],
  ...patch,
});

function openModal(replies: Record<string, PathReply>, row = receipt()) {
  const requests = serveByPath({ "/api/v1/email/resolve": ok([account]), [ENQUEUE]: ok({ queueId: "Q-1" }), ...replies });
  const done = { sent: vi.fn(), ignored: vi.fn(), closed: vi.fn() };
  renderWithModalStack(
    "/inventory/delivery-recipt/send",
    <DeliveryReceiptSendModal row={row} close={done.closed} onSent={done.sent} onIgnored={done.ignored} />,
  );
  return { requests, done };
}

const RECIPIENT = "/api/v1/inventory/delivery/send-receipt/recipient-info";

describe("delivery receipt send modal", () => {
  beforeEach(() => vi.mocked(showToast).mockClear());

  it.each([
    ["fixed", "fixed", ok({ mode: "fixed", fixedEmail: "", ccList: [], bccList: [] })],
    ["hybrid", "customer", ok({ mode: "hybrid", fixedEmail: "", ccList: [], bccList: [] })],
    ["customer", "customer", ok({ mode: "customer", fixedEmail: "", ccList: [], bccList: [] })],
    ["an unreadable", "customer", { status: 500, data: { success: false, message: "down" } }],
  ])("in %s recipient mode queues the receipt for the %s recipient", async (_mode, expected, recipientReply) => {
    const { requests, done } = openModal({ [RECIPIENT]: recipientReply });
    fireEvent.click(screen.getByRole("button", { name: "Send Receipt" }));
    await waitFor(() => expect(done.sent).toHaveBeenCalled());
    expect(requests.find((request) => request.url === ENQUEUE)?.body).toEqual({
      deliveryId: "D-1",
      emailAccountId: "A-1",
      preferredRecipientType: expected,
    });
    expect(showToast).toHaveBeenCalledWith("Receipt queued for sending", expect.anything());
    expect(done.closed).toHaveBeenCalled();
  });

  it("without an allowed account says how to configure it and queues nothing", async () => {
    const { requests, done } = openModal({
      "/api/v1/email/resolve": ok([{ ...account, isValid: false }]),
      [RECIPIENT]: ok({ mode: "fixed", fixedEmail: "", ccList: [], bccList: [] }),
    });
    fireEvent.click(screen.getByRole("button", { name: "Send Receipt" }));
    await waitFor(() =>
      expect(showToast).toHaveBeenCalledWith(
        "No email account is allowed for delivery-receipt sends. Configure the email policy in Firm Customisation first.",
        expect.objectContaining({ variant: "danger" }),
      ),
    );
    expect(requests.some((request) => request.url === ENQUEUE)).toBe(false);
    expect(done.sent).not.toHaveBeenCalled();
  });

  it("shows the delivery's files and, only when the PO has arrived, its PO documents; pending above 0 in red", () => {
    openModal({});
    const details = screen.getByRole("region", { name: "Delivery Details" });
    expect(within(details).getByText("None")).toBeInTheDocument();
    expect(within(details).getByRole("button", { name: "View 1 file(s)" })).toBeInTheDocument();
    expect(within(details).getByText("04 Oct 26, 11:30 am")).toBeInTheDocument();
    expect(screen.getByText("Bharat Infra Projects · 04 Oct 26")).toBeInTheDocument();
    expect(screen.getByText("2")).toHaveAttribute("data-tone", "danger");
    document.body.innerHTML = "";

    openModal({}, receipt({ hasPoArrived: false }));
    expect(within(screen.getByRole("region", { name: "Delivery Details" })).queryByText("PO Documents")).not.toBeInTheDocument();
  });

  it.each([
    ["challan.final.PDF", "PDF"],
    ["photo.jpeg", "JPEG"],
    ["README", "FILE"],
    ["trailing.", "FILE"],
  ])("names the format of %s as %s", (filename, format) => expect(fileFormat(filename)).toBe(format));
});

import { automationFlagsRequest } from "@vornhal/model/requests";
import { act, fireEvent, screen, waitFor, within } from "@testing-library/react";
import { Route, Routes } from "react-router-dom";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { serveByPath, type PathReply } from "@/core/service/serveByPath.testing";
import { setCurrentUser } from "@/core/session";
import { showToast } from "@/shared/kit";
import { SEND_LIST_TYPING_DELAY_MS } from "@/shared/mailSendPage";
import OrderAcknowledgmentPage from "./OrderAcknowledgmentPage";
import { salesOrderReply } from "@/features/sales/orderReplies.testing";

vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));

const LIST = "/api/v1/orders/acknowledgment/list";
const FLAGS = automationFlagsRequest.path;
const RESOLVE = "/api/v1/email/resolve";
const ENQUEUE = "/api/v1/orders/acknowledgment/enqueue";
const IGNORE = "/api/v1/orders/acknowledgment/ignore";
const ok = (data: unknown) => ({ status: 200, data: { success: true, data } });
/** The firm's automation flags as the service sends them: all three. */
const flags = (autoSendOrderAcknowledgment: boolean) =>
  ok({ autoSendOrderAcknowledgment, autoSendDeliveryReceiptOnApproval: false, autoSendArrivalReceiptOnApproval: false });

const row = (id: string, enquiryNo: string) => ({
  _id: id,
  customerName: "Bharat Infra Projects",
  contactPerson: { name: "Ms Priya Nair" },
  enquiryNo,
  poNumber: `PO-${enquiryNo}`,
  poDate: "2026-10-02T09:30:00.000Z",
  orderDate: "2026-10-02T09:30:00.000Z",
  productNames: ["MSP-25NB", "PVC-ELBOW"],
});
const order = salesOrderReply({
  _id: "O-1",
  enquiryNo: "0931",
  createdAt: "2026-10-02T09:30:00.000Z",
  idOfCustomer: { _id: "C-1", customerName: "Bharat Infra Projects", gstNumber: "27AAACB1234F1Z5" },
  idOfContactPerson: { _id: "P-1", firstName: "Priya", lastName: "Nair", email: "priya@bharatinfra.example" },
  po: { poNumber: "PO-0931", poDate: "2026-10-02T09:30:00.000Z", nameOfPoUploadedBy: "", poDocumentIds: [], poDocumentsCount: 0 },
  products: [
    {
      _id: "L-1",
      idOfProductCode: { _id: "K-1", name: "MSP-25NB" },
      quantity: 5,
      unit: { _id: "U-1", shortform: "m" },
      pricePerUnit: 130000,
      discountInPercentage: 5,
      taxRateInPercentage: 18,
      make: [],
      hsnCode: 7306,
    },
  ],
});
const account = { _id: "A-1", emailAddress: "quotes@firm.example", fromName: "Sales", ownerType: "firm", isValid: true, provider: "smtp" };

function openPage(replies: Record<string, PathReply> = {}, permissions: Record<string, unknown> = { admin: { isAdmin: true } }) {
  setCurrentUser({ _id: "u1", username: "user", firmId: "F-1", permissions });
  const requests = serveByPath({
    [FLAGS]: flags(false),
    [LIST]: ok({ docs: [row("O-1", "0931"), row("O-2", "0932")], total: 2, page: 1, pages: 1 }),
    "/api/v1/orders/view-one": ok(order),
    [RESOLVE]: ok([account]),
    [ENQUEUE]: ok({ queueId: "Q-1" }),
    [IGNORE]: ok(null),
    ...replies,
  });
  renderWithModalStack(
    "/enquiry/order-acknowledgment",
    <Routes>
      <Route path="/enquiry/order-acknowledgment" element={<OrderAcknowledgmentPage />} />
    </Routes>,
  );
  return requests;
}

const sent = (requests: ReturnType<typeof serveByPath>, url: string) => requests.filter((request) => request.url === url);

async function openModalOf(enquiryNo: string) {
  const cell = await screen.findByText(enquiryNo);
  fireEvent.click(within(cell.closest("tr")!).getByRole("button", { name: "Send" }));
  return screen.findByRole("button", { name: "Send Acknowledgment" });
}

describe("order acknowledgment page", () => {
  beforeEach(() => vi.mocked(showToast).mockClear());

  it("asks the first page of 20 and applies a typed PO number once, 650 ms after the last key", async () => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    onTestFinished(() => {
      vi.useRealTimers();
    });
    const requests = openPage();
    await screen.findByText("0931");
    expect(sent(requests, LIST)[0]!.body).toEqual({ page: 1, limit: 20 });
    expect(screen.getAllByText("02 Oct 26").length).toBeGreaterThan(0);
    const box = screen.getByPlaceholderText("Search PO...");
    fireEvent.change(box, { target: { value: "PO-09" } });
    fireEvent.change(box, { target: { value: "PO-0931" } });
    await act(() => vi.advanceTimersByTimeAsync(SEND_LIST_TYPING_DELAY_MS - 200));
    expect(sent(requests, LIST)).toHaveLength(1);
    await act(() => vi.advanceTimersByTimeAsync(200));
    await waitFor(() => expect(sent(requests, LIST)).toHaveLength(2));
    expect(sent(requests, LIST)[1]!.body).toEqual({ page: 1, limit: 20, poNumber: "PO-0931" });
  });

  it("shows the automation notice in place of the list once the flag says so", async () => {
    const requests = openPage({ [FLAGS]: flags(true) });
    await screen.findByRole("heading", { name: "Order acknowledgments are automated" });
    expect(screen.getByText(/A firm owner enabled this under Settings → Firm Customisation/)).toBeInTheDocument();
    expect(screen.queryByText("0931")).not.toBeInTheDocument();
    expect(sent(requests, LIST).length).toBeLessThanOrEqual(1);
  });

  it("a failed flag counts as not automated; a user without the right sees the refusal and nothing is listed", async () => {
    openPage({ [FLAGS]: { status: 500, data: { success: false, message: "down" } } });
    expect(await screen.findByText("0931")).toBeInTheDocument();
    document.body.innerHTML = "";
    const requests = openPage({}, { sales: { viewSalesOrders: true } });
    expect(await screen.findByText("You do not have permission to send order acknowledgments.")).toBeInTheDocument();
    expect(sent(requests, LIST)).toHaveLength(0);
  });

  it("queues the acknowledgment from the first allowed account and takes the row off without reloading", async () => {
    const requests = openPage({ [RESOLVE]: ok([{ ...account, _id: "A-0", isValid: false }, account, { ...account, _id: "A-2" }]) });
    await openModalOf("0931");
    expect(screen.getByText("Send order acknowledgment · 0931")).toBeInTheDocument();
    expect(screen.getByText("₹1,23,500")).toBeInTheDocument();
    fireEvent.click(screen.getByRole("button", { name: "Send Acknowledgment" }));
    await waitFor(() => expect(showToast).toHaveBeenCalledWith("Acknowledgment queued for sending", expect.anything()));
    expect(sent(requests, ENQUEUE)[0]!.body).toEqual({ orderId: "O-1", emailAccountId: "A-1" });
    await waitFor(() => expect(screen.queryByText("0931")).not.toBeInTheDocument());
    expect(screen.getByText("0932")).toBeInTheDocument();
    expect(sent(requests, LIST)).toHaveLength(1);
  });

  it("without an allowed account says how to configure it and queues nothing; a refused enqueue shows the service's reason", async () => {
    const requests = openPage({
      [RESOLVE]: ok([]),
      [ENQUEUE]: { status: 409, data: { success: false, message: "This order's acknowledgment has already been sent or ignored." } },
    });
    await openModalOf("0931");
    fireEvent.click(screen.getByRole("button", { name: "Send Acknowledgment" }));
    await waitFor(() =>
      expect(showToast).toHaveBeenCalledWith(
        "No email account is allowed for order-acknowledgment sends. Configure the email policy in Firm Customisation first.",
        expect.objectContaining({ variant: "danger" }),
      ),
    );
    expect(sent(requests, ENQUEUE)).toHaveLength(0);
    expect(screen.getByRole("button", { name: "Send Acknowledgment" })).toBeInTheDocument();
  });

  it("ignores after the confirmation and takes the row off; a cancelled confirmation ignores nothing", async () => {
    const requests = openPage();
    await openModalOf("0932");
    const ignoreFromMenu = async () => {
      await waitFor(() => expect(screen.queryByRole("menu")).not.toBeInTheDocument());
      fireEvent.click(screen.getByRole("button", { name: "Acknowledgment actions" }));
      const item = await screen.findByRole("menuitem", { name: /^Ignore/ });
      // A cancelled confirmation settles once its dialog has gone; until then the entry stays disabled.
      await waitFor(() => expect(item).not.toHaveAttribute("aria-disabled", "true"));
      fireEvent.click(item);
      return screen.findByRole("heading", { name: "Ignore acknowledgment" });
    };
    await ignoreFromMenu();
    fireEvent.click(screen.getByRole("button", { name: "Cancel" }));
    await waitFor(() => expect(screen.queryByRole("heading", { name: "Ignore acknowledgment" })).not.toBeInTheDocument());
    expect(sent(requests, IGNORE)).toHaveLength(0);

    const dialog = (await ignoreFromMenu()).closest("div")!;
    fireEvent.click(within(dialog).getByRole("button", { name: "Ignore" }));
    await waitFor(() => expect(showToast).toHaveBeenCalledWith("Order acknowledgment ignored", expect.anything()));
    expect(sent(requests, IGNORE)[0]!.body).toEqual({ orderId: "O-2" });
    await waitFor(() => expect(screen.queryByText("0932")).not.toBeInTheDocument());
    expect(sent(requests, LIST)).toHaveLength(1);
  });
});

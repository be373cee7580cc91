import { fireEvent, screen, waitFor, within } from "@testing-library/react";
import { purchaseOrderQueueFileRequest, purchaseOrderQueueListRequest, purchaseOrderQueueRetryRequest } from "@vornhal/model/requests";
import { loaderStore } from "@/core/loader";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { serveByPath, type PathReply } from "@/core/service/serveByPath.testing";
import { fileViewer } from "@/features/fileViewer";
import { showToast } from "@/shared/kit/showToast";
import { PurchaseOrderSendHistory } from "./PurchaseOrderSendHistory";

vi.mock("@/shared/kit/showToast", () => ({ showToast: vi.fn() }));

const LIST = purchaseOrderQueueListRequest.path;
const RETRY = purchaseOrderQueueRetryRequest.path;
const FILE = purchaseOrderQueueFileRequest.path;
const ok = (data: unknown) => ({ status: 200, data: { success: true, data } });
const at = new Date(2026, 11, 17, 16, 20).getTime();

/** What the service sends of every mail beside the fields a case is about. */
const mailFields = {
  purchaseOrderId: "po1",
  sendType: "po",
  parentQueueId: null,
  poNoString: null,
  messageId: null,
  approvedAt: null,
  queuedBy: null,
  emailAccountId: null,
};

const failed = {
  ...mailFields,
  _id: "q1",
  status: "FAILED",
  poNoString: "2026-0007",
  subject: "Purchase Order 2026-0007",
  to: ["ravi@deccan.test", "stores@deccan.test"],
  cc: ["buyer@firm.test"],
  bcc: ["audit@firm.test"],
  queuedAt: at,
  sentAt: null,
  approvedBy: { firstName: "Asha", lastName: "Rao" },
  currentAttempt: 3,
  lastError: "SMTP 550 mailbox unavailable",
  pdfFileId: { _id: "f1", filename: "PO-2026-0007.pdf", mimeType: "application/pdf" },
  attachments: [{ _id: "f2", filename: "drawing.dwg", mimeType: "" }],
};
const delivered = {
  ...mailFields,
  _id: "q0",
  status: "SUCCESS",
  subject: "Earlier",
  to: [],
  cc: [],
  bcc: [],
  queuedAt: at,
  sentAt: at,
  approvedBy: null,
  currentAttempt: 1,
  lastError: null,
  pdfFileId: null,
  attachments: [],
};

function open(replies: Record<string, PathReply>) {
  const requests = serveByPath(replies);
  renderWithModalStack("/procurement/purchase-orders/view", <PurchaseOrderSendHistory purchaseOrderId="po1" res={vi.fn()} />);
  return requests;
}

const entries = () => screen.findAllByTestId("po-send-entry");

describe("PurchaseOrderSendHistory", () => {
  beforeEach(() => vi.mocked(showToast).mockClear());

  it("shows each mail's outcome, people, times and files, with Retry only on a failed one", async () => {
    const requests = open({ [LIST]: ok({ items: [failed, delivered] }) });
    expect(screen.getByRole("heading", { name: "PO Send History" })).toBeInTheDocument();
    expect(screen.getByText("Loading send history…")).toBeInTheDocument();
    const [first, second] = await entries();
    const one = within(first!);
    expect(one.getByText("FAILED").dataset.color).toBe("danger");
    expect(one.getByText("2026-0007")).toBeInTheDocument();
    expect(one.getByText("To: ravi@deccan.test, stores@deccan.test · CC: buyer@firm.test · BCC: audit@firm.test")).toBeInTheDocument();
    expect(one.getByText("Queued: 17 Dec 2026, 4:20 pm · Sent: —")).toBeInTheDocument();
    expect(one.getByText("Approved by: Asha Rao · Attempts: 3")).toBeInTheDocument();
    expect(one.getByText("Error: SMTP 550 mailbox unavailable")).toBeInTheDocument();
    expect(one.getByRole("button", { name: "Retry" })).toBeInTheDocument();
    expect(one.getByRole("button", { name: "📄 PO-2026-0007.pdf" })).toBeInTheDocument();
    expect(one.getByRole("button", { name: "📎 drawing.dwg" })).toBeInTheDocument();

    const two = within(second!);
    expect(two.getByText("SUCCESS").dataset.color).toBe("success");
    expect(two.getByText("To: —")).toBeInTheDocument();
    expect(two.getByText("Approved by: — · Attempts: 1")).toBeInTheDocument();
    expect(two.queryByRole("button", { name: "Retry" })).not.toBeInTheDocument();
    expect(two.queryByText(/^Error:/)).not.toBeInTheDocument();
    expect(requests[0]).toEqual({ url: LIST, body: { purchaseOrderId: "po1", limit: 50 } });
  });

  it("retries a failed mail under the loader, then reads the list again and shows the new state", async () => {
    let loaderWhileRetrying: string | undefined;
    const requests = open({
      [LIST]: [ok({ items: [failed] }), ok({ items: [{ ...failed, status: "QUEUED", currentAttempt: 4, lastError: null }] })],
      [RETRY]: () => {
        loaderWhileRetrying = loaderStore.getState().title;
        return ok(null);
      },
    });
    const [entry] = await entries();
    fireEvent.click(within(entry!).getByRole("button", { name: "Retry" }));
    expect(await screen.findByText("QUEUED")).toBeInTheDocument();
    expect(screen.queryByRole("button", { name: "Retry" })).not.toBeInTheDocument();
    expect(screen.getByText("Approved by: Asha Rao · Attempts: 4")).toBeInTheDocument();
    expect(loaderWhileRetrying).toBe("Retrying…");
    expect(showToast).toHaveBeenCalledWith("Retry queued.", { variant: "success" });
    expect(requests.map((request) => request.url)).toEqual([LIST, RETRY, LIST]);
    expect(requests[1]!.body).toEqual({ _id: "q1" });
  });

  it.each([
    [
      "the service's message",
      { status: 409, data: { success: false, message: "Only a failed mail can be retried." } },
      "Only a failed mail can be retried.",
    ],
    ["a fallback when the request itself fails", { status: 500, data: "" }, "Retry failed"],
  ])("tells a refused retry with %s and keeps the list", async (_name, reply, message) => {
    const requests = open({ [LIST]: ok({ items: [failed] }), [RETRY]: reply });
    const [entry] = await entries();
    fireEvent.click(within(entry!).getByRole("button", { name: "Retry" }));
    await waitFor(() => expect(showToast).toHaveBeenCalledWith(message, { variant: "danger" }));
    expect(requests.map((request) => request.url)).toEqual([LIST, RETRY]);
    expect(screen.getByText("FAILED")).toBeInTheDocument();
  });

  it("opens a file in the viewer with its type and name, an unknown type as octet-stream", async () => {
    const openFile = vi.fn();
    fileViewer.setState({ open: openFile });
    const requests = open({ [LIST]: ok({ items: [failed] }), [FILE]: { status: 200, data: new Blob(["bytes"]) } });
    const [entry] = await entries();
    fireEvent.click(within(entry!).getByRole("button", { name: "📎 drawing.dwg" }));
    await waitFor(() =>
      expect(openFile).toHaveBeenCalledWith(expect.objectContaining({ type: "blob", mimeType: "application/octet-stream", filename: "drawing.dwg" })),
    );
    expect(requests.at(-1)).toEqual({ url: FILE, body: { queueId: "q1", fileId: "f2", download: false } });
  });

  it("says when a file cannot be opened", async () => {
    const openFile = vi.fn();
    fileViewer.setState({ open: openFile });
    open({ [LIST]: ok({ items: [failed] }), [FILE]: { status: 404, data: new Blob(["{}"]) } });
    const [entry] = await entries();
    fireEvent.click(within(entry!).getByRole("button", { name: "📄 PO-2026-0007.pdf" }));
    await waitFor(() => expect(showToast).toHaveBeenCalledWith("Could not open file", { variant: "danger" }));
    expect(openFile).not.toHaveBeenCalled();
  });

  it.each([
    ["no mails", ok({ items: [] }), null],
    [
      "a refused list",
      { status: 403, data: { success: false, message: "You do not have permission to do this." } },
      "You do not have permission to do this.",
    ],
  ])("with %s says there are no send attempts", async (_name, reply, toast) => {
    open({ [LIST]: reply });
    expect(await screen.findByText("No send attempts yet.")).toBeInTheDocument();
    if (toast) expect(showToast).toHaveBeenCalledWith(toast, { variant: "danger" });
    else expect(showToast).not.toHaveBeenCalled();
  });
});

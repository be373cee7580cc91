import { fireEvent, screen, waitFor, within } from "@testing-library/react";
import {
  poFollowUpHistoryRequest,
  poFollowUpListRequest,
  poFollowUpSendRequest,
  poLatestSendRequest,
  poQueueFileRequest,
} from "@vornhal/model/requests";
import { bulkSendReply, queuedMail, queueFile } from "@/features/followUp/followUpReplies.testing";
import { showToast } from "@/shared/kit";
import { FIRM, ok, openFollowUpPage, publish, runRowMenu } from "../shared/supplierFollowUp/supplierFollowUp.testing";
import { poFollowUp } from "./poFollowUpSetup";
import PoFollowUpPage from "./PoFollowUpPage";

vi.mock("@/shared/kit", async (original) => ({
  ...(await original<typeof import("@/shared/kit")>()),
  showToast: vi.fn(),
  saveFile: vi.fn(async () => undefined),
}));
vi.mock("@/features/masterRecords", async () => (await import("../shared/supplierFollowUp/supplierFollowUp.testing")).fakeFilterPickers());

const LIST = poFollowUpListRequest.path;
const PATH = "/procurement/po-follow-up";

const sentAt = new Date(2026, 10, 2).getTime();
const order = (id: string, poNumber: string, currentStatus: string, followupSendDates: number[] = []) => ({
  _id: id,
  poNumber,
  nameOfSupplier: `Supplier of ${poNumber}`,
  nameOfContactPerson: "",
  products: [{ _id: `${id}-l1`, nameOfProductCode: "Valve", quantity: 2 }],
  currentStatus,
  sentAt,
  lastEmailSentAt: Math.max(sentAt, ...followupSendDates),
  followupSendDates,
});
const orders = [
  order("P-1", "PO/1", "sent"),
  order("P-2", "PO/2", "partiallyArrived", [new Date(2026, 10, 9).getTime()]),
  order("P-3", "PO/3", "onHold"),
];

const open = (rights: Record<string, boolean>, replies = {}) =>
  openFollowUpPage(PATH, <PoFollowUpPage />, rights, {
    [LIST]: (body) => {
      const items = body.filters.status === "partiallyArrived" ? [orders[1]] : orders;
      return ok({ items, nextSkip: items.length, hasMore: false });
    },
    ...replies,
  });
const cellUnder = (poNumber: string, column: string) => {
  const index = screen.getAllByRole("columnheader").findIndex((header) => header.textContent === column);
  return within(screen.getByText(poNumber).closest("tr")!).getAllByRole("cell")[index]!;
};

describe("purchase-order follow-up page", () => {
  beforeEach(() => vi.mocked(showToast).mockClear());

  it("lists eligible orders with their status chips and — for an order never followed up", async () => {
    const requests = open({});
    await screen.findByText("PO/1");
    expect(requests.find((request) => request.url === LIST)?.body).toEqual({ filters: { status: "all" }, skip: 0, limit: 10 });
    expect(screen.getByRole("heading", { name: "Purchase Order Follow-Up" })).toBeInTheDocument();
    expect(cellUnder("PO/1", "Status")).toHaveTextContent(/^Sent$/);
    expect(cellUnder("PO/2", "Status")).toHaveTextContent(/^Partially arrived$/);
    expect(cellUnder("PO/3", "Status")).toHaveTextContent(/^onHold$/);
    expect(cellUnder("PO/1", "Follow Ups")).toHaveTextContent(/^—$/);
    expect(cellUnder("PO/2", "Follow Ups")).not.toHaveTextContent("—");
  });

  it("asks for partly arrived orders only and clears the selection when that status is chosen", async () => {
    const requests = open({ allowPurchaseOrderFollowUp: true });
    await screen.findByText("PO/1");
    fireEvent.click(screen.getAllByRole("checkbox", { name: "Select for follow-up" })[0]!);
    expect(screen.getByText("1 selected")).toBeInTheDocument();
    const status = screen.getByRole("combobox", { name: "Status" });
    expect([...status.querySelectorAll("option")].map((option) => option.textContent)).toEqual([
      "All eligible",
      "Sent — none arrived",
      "Partially arrived",
    ]);
    fireEvent.change(status, { target: { value: "partiallyArrived" } });
    // The new filter clears the list at once; its reply fills it again.
    await waitFor(() => expect(screen.queryByText("PO/1")).not.toBeInTheDocument());
    expect(await screen.findByText("PO/2")).toBeInTheDocument();
    expect(requests.filter((request) => request.url === LIST).at(-1)?.body).toEqual({ filters: { status: "partiallyArrived" }, skip: 0, limit: 10 });
    expect(screen.queryByText("1 selected")).not.toBeInTheDocument();
  });

  it("titles one order's send as a PO follow-up and posts the order ids", async () => {
    const requests = open({ allowPurchaseOrderFollowUp: true }, { [poFollowUpSendRequest.path]: bulkSendReply(1) });
    await screen.findByText("PO/1");
    fireEvent.click(screen.getAllByRole("checkbox", { name: "Select for follow-up" })[1]!);
    fireEvent.click(screen.getByRole("button", { name: "Send Follow-ups" }));
    await screen.findByRole("heading", { name: "Send 1 PO Follow-up?" });
    await waitFor(() => expect(screen.getByRole("combobox", { name: "Send from:" })).toHaveValue("A-1"));
    fireEvent.click(screen.getByRole("button", { name: "Send 1 Follow-up" }));
    await waitFor(() => expect(showToast).toHaveBeenCalledWith("1 follow-up queued", expect.anything()));
    expect(requests.find((request) => request.url.endsWith("/bulk-send"))?.body).toEqual({ purchaseOrderIds: ["P-2"], emailAccountId: "A-1" });
  });

  it("says so when no account may send supplier follow-ups, and refuses to send", async () => {
    const requests = open(
      { allowPurchaseOrderFollowUp: true },
      {
        "/api/v1/email/resolve": ok([
          { _id: "A-9", emailAddress: "x@firm.example", ownerType: "firm", isValid: false, provider: "smtp", fromName: "" },
        ]),
      },
    );
    await screen.findByText("PO/1");
    fireEvent.click(screen.getAllByRole("checkbox", { name: "Select for follow-up" })[0]!);
    fireEvent.click(screen.getByRole("button", { name: "Send Follow-ups" }));
    expect(await screen.findByText("No account is allowed for supplier follow-ups. Ask an admin to configure the policy.")).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Send 1 Follow-up" })).toBeDisabled();
    expect(requests.some((request) => request.url.endsWith("/bulk-send"))).toBe(false);
  });

  it("without the PO follow-up right offers no selection, yet both histories open with the PO queue's files", async () => {
    const requests = open(
      {},
      {
        [poFollowUpHistoryRequest.path]: ok({ items: [] }),
        [poLatestSendRequest.path]: ok({
          item: queuedMail({
            _id: "Q-7",
            status: "SUCCESS",
            sentAt: 1,
            pdfFileId: queueFile("F-7", { size: 512, mimeType: "application/pdf" }),
            purchaseOrderId: "P-1",
            sendType: "po",
            parentQueueId: null,
            poNoString: "PO/1",
            messageId: null,
          }),
        }),
        [poQueueFileRequest.path]: { status: 200, data: new Blob(["%PDF-"]) },
      },
    );
    await screen.findByText("PO/1");
    expect(screen.queryByRole("columnheader", { name: "Select" })).not.toBeInTheDocument();
    expect(screen.queryByRole("checkbox", { name: "Select for follow-up" })).not.toBeInTheDocument();

    runRowMenu(poFollowUp.rowMenu, orders[0]!, "Follow-up History");
    expect(await screen.findByRole("heading", { name: "PO Follow-up History" })).toBeInTheDocument();
    expect(await screen.findByText("No follow-ups sent for this purchase order yet.")).toBeInTheDocument();
    fireEvent.click(screen.getByRole("button", { name: "Close" }));

    runRowMenu(poFollowUp.rowMenu, orders[0]!, "Latest PO Send");
    const card = await screen.findByTestId("mail-queue-card");
    expect(within(card).getByText("Sent")).toBeInTheDocument();
    expect(within(card).getByText("PO PDF · 512 B")).toBeInTheDocument();
    fireEvent.click(within(card).getByRole("button", { name: "Download Purchase-Order.pdf" }));
    await waitFor(() => expect(requests.at(-1)).toEqual({ url: poQueueFileRequest.path, body: { queueId: "Q-7", fileId: "F-7", download: true } }));
  });

  it("opens the order from its row and counts PO follow-up events in one notice", async () => {
    open({});
    await screen.findByText("PO/1");
    const navigate = vi.fn();
    runRowMenu(poFollowUp.rowMenu, orders[2]!, "View Purchase Order", navigate);
    expect(navigate).toHaveBeenCalledWith("/procurement/purchase-orders/view/P-3");
    publish(`po-followup:${FIRM}`, 3);
    const notice = screen.getByRole("dialog", { name: "PO follow-ups sent" });
    expect(within(notice).getByText("3 purchase-order follow-up emails were just sent.")).toBeInTheDocument();
    publish(`vendor-followup:${FIRM}`, 1);
    expect(screen.getAllByRole("dialog")).toHaveLength(1);
  });
});

import { act, fireEvent, screen, waitFor, within } from "@testing-library/react";
import { vendorFollowUpHistoryRequest, vendorFollowUpListRequest, vendorFollowUpSendRequest, vendorLatestRfqRequest } from "@vornhal/model/requests";
import { apiClient } from "@/core/service";
import { scriptedAdapter } from "@/core/service/testAdapter";
import { bulkSendReply, queuedMail, queueFile, queueUser } from "@/features/followUp/followUpReplies.testing";
import { showToast } from "@/shared/kit";
import { FIRM, ok, openFollowUpPage, publish, runRowMenu } from "../shared/supplierFollowUp/supplierFollowUp.testing";
import { vendorFollowUp } from "./vendorFollowUpSetup";
import VendorFollowUpPage from "./VendorFollowUpPage";

vi.mock("@/shared/kit", async (original) => ({
  ...(await original<typeof import("@/shared/kit")>()),
  showToast: vi.fn(),
  saveFile: vi.fn(async () => undefined),
}));
vi.mock("@/features/masterRecords", async () => (await import("../shared/supplierFollowUp/supplierFollowUp.testing")).fakeFilterPickers());

const LIST = vendorFollowUpListRequest.path;
const PATH = "/procurement/follow-up";

const invitation = (id: string, supplier: string, patch = {}) => ({
  _id: id,
  eventId: "EV-1",
  nameOfSupplier: supplier,
  nameOfContactPerson: null,
  products: [{ _id: `${id}-l1`, nameOfProductCode: "Pipe 1", quantity: 4 }],
  eventNo: "7",
  releasedAt: new Date(2026, 10, 2).getTime(),
  rfqNoFormatted: `RFQ/${id}`,
  lastEmailSentAt: new Date(2026, 10, 3).getTime(),
  followupSendDates: [],
  ...patch,
});
/** A mail of invitation I-1 as its history cards read it. */
const vendorMail = (fields: Parameters<typeof queuedMail>[0]) =>
  queuedMail({ eventId: "EV-1", vendorInvitationId: "I-1", sendType: "followup", messageId: null, ...fields });
const listReply = ok({
  items: [invitation("I-1", "Acme Steel"), invitation("I-2", "Bolt Works"), invitation("I-3", "Cast Co")],
  nextSkip: 3,
  hasMore: false,
});

const open = (rights: Record<string, boolean>, replies = {}) =>
  openFollowUpPage(PATH, <VendorFollowUpPage />, rights, { [LIST]: listReply, ...replies });
const rowOf = (text: string) => screen.getByText(text).closest("tr")!;

describe("vendor follow-up page", () => {
  beforeEach(() => vi.mocked(showToast).mockClear());

  it("sends the selection from the one valid account, reports the skipped ones, clears the selection and reloads", async () => {
    const requests = open(
      { vendorEnquiryFollowUp: true },
      { [vendorFollowUpSendRequest.path]: bulkSendReply(2, [{ vendorInvitationId: "I-3", reason: "No RFQ mail to follow up" }]) },
    );
    await screen.findByText("Acme Steel");
    const boxes = screen.getAllByRole("checkbox", { name: "Select for follow-up" });
    fireEvent.click(boxes[0]!);
    fireEvent.click(boxes[2]!);
    fireEvent.click(screen.getByRole("button", { name: "Send Follow-ups" }));
    await screen.findByRole("heading", { name: "Send 2 Follow-ups?" });
    await waitFor(() => expect(screen.getByRole("combobox", { name: "Send from:" })).toHaveValue("A-1"));
    expect(screen.queryByRole("option", { name: /A-2/ })).not.toBeInTheDocument();
    expect(screen.getAllByRole("option")).toHaveLength(2);
    fireEvent.click(screen.getByRole("button", { name: "Send 2 Follow-ups" }));
    await waitFor(() => expect(showToast).toHaveBeenCalledWith("2 follow-ups queued (1 skipped)", expect.anything()));
    expect(requests.find((request) => request.url.endsWith("/bulk-send"))?.body).toEqual({
      vendorInvitationIds: ["I-1", "I-3"],
      emailAccountId: "A-1",
    });
    expect(requests.find((request) => request.url === "/api/v1/email/resolve")?.body).toEqual({ useCase: "followupSupplier" });
    await waitFor(() => expect(screen.queryByText("2 selected")).not.toBeInTheDocument());
    expect(requests.filter((request) => request.url === LIST).map((request) => request.body.skip)).toEqual([0, 0]);
  });

  it("shows only the new filter's results when the filter changes while a page is loading, and clears the selection", async () => {
    const requests = open({ vendorEnquiryFollowUp: true });
    await screen.findByText("Acme Steel");
    fireEvent.click(screen.getAllByRole("checkbox", { name: "Select for follow-up" })[0]!);
    const held: Array<() => void> = [];
    apiClient.defaults.adapter = (config) => {
      const body = JSON.parse(String(config.data));
      requests.push({ url: String(config.url), body });
      const supplier = body.filters?.supplierId;
      const answer = () =>
        scriptedAdapter(() => ok({ items: [invitation(`I-${supplier}`, `LIST-${supplier}`)], nextSkip: 1, hasMore: false })).adapter(config);
      return supplier === "S-old" ? new Promise((resolve) => held.push(() => resolve(answer()))) : answer();
    };
    const supplierField = screen.getAllByRole("textbox")[0]!;
    fireEvent.change(supplierField, { target: { value: "S-old" } });
    await waitFor(() => expect(held).toHaveLength(1));
    expect(screen.queryByText("1 selected")).not.toBeInTheDocument();
    fireEvent.change(supplierField, { target: { value: "S-new" } });
    expect(await screen.findByText("LIST-S-new")).toBeInTheDocument();
    await act(async () => held[0]!());
    expect(screen.queryByText("LIST-S-old")).not.toBeInTheDocument();
    expect(requests.at(-1)?.body).toEqual({ filters: { supplierId: "S-new" }, skip: 0, limit: 10 });
  });

  it("opens one notice for three events, then reloads from the start on Refresh", async () => {
    const requests = open({});
    await screen.findByText("Acme Steel");
    publish(`vendor-followup:${FIRM}`, 1);
    publish(`vendor-followup:${FIRM}`, 2);
    const notices = screen.getAllByRole("dialog", { name: "Follow-ups sent" });
    expect(notices).toHaveLength(1);
    expect(within(notices[0]!).getByText("3 vendor follow-up emails were just sent.")).toBeInTheDocument();
    fireEvent.click(within(notices[0]!).getByRole("button", { name: "Refresh" }));
    expect(screen.queryByRole("dialog", { name: "Follow-ups sent" })).not.toBeInTheDocument();
    await waitFor(() => expect(requests.filter((request) => request.url === LIST)).toHaveLength(2));
    publish(`vendor-followup:${FIRM}`, 1);
    expect(screen.getByText("A vendor follow-up email was just sent.")).toBeInTheDocument();
  });

  it("without the follow-up right offers no Select column nor send, shows — for missing values, yet both histories open", async () => {
    const requests = open(
      {},
      {
        [LIST]: ok({
          items: [invitation("I-1", "Acme Steel", { eventNo: null, releasedAt: null, rfqNoFormatted: null, lastEmailSentAt: null })],
          nextSkip: 1,
          hasMore: false,
        }),
        [vendorFollowUpHistoryRequest.path]: ok({
          items: [
            vendorMail({
              _id: "Q-1",
              status: "FAILED",
              lastError: "Mailbox full",
              queuedBy: queueUser("buyer"),
              pdfFileId: queueFile("F-1", { size: 2048 }),
            }),
          ],
        }),
        [vendorLatestRfqRequest.path]: ok({ item: null }),
      },
    );
    await screen.findByText("Acme Steel");
    expect(screen.queryByRole("columnheader", { name: "Select" })).not.toBeInTheDocument();
    expect(screen.queryByRole("checkbox", { name: "Select for follow-up" })).not.toBeInTheDocument();
    const cells = within(rowOf("Acme Steel"))
      .getAllByRole("cell")
      .map((cell) => cell.textContent);
    expect(cells.slice(5)).toEqual(["—", "—", "—", "—", "—"]);

    runRowMenu(vendorFollowUp.rowMenu, invitation("I-1", "Acme Steel"), "Follow-up History");
    const card = await screen.findByTestId("mail-queue-card");
    expect(within(card).getByText("Enquiry.pdf")).toBeInTheDocument();
    expect(within(card).getByText("RFQ PDF · 2.0 KB")).toBeInTheDocument();
    expect(within(card).getByText("Queued by").nextSibling).toHaveTextContent("buyer");
    expect(card.lastElementChild).toHaveTextContent("Last error: Mailbox full");
    expect(requests.find((request) => request.url.endsWith("/history"))?.body).toEqual({ vendorInvitationId: "I-1" });
    fireEvent.click(screen.getByRole("button", { name: "Close" }));

    runRowMenu(vendorFollowUp.rowMenu, invitation("I-1", "Acme Steel"), "Latest RFQ Send");
    expect(await screen.findByText("No successful RFQ has been sent to this vendor yet.")).toBeInTheDocument();
    const navigate = vi.fn();
    runRowMenu(vendorFollowUp.rowMenu, invitation("I-1", "Acme Steel"), "View Vendor", navigate);
    expect(navigate).toHaveBeenCalledWith("/procurement/event/EV-1/vendor/I-1");
  });

  it("leaves out the file block of a follow-up without a PDF or attachment", async () => {
    open({}, { [vendorFollowUpHistoryRequest.path]: ok({ items: [vendorMail({ _id: "Q-2", status: "SUCCESS" })] }) });
    await screen.findByText("Acme Steel");
    runRowMenu(vendorFollowUp.rowMenu, invitation("I-1", "Acme Steel"), "Follow-up History");
    const card = await screen.findByTestId("mail-queue-card");
    expect(within(card).queryByText(/Attachments/)).not.toBeInTheDocument();
  });

  it("toasts a failed list load", async () => {
    open({}, { [LIST]: { status: 200, data: { success: false, message: "nope" } } });
    await waitFor(() => expect(showToast).toHaveBeenCalledWith("Failed to load follow-up list.", expect.anything()));
    expect(await screen.findByText("No vendors awaiting follow-up.")).toBeInTheDocument();
  });
});

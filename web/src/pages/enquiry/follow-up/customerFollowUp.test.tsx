import { act, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { Route, Routes } from "react-router-dom";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { apiClient } from "@/core/service";
import { serveByPath, type PathReply } from "@/core/service/serveByPath.testing";
import { scriptedAdapter } from "@/core/service/testAdapter";
import { setCurrentUser, wsClient } from "@/core/session";
import { saveFile, showToast } from "@/shared/kit";
import { plainFileName, queueFileSize, queuedMessage } from "@/features/followUp";
import { bulkSendReply, queuedMail, queueUser } from "@/features/followUp/followUpReplies.testing";
import CustomerFollowUpPage from "./CustomerFollowUpPage";
import { FollowUpHistoryModal } from "./FollowUpHistoryModal";
import { quotationQueueFiles } from "./queueFiles";

vi.mock("@/shared/kit", async (original) => ({
  ...(await original<typeof import("@/shared/kit")>()),
  showToast: vi.fn(),
  saveFile: vi.fn(async () => undefined),
}));
vi.mock("@/features/masterRecords", async () => (await import("../shared/form/enquiryPages.testing")).fakeMasterRecordsModule());
vi.mock("@/shared/pickers", async (original) => (await import("../shared/form/enquiryPages.testing")).fakePickersModule(original));

const LIST = "/api/v1/records/followup/list";
const firmId = "65a1c0de0000000000000001";
const ok = (data: unknown) => ({ status: 200, data: { success: true, data } });

const row = (id: string, enquiryNo: string, base?: number) => ({
  _id: id,
  enquiryNo,
  products: [],
  quotationNo: base === undefined ? undefined : { base, revision: 0 },
  revisionLabel: "",
  offerlogs: [{ offerSendDate: 1793860200000 }],
  followupSendDates: [],
});

function openPage(rights: Record<string, boolean>, replies: Record<string, PathReply> = {}) {
  setCurrentUser({ _id: "u1", username: "user", firmId, permissions: { enquiry: { view: true, ...rights } } });
  const requests = serveByPath({
    [LIST]: ok({ items: [row("E-1", "1001", 101), row("E-2", "1002", 0), row("E-3", "1003")], nextSkip: 3, hasMore: false }),
    "/api/v1/email/resolve": ok([
      { _id: "A-1", emailAddress: "quotes@firm.example", fromName: "Sales", ownerType: "firm", isValid: true, provider: "smtp" },
    ]),
    ...replies,
  });
  renderWithModalStack(
    "/enquiry/follow-up",
    <Routes>
      <Route path="/enquiry/follow-up" element={<CustomerFollowUpPage />} />
    </Routes>,
  );
  return requests;
}

const listRequests = (requests: ReturnType<typeof serveByPath>) => requests.filter((request) => request.url === LIST);
const publish = (count: number) =>
  act(() => {
    for (let index = 0; index < count; index += 1)
      wsClient.handleMessage({ type: "pub-sub", event: `enquiry-followup:${firmId}`, payload: { enquiryId: "E-1" } });
  });

describe("customer follow-up page", () => {
  beforeEach(() => vi.mocked(showToast).mockClear());

  it("shows the offer number only when the base is above 0, and no Select column without a follow-up or offer right", async () => {
    openPage({ sendFollowUp: false, sendOffer: false });
    const first = await screen.findByText("1001");
    expect(within(first.closest("tr")!).getByText("101")).toBeInTheDocument();
    for (const enquiryNo of ["1002", "1003"]) expect(within(screen.getByText(enquiryNo).closest("tr")!).getAllByText("—").length).toBeGreaterThan(0);
    expect(screen.queryByRole("columnheader", { name: "Select" })).not.toBeInTheDocument();
    expect(screen.queryByRole("checkbox", { name: "Select for follow-up" })).not.toBeInTheDocument();
  });

  it("sends follow-ups for the selection from the one allowed account, toasts the counts and reloads from the start", async () => {
    const requests = openPage(
      { sendFollowUp: true },
      { "/api/v1/records/followup/bulk-send": bulkSendReply(2, [{ enquiryId: "E-3", reason: "No recipient" }]) },
    );
    await screen.findByText("1001");
    const boxes = screen.getAllByRole("checkbox", { name: "Select for follow-up" });
    fireEvent.click(boxes[0]!);
    fireEvent.click(boxes[2]!);
    expect(screen.getByText("2 selected")).toBeInTheDocument();
    fireEvent.click(screen.getByRole("button", { name: "Send Follow-ups" }));
    await screen.findByRole("heading", { name: "Send 2 Follow-ups?" });
    await waitFor(() => expect(screen.getByRole("combobox", { name: "Send from:" })).toHaveValue("A-1"));
    expect(screen.getByRole("option", { name: "[firm] Sales · quotes@firm.example" })).toBeInTheDocument();
    fireEvent.click(screen.getByRole("button", { name: "Send 2 Follow-ups" }));
    await waitFor(() => expect(showToast).toHaveBeenCalledWith("2 follow-ups queued (1 skipped)", expect.anything()));
    expect(requests.find((request) => request.url.endsWith("/bulk-send"))?.body).toEqual({ enquiryIds: ["E-1", "E-3"], emailAccountId: "A-1" });
    await waitFor(() => expect(screen.queryByText("2 selected")).not.toBeInTheDocument());
    expect(listRequests(requests).at(-1)?.body).toMatchObject({ skip: 0, limit: 10 });
    expect(listRequests(requests)).toHaveLength(2);
  });

  it.each([
    [1, 0, "1 follow-up queued"],
    [0, 2, "0 follow-ups queued (2 skipped)"],
    [3, 0, "3 follow-ups queued"],
  ])("words %i queued with %i skipped as %s", (queued, skipped, text) => expect(queuedMessage(queued, skipped)).toBe(text));

  it("clears the selection and reloads from the start when a filter changes", async () => {
    const requests = openPage({ sendOffer: true });
    await screen.findByText("1001");
    fireEvent.click(screen.getAllByRole("checkbox", { name: "Select for follow-up" })[0]!);
    fireEvent.change(screen.getAllByRole("textbox")[0]!, { target: { value: "C-1" } });
    await waitFor(() => expect(listRequests(requests).at(-1)?.body).toEqual({ filters: { idOfCustomer: "C-1" }, skip: 0, limit: 10 }));
    expect(screen.queryByText("1 selected")).not.toBeInTheDocument();
  });

  it("drops the reply of an older load once a newer one started", async () => {
    openPage({});
    await screen.findByText("1001");
    const held: Array<() => void> = [];
    apiClient.defaults.adapter = (config) => {
      const customer = JSON.parse(String(config.data)).filters?.idOfCustomer;
      const reply = ok({ items: [row(`E-${customer}`, `LIST-${customer}`)], nextSkip: 1, hasMore: false });
      const answer = () => scriptedAdapter(() => reply).adapter(config);
      return customer === "old" ? new Promise((resolve) => held.push(() => resolve(answer()))) : answer();
    };
    const customerField = screen.getAllByRole("textbox")[0]!;
    fireEvent.change(customerField, { target: { value: "old" } });
    await waitFor(() => expect(held).toHaveLength(1));
    fireEvent.change(customerField, { target: { value: "new" } });
    expect(await screen.findByText("LIST-new")).toBeInTheDocument();
    await act(async () => held[0]!());
    expect(screen.queryByText("LIST-old")).not.toBeInTheDocument();
  });

  it("opens one notice for quick events and a new one after Dismiss", async () => {
    openPage({});
    await screen.findByText("1001");
    publish(2);
    const notice = screen.getByRole("dialog", { name: "Follow-ups sent" });
    expect(within(notice).getByText("2 customer follow-up emails were just sent.")).toBeInTheDocument();
    expect(screen.getAllByRole("dialog", { name: "Follow-ups sent" })).toHaveLength(1);
    fireEvent.click(within(notice).getByRole("button", { name: "Dismiss" }));
    expect(screen.queryByRole("dialog", { name: "Follow-ups sent" })).not.toBeInTheDocument();
    publish(1);
    expect(screen.getByText("A customer follow-up email was just sent.")).toBeInTheDocument();
  });
});

describe("follow-up history and queue files", () => {
  it("shows a failure on the third attempt with its error", async () => {
    serveByPath({
      "/api/v1/records/followup/history": ok({
        items: [
          queuedMail({
            _id: "Q-1",
            status: "FAILED",
            currentAttempt: 3,
            lastError: "SMTP timeout",
            emailAccountId: { _id: "A-1", emailAddress: "quotes@firm.example" },
            to: ["a@b.example"],
            queuedBy: queueUser("admin"),
            enquiryId: "E-1",
            sendType: "followup",
          }),
        ],
      }),
    });
    render(<FollowUpHistoryModal enquiryId="E-1" onClose={() => undefined} />);
    expect(await screen.findByText("Failed")).toBeInTheDocument();
    expect(screen.getByText("Attempt #3")).toBeInTheDocument();
    expect(screen.getByText("Last error: SMTP timeout")).toBeInTheDocument();
    expect(screen.getByText("via quotes@firm.example")).toBeInTheDocument();
  });

  it("saves a download under its name without folder parts", async () => {
    const requests = serveByPath({ "/api/v1/records/quotation-queue/download-file": { status: 200, data: new Blob(["%PDF-"]) } });
    await quotationQueueFiles.download({ queueId: "Q-1", fileId: "F-1", filename: "../../q.pdf", mimeType: "application/pdf" });
    expect(saveFile).toHaveBeenCalledWith(expect.anything(), "q.pdf", "application/pdf");
    expect(requests[0]?.body).toEqual({ queueId: "Q-1", fileId: "F-1", download: true });
  });

  it.each([
    [undefined, "—"],
    [512, "512 B"],
    [1536, "1.5 KB"],
    [5 * 1024 * 1024 + 1024 * 10, "5.01 MB"],
  ])("gives a size of %s bytes as %s", (bytes, text) => expect(queueFileSize(bytes)).toBe(text));

  it.each([
    ["../../q.pdf", "q.pdf"],
    ["C:\\Users\\a\\offer.pdf", "offer.pdf"],
    ["..", "file"],
    ["", "file"],
  ])("names a saved file %s as %s", (name, saved) => expect(plainFileName(name, "file")).toBe(saved));
});

import { fireEvent, screen, waitFor, within } from "@testing-library/react";
import type { EnquiryRead } from "@vornhal/model";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { serveByPath, type PathReply } from "@/core/service/serveByPath.testing";
import { currentUserStore, setCurrentUser } from "@/core/session";
import { showToast } from "@/shared/kit";
import { OfferSend } from "./index";
import { decodeSubjectHeader } from "./subjectHeader";

const viewer = vi.hoisted(() => ({ open: vi.fn() }));
vi.mock("@/features/fileViewer", () => ({ fileViewer: { getState: () => viewer } }));
vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));

const ID = "65a1c0de0000000000000e01";
const ACCOUNT = "65a1c0de0000000000005e01";
const ok = (data: unknown = null, message = "") => ({ status: 200, data: { success: true, message, data } });

const enquiry = (changes: Partial<EnquiryRead> = {}): EnquiryRead => ({
  _id: ID,
  idOfCustomer: "65a1c0de000000000000000e",
  nameOfCustomer: "Acme",
  enquiryNo: "1001",
  cpDetails: { _id: "65a1c0de0000000000000016", salutation: "Mr.", firstName: "Vikram", lastName: "Joshi", email: "vikram@acme.example" },
  customerDetails: { _id: "65a1c0de000000000000000e", customerName: "Acme", defaultQuotationTerms: "Net 30" },
  products: [
    { nameOfProductHead: "Cable", discountInPercentage: 0 },
    { nameOfProductHead: "Gland", discountInPercentage: 0 },
  ] as EnquiryRead["products"],
  ...changes,
});

const recipients = (changes: Record<string, unknown> = {}) =>
  ok({ mode: "customer", fixedEmail: "", ccList: [], bccList: [], emailSubjectFixedText: "", ...changes });
const accounts = ok([{ _id: ACCOUNT, emailAddress: "quotes@firm.example", ownerType: "firm", isValid: true, provider: "smtp", fromName: "" }]);

function open(props: { enquiry?: EnquiryRead; rights?: Record<string, boolean>; replies?: Record<string, PathReply> } = {}) {
  setCurrentUser({ _id: "u1", username: "user", permissions: { enquiry: props.rights ?? { createOffer: true, sendOffer: true, edit: true } } });
  const requests = serveByPath({
    "/api/v1/records/quotation-personalisation/recipient-info": recipients(),
    "/api/v1/users/personal-settings/quotation-columns/get": ok({ quotationColumnDefaults: null }),
    "/api/v1/email/resolve": accounts,
    "/api/v1/records/enquiry/generate-quotation-preview": {
      status: 200,
      headers: { "x-email-subject": "Quotation%20for%20Cable" },
      data: new Blob(["%PDF-1.4"]),
    },
    "/api/v1/records/enquiry/save-quotation-terms-draft": ok(null, "Quotation draft saved."),
    "/api/v1/records/quotation-queue/approve-and-send": ok({ quotationNo: "QT/0001" }, "Quotation queued for delivery."),
    ...props.replies,
  });
  const onClose = vi.fn();
  renderWithModalStack(`/enquiry/view/${ID}`, <OfferSend id={ID} Enquiry={props.enquiry ?? enquiry()} onClose={onClose} />);
  return { requests, onClose, paths: () => requests.map((request) => request.url) };
}

const openColumns = async () => {
  fireEvent.click(screen.getByRole("button", { name: "PDF columns" }));
  return within(await screen.findByRole("menu", { name: "PDF columns" }));
};
const checked = (menu: ReturnType<typeof within>, label: string) => menu.getByRole("menuitemcheckbox", { name: label }).getAttribute("aria-checked");

async function previewAndReachSendStep() {
  fireEvent.click(screen.getByRole("button", { name: "View Quotation PDF" }));
  await screen.findByRole("heading", { name: "Send Quotation" });
}

beforeEach(() => {
  viewer.open.mockClear();
  vi.mocked(showToast).mockClear();
});
afterEach(() => currentUserStore.getState().clearUser());

describe("step one", () => {
  it("opens with the automatic subject, the customer's terms and no discount columns when no line is discounted", async () => {
    open();
    expect(screen.getByRole("heading", { name: "Generate Quotation" })).toBeInTheDocument();
    expect(screen.getByPlaceholderText("Proposal for supply of …")).toHaveValue("Proposal for supply of Cable and Gland");
    expect(screen.getByText("(auto-generated)")).toBeInTheDocument();
    expect(await screen.findByText("Net 30")).toBeInTheDocument();
    const menu = await openColumns();
    expect([checked(menu, "Discount %"), checked(menu, "Discounted Price"), checked(menu, "Unit Price")]).toEqual(["false", "false", "true"]);
  });

  it("switches the grand total row off and disables it once neither total nor amount shows a discounted price", async () => {
    const discounted = enquiry({
      products: [{ nameOfProductHead: "Cable", discountInPercentage: 5 }] as EnquiryRead["products"],
      quotationDraft: { subject: "Saved subject", terms: "Saved terms", columnConfig: { showGrandTotal: true, amount: false } },
    });
    open({ enquiry: discounted });
    expect(screen.getAllByText("(using saved draft)")).toHaveLength(2);
    let menu = await openColumns();
    expect(checked(menu, "Discount %")).toBe("true");
    expect(checked(menu, "Grand Total Row")).toBe("true");
    fireEvent.click(menu.getByRole("menuitemcheckbox", { name: "Total" }));
    await waitFor(() => expect(checked(menu, "Grand Total Row")).toBe("false"));
    menu = within(screen.getByRole("menu", { name: "PDF columns" }));
    expect(menu.getByRole("menuitemcheckbox", { name: "Grand Total Row" })).toHaveAttribute("aria-disabled", "true");
  });

  it("locks subject and terms of a queued enquiry and offers no draft save", async () => {
    open({ enquiry: enquiry({ isQueued: true }) });
    expect(screen.getByText("This enquiry is queued — subject and terms are locked. Unqueue first to edit.")).toBeInTheDocument();
    const subject = screen.getByPlaceholderText("Proposal for supply of …");
    expect(subject).toHaveAttribute("readonly");
    expect(screen.getByRole("button", { name: "PDF columns" })).toBeDisabled();
    fireEvent.change(subject, { target: { value: "Other" } });
    expect(screen.queryByRole("button", { name: "Save Draft" })).toBeNull();
  });

  it("saves a changed draft, after which the saved values are the current ones", async () => {
    const { requests } = open();
    fireEvent.change(screen.getByPlaceholderText("Proposal for supply of …"), { target: { value: "  Cable offer " } });
    fireEvent.click(screen.getByRole("button", { name: "Save Draft" }));
    await waitFor(() => expect(showToast).toHaveBeenCalledWith("Quotation draft saved.", { variant: "success" }));
    const save = requests.find((request) => request.url.endsWith("save-quotation-terms-draft"))!;
    expect(save.body).toMatchObject({ _id: ID, subject: "Cable offer", terms: "<p>Net 30</p>", columnConfig: { discount: false, tax: false } });
    expect(screen.queryByRole("button", { name: "Save Draft" })).toBeNull();
    expect(screen.getAllByText("(using saved draft)")).toHaveLength(2);
  });
});

describe("preview", () => {
  it("lets a user with only the create right preview, showing neither send nor queue", async () => {
    const { paths } = open({ rights: { createOffer: true } });
    await previewAndReachSendStep();
    expect(viewer.open).toHaveBeenCalledWith(expect.objectContaining({ type: "blob", mimeType: "application/pdf" }));
    expect(screen.getByPlaceholderText("Email subject line…")).toHaveValue("Quotation for Cable");
    expect(screen.queryByRole("button", { name: "Send Immediately" })).toBeNull();
    expect(screen.queryByRole("button", { name: "Queue for Approval" })).toBeNull();
    expect(paths()).not.toContain("/api/v1/email/resolve");
  });

  it("reports a failed preview and stays on step one", async () => {
    open({ replies: { "/api/v1/records/enquiry/generate-quotation-preview": { status: 500, data: new Blob(["oops"]) } } });
    fireEvent.click(screen.getByRole("button", { name: "View Quotation PDF" }));
    await waitFor(() =>
      expect(showToast).toHaveBeenCalledWith("Failed to generate PDF. Please try again later or contact the server administrator.", {
        variant: "danger",
      }),
    );
    expect(screen.getByRole("heading", { name: "Generate Quotation" })).toBeInTheDocument();
  });

  it.each([
    ["Offer%20%E2%82%B9%2050", "Offer ₹ 50"],
    ["100% sure", "100% sure"],
    ["%E0%A4%A", "%E0%A4%A"],
  ])("decodes the subject header %j as %j", (header, subject) => expect(decodeSubjectHeader(header)).toBe(subject));
});

describe("sending", () => {
  const sendBody = (requests: ReturnType<typeof open>["requests"]) => requests.find((request) => request.url.endsWith("approve-and-send"))?.body;

  it("sends unchanged draft values with only the approve-and-send request, leaving out what is empty", async () => {
    const { requests, onClose, paths } = open({ enquiry: enquiry({ quotationDraft: { subject: "Saved subject", terms: "" } }) });
    await previewAndReachSendStep();
    await waitFor(() => expect(screen.getByRole("combobox")).toHaveValue(ACCOUNT));
    fireEvent.click(screen.getByRole("button", { name: "Send Immediately" }));
    await waitFor(() => expect(onClose).toHaveBeenCalledWith(true));
    expect(showToast).toHaveBeenCalledWith("Quotation queued for delivery.", { variant: "success" });
    expect(paths().filter((path) => /save-quotation|approve-and-send/.test(path))).toEqual(["/api/v1/records/quotation-queue/approve-and-send"]);
    expect(sendBody(requests)).toEqual({
      enquiryId: ID,
      emailAccountId: ACCOUNT,
      overrideSubject: "Saved subject",
      overrideEmailSubject: "Quotation for Cable",
      overrideColumnConfig: {
        srNo: true,
        qty: true,
        unitPrice: true,
        discount: false,
        rate: false,
        amount: false,
        tax: false,
        total: true,
        showGrandTotal: false,
      },
    });
  });

  it("approves a queued quotation as such, so a second approval of it is refused by the service", async () => {
    const { requests } = open({ enquiry: enquiry({ isQueued: true }) });
    await previewAndReachSendStep();
    await waitFor(() => expect(screen.getByRole("combobox")).toHaveValue(ACCOUNT));
    fireEvent.click(screen.getByRole("button", { name: "Send Immediately" }));
    await waitFor(() => expect(sendBody(requests)).toMatchObject({ approveQueued: true }));
  });

  it("queues with the subject, terms and columns chosen by a preparer who may not edit the enquiry", async () => {
    const { requests, onClose, paths } = open({
      rights: { createOffer: true, queueOffer: true },
      replies: { "/api/v1/records/enquiry/queue": ok(null, "Quotation queued for approval.") },
    });
    fireEvent.change(screen.getByPlaceholderText("Proposal for supply of …"), { target: { value: "Cables for the plant" } });
    const columns = await openColumns();
    fireEvent.click(columns.getByRole("menuitemcheckbox", { name: "Tax" }));
    fireEvent.keyDown(screen.getByRole("menu", { name: "PDF columns" }), { key: "Escape" });
    await waitFor(() => expect(screen.queryByRole("menu", { name: "PDF columns" })).toBeNull());
    await previewAndReachSendStep();
    fireEvent.click(screen.getByRole("button", { name: "Queue for Approval" }));
    await waitFor(() => expect(onClose).toHaveBeenCalledWith(true));
    expect(paths()).not.toContain("/api/v1/records/enquiry/save-quotation-terms-draft");
    expect(requests.find((request) => request.url.endsWith("/enquiry/queue"))?.body).toEqual({
      _id: ID,
      subject: "Cables for the plant",
      terms: "<p>Net 30</p>",
      columnConfig: expect.objectContaining({ tax: true }),
    });
  });

  it("saves a changed draft before sending, and sends the recipient choice only in hybrid mode", async () => {
    const { requests, paths } = open({
      replies: { "/api/v1/records/quotation-personalisation/recipient-info": recipients({ mode: "hybrid", fixedEmail: "rfq@acme.example" }) },
    });
    fireEvent.change(screen.getByPlaceholderText("Proposal for supply of …"), { target: { value: "Changed" } });
    await previewAndReachSendStep();
    fireEvent.click(await screen.findByRole("radio", { name: /Fixed mailbox/ }));
    await waitFor(() => expect(screen.getByRole("combobox")).toHaveValue(ACCOUNT));
    fireEvent.click(screen.getByRole("button", { name: "Send Immediately" }));
    await waitFor(() => expect(sendBody(requests)).toBeDefined());
    expect(paths().filter((path) => /save-quotation|approve-and-send/.test(path))).toEqual([
      "/api/v1/records/enquiry/save-quotation-terms-draft",
      "/api/v1/records/quotation-queue/approve-and-send",
    ]);
    expect(sendBody(requests)).toMatchObject({ overrideSubject: "Changed", overrideTerms: "<p>Net 30</p>", preferredRecipientType: "fixed" });
  });

  it("sends a changed subject without a draft save for a sender who may not edit the enquiry", async () => {
    const { requests, paths } = open({ rights: { createOffer: true, sendOffer: true } });
    fireEvent.change(screen.getByPlaceholderText("Proposal for supply of …"), { target: { value: "Changed" } });
    expect(screen.queryByRole("button", { name: "Save Draft" })).toBeNull();
    await previewAndReachSendStep();
    await waitFor(() => expect(screen.getByRole("combobox")).toHaveValue(ACCOUNT));
    fireEvent.click(screen.getByRole("button", { name: "Send Immediately" }));
    await waitFor(() => expect(sendBody(requests)).toMatchObject({ overrideSubject: "Changed" }));
    expect(paths()).not.toContain("/api/v1/records/enquiry/save-quotation-terms-draft");
  });

  it("fills the firm's fixed mail subject, leaving the quotation number empty and unknown names as written", async () => {
    open({
      rights: { createOffer: true, queueOffer: true },
      replies: {
        "/api/v1/records/quotation-personalisation/recipient-info": recipients({ emailSubjectFixedText: "{customerName}/{offerNo}/{x}" }),
        "/api/v1/records/enquiry/generate-quotation-preview": { status: 200, data: new Blob(["%PDF-1.4"]) },
        "/api/v1/records/enquiry/queue": { status: 403, data: { success: false, message: "You do not have permission to do this." } },
      },
    });
    await waitFor(() => expect(screen.queryByText("(auto-generated)")).toBeInTheDocument());
    await previewAndReachSendStep();
    expect(screen.getByPlaceholderText("Email subject line…")).toHaveValue("Acme//{x}");
    expect(screen.queryByRole("button", { name: "Send Immediately" })).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: "Queue for Approval" }));
    await waitFor(() => expect(showToast).toHaveBeenCalledWith("You do not have permission to do this.", { variant: "danger" }));
  });

  it("warns when no account is chosen", async () => {
    open({
      replies: {
        "/api/v1/email/resolve": ok([
          { _id: ACCOUNT, emailAddress: "a@firm.example", ownerType: "firm", isValid: true, provider: "smtp", fromName: "" },
          { _id: "65a1c0de0000000000005e09", emailAddress: "me@firm.example", ownerType: "user", isValid: true, provider: "gmail", fromName: "" },
        ]),
      },
    });
    await previewAndReachSendStep();
    await screen.findByRole("option", { name: "[Personal] me@firm.example" });
    fireEvent.click(screen.getByRole("button", { name: "Send Immediately" }));
    await waitFor(() => expect(showToast).toHaveBeenCalledWith("Pick an email account to send from.", { variant: "warning" }));
  });
});

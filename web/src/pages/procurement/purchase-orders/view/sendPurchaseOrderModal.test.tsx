import { fireEvent, screen, waitFor, within } from "@testing-library/react";
import {
  purchaseOrderApproveAndSendRequest,
  purchaseOrderPreviewRequest,
  purchaseOrderRecipientInfoRequest,
  purchaseOrderTermsDraftSaveRequest,
} from "@vornhal/model/requests";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { serveByPath, type PathReply } from "@/core/service/serveByPath.testing";
import { currentUserStore, setCurrentUser } from "@/core/session";
import { showToast } from "@/shared/kit";
import { SendPurchaseOrderModal } from "./SendPurchaseOrderModal";

const viewer = vi.hoisted(() => ({ open: vi.fn() }));
vi.mock("@/features/fileViewer", () => ({ openInFileViewer: viewer.open }));
vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));

const ID = "65a1c0de0000000000000f01";
const ACCOUNT = "65a1c0de0000000000005e01";
const RECIPIENT_INFO = purchaseOrderRecipientInfoRequest.path;
const SAVE = purchaseOrderTermsDraftSaveRequest.path;
const SEND = purchaseOrderApproveAndSendRequest.path;
const ok = (data: unknown = null) => ({ status: 200, data: { success: true, message: "", data } });

const info = (changes: Record<string, unknown> = {}) =>
  ok({
    mode: "supplierCp",
    fixedEmail: "",
    defaultSubject: "Purchase Order No. 2026-0007",
    defaultTerms: "<p>Net 30</p>",
    ccList: [],
    bccList: [],
    columnConfig: null,
    userColumnDefaults: null,
    firmDefaultColumnConfig: null,
    hasAnyDiscount: false,
    ...changes,
  });

function open(replies: Record<string, PathReply> = {}) {
  setCurrentUser({
    _id: "u1",
    username: "buyer",
    permissions: { procurement: { sendPurchaseOrderToSupplier: true }, database: { viewSupplierList: true } },
  });
  const requests = serveByPath({
    "/api/v1/email/resolve": ok([
      { _id: ACCOUNT, emailAddress: "po@firm.example", ownerType: "firm", isValid: true, provider: "smtp", fromName: "" },
    ]),
    [RECIPIENT_INFO]: info(),
    [purchaseOrderPreviewRequest.path]: { status: 200, data: new Blob(["%PDF-1.4"]) },
    [SAVE]: ok(),
    [SEND]: ok({ poNumber: "2026-0007" }),
    ...replies,
  });
  const res = vi.fn();
  renderWithModalStack(
    `/procurement/purchase-orders/view/${ID}`,
    <SendPurchaseOrderModal
      purchaseOrderId={ID}
      poNumber="2026-0007"
      supplierId="65a1c0de0000000000000011"
      supplierName="Deccan Steel"
      supplierCpEmail="ravi@deccan.example"
      res={res}
    />,
  );
  const paths = () => requests.map((request) => request.url).filter((url) => url === SAVE || url === SEND);
  const sendBody = () => requests.find((request) => request.url === SEND)?.body;
  return { requests, res, paths, sendBody };
}

const openColumns = async () => {
  fireEvent.click(await screen.findByRole("button", { name: "PDF columns" }));
  return within(await screen.findByRole("menu", { name: "PDF columns" }));
};
const checked = (menu: ReturnType<typeof within>, label: string) => menu.getByRole("menuitemcheckbox", { name: label }).getAttribute("aria-checked");
const subjectBox = () => screen.findByPlaceholderText("Purchase Order - {poNumber}");

async function reachSendStep() {
  fireEvent.click(await screen.findByRole("button", { name: "View PO PDF" }));
  await screen.findByRole("heading", { name: "Send Purchase Order" });
}

beforeEach(() => {
  viewer.open.mockClear();
  vi.mocked(showToast).mockClear();
});
afterEach(() => currentUserStore.getState().clearUser());

describe("opening", () => {
  it("starts from the order's subject and plain-text terms as paragraphs, escaped", async () => {
    open({ [RECIPIENT_INFO]: info({ defaultTerms: "Delivery in 10 days\na<b & c\nPayment: 30 days" }) });
    expect(screen.getByText("Loading send options...")).toBeInTheDocument();
    expect(await subjectBox()).toHaveValue("Purchase Order No. 2026-0007");
    expect(screen.getByText("PO #2026-0007")).toBeInTheDocument();
    const paragraphs = () => Array.from(document.querySelectorAll("[contenteditable] p"), (paragraph) => paragraph.textContent);
    await waitFor(() => expect(paragraphs()).toEqual(["Delivery in 10 days", "a<b & c", "Payment: 30 days"]));
    expect(screen.queryByRole("button", { name: "Save Draft" })).toBeNull();
  });

  it("toasts a failed load and closes", async () => {
    const { res } = open({ [RECIPIENT_INFO]: { status: 409, data: { success: false, message: "Only a draft purchase order can be sent." } } });
    await waitFor(() => expect(res).toHaveBeenCalledWith(undefined));
    expect(showToast).toHaveBeenCalledWith("Only a draft purchase order can be sent.", { variant: "danger" });
  });
});

describe("columns", () => {
  it("opens without the discount columns when the order has neither its own columns nor a discount", async () => {
    open();
    const menu = await openColumns();
    expect([checked(menu, "Discount %"), checked(menu, "Discounted Price"), checked(menu, "Unit Price"), checked(menu, "Grand Total Row")]).toEqual([
      "false",
      "false",
      "true",
      "true",
    ]);
  });

  it("turns the grand total row off and disables it once total and amount are off while the discount shows", async () => {
    open({ [RECIPIENT_INFO]: info({ columnConfig: { discount: true, amount: true, tax: true, total: true, showGrandTotal: true } }) });
    let menu = await openColumns();
    fireEvent.click(menu.getByRole("menuitemcheckbox", { name: "Total" }));
    await waitFor(() => expect(checked(menu, "Total")).toBe("false"));
    menu = within(screen.getByRole("menu", { name: "PDF columns" }));
    expect(checked(menu, "Grand Total Row")).toBe("true");
    fireEvent.click(menu.getByRole("menuitemcheckbox", { name: "Amount" }));
    await waitFor(() => expect(checked(menu, "Grand Total Row")).toBe("false"));
    menu = within(screen.getByRole("menu", { name: "PDF columns" }));
    expect(menu.getByRole("menuitemcheckbox", { name: "Grand Total Row" })).toHaveAttribute("aria-disabled", "true");
  });
});

describe("draft and preview", () => {
  it("offers Save Draft only after a change and takes the saved values as the new baseline", async () => {
    const { requests } = open();
    fireEvent.change(await subjectBox(), { target: { value: "  Pipes order " } });
    fireEvent.click(screen.getByRole("button", { name: "Save Draft" }));
    await waitFor(() => expect(showToast).toHaveBeenCalledWith("PO draft saved.", { variant: "success" }));
    expect(requests.find((request) => request.url === SAVE)!.body).toMatchObject({
      purchaseOrderId: ID,
      subject: "Pipes order",
      terms: "<p>Net 30</p>",
      columnConfig: { discount: false },
    });
    expect(screen.queryByRole("button", { name: "Save Draft" })).toBeNull();
  });

  it("reports a failed preview and stays on the first step", async () => {
    open({ [purchaseOrderPreviewRequest.path]: { status: 500, data: new Blob(["oops"]) } });
    fireEvent.click(await screen.findByRole("button", { name: "View PO PDF" }));
    await waitFor(() => expect(showToast).toHaveBeenCalledWith("Failed to generate PDF. Please try again later.", { variant: "danger" }));
    expect(screen.getByRole("heading", { name: "Generate Purchase Order" })).toBeInTheDocument();
    expect(viewer.open).not.toHaveBeenCalled();
  });
});

describe("sending", () => {
  it("saves a subject edited after the preview before queueing, and resolves true", async () => {
    const { res, paths, sendBody } = open();
    await reachSendStep();
    const file = viewer.open.mock.calls[0]![0] as File;
    expect([file.type, file.name]).toEqual(["application/pdf", "PO 2026-0007.pdf"]);
    fireEvent.change(screen.getByRole("textbox", { name: "Email Subject:" }), { target: { value: "Changed after preview" } });
    fireEvent.click(screen.getByRole("button", { name: "Send Purchase Order" }));
    await waitFor(() => expect(res).toHaveBeenCalledWith(true));
    expect(paths()).toEqual([SAVE, SEND]);
    expect(sendBody()).toEqual({
      purchaseOrderId: ID,
      emailAccountId: ACCOUNT,
      overrideSubject: "Changed after preview",
      overrideTerms: "<p>Net 30</p>",
    });
    expect(showToast).toHaveBeenCalledWith("PO send queued — supplier will receive it shortly.", { variant: "success" });
  });

  it.each([
    ["fixed", false, undefined],
    ["supplierCp", false, undefined],
    ["hybrid", true, "fixed"],
  ])("in %s mode shows the recipient choice: %s, and sends preferredRecipientType %s", async (mode, choice, sent) => {
    const { sendBody } = open({ [RECIPIENT_INFO]: info({ mode, fixedEmail: "po-inbox@firm.example" }) });
    await reachSendStep();
    expect(screen.queryByText("Send to:") !== null).toBe(choice);
    if (choice) {
      expect(screen.getByText("ravi@deccan.example")).toBeInTheDocument();
      fireEvent.click(screen.getByRole("radio", { name: /Fixed mailbox/ }));
    }
    fireEvent.click(screen.getByRole("button", { name: "Send Purchase Order" }));
    await waitFor(() => expect(sendBody()).toBeDefined());
    expect(sendBody().preferredRecipientType).toBe(sent);
    expect("preferredRecipientType" in sendBody()).toBe(sent !== undefined);
  });

  it("adds addresses for this send through the supplier's recipients editor and sends them", async () => {
    const { sendBody } = open({
      [RECIPIENT_INFO]: info({ bccList: ["books@firm.example"] }),
      "/api/v1/records/supplier-contact-person/view": ok([]),
    });
    await reachSendStep();
    fireEvent.click(screen.getByRole("button", { name: "Recipients" }));
    fireEvent.change(await screen.findByRole("textbox", { name: "Custom email" }), { target: { value: "buyer@deccan.example" } });
    fireEvent.click(screen.getByRole("button", { name: "CC" }));
    fireEvent.click(screen.getByRole("button", { name: "Done (1 added)" }));
    await waitFor(() => expect(screen.getByRole("button", { name: /^Recipients/ })).toHaveTextContent("Recipients+1"));
    expect(screen.getByText("CC: 1 (1 for this send)")).toBeInTheDocument();
    expect(screen.getByText("BCC: 1 (1 firm)")).toBeInTheDocument();
    fireEvent.click(screen.getByRole("button", { name: "Send Purchase Order" }));
    await waitFor(() => expect(sendBody()).toMatchObject({ overrideCc: ["buyer@deccan.example"] }));
    expect(sendBody()).not.toHaveProperty("overrideBcc");
  });

  it("counts who the mail goes out to and names the accounts by owner", async () => {
    open({
      [RECIPIENT_INFO]: info({ ccList: ["audit@firm.example", "store@firm.example"] }),
      "/api/v1/email/resolve": ok([
        { _id: ACCOUNT, emailAddress: "po@firm.example", ownerType: "firm", isValid: true, provider: "smtp", fromName: "" },
        { _id: "65a1c0de0000000000005e09", emailAddress: "me@firm.example", ownerType: "user", isValid: true, provider: "smtp", fromName: "" },
      ]),
    });
    await reachSendStep();
    expect(screen.getByText("CC: 2 (2 firm)")).toBeInTheDocument();
    expect(screen.queryByText(/^BCC:/)).toBeNull();
    expect(screen.getByRole("option", { name: "[Personal] me@firm.example" })).toBeInTheDocument();
    expect(screen.getByRole("combobox")).toHaveValue(ACCOUNT);
  });

  it("treats a reply without the accounts as a failed load", async () => {
    const { res } = open({
      "/api/v1/email/resolve": {
        status: 200,
        data: { success: true, accounts: [{ _id: ACCOUNT, emailAddress: "po@firm.example", ownerType: "firm" }] },
      },
    });
    await waitFor(() => expect(res).toHaveBeenCalledWith(undefined));
    expect(showToast).toHaveBeenCalledWith("Failed to load send config", { variant: "danger" });
  });

  it("without any account disables sending and says where to configure one", async () => {
    open({ "/api/v1/email/resolve": ok([]) });
    await reachSendStep();
    expect(screen.getByText("No email account configured. Configure one in Settings → Firm Customisation → Email Sending.")).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Send Purchase Order" })).toBeDisabled();
    expect(screen.queryByText("Going out to")).toBeNull();
  });

  it("shows the service's refusal and stays open", async () => {
    const { res } = open({ [SEND]: { status: 409, data: { success: false, message: "Only a draft purchase order can be sent." } } });
    await reachSendStep();
    fireEvent.click(screen.getByRole("button", { name: "Send Purchase Order" }));
    await waitFor(() => expect(showToast).toHaveBeenCalledWith("Only a draft purchase order can be sent.", { variant: "danger" }));
    expect(res).not.toHaveBeenCalled();
  });
});

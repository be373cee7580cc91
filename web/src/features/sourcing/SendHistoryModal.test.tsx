import { screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { serveByPath } from "@/core/service/serveByPath.testing";
import { queuedMail } from "@/features/followUp/followUpReplies.testing";
import { showToast } from "@/shared/kit/showToast";
import { SendHistoryModal } from "./SendHistoryModal";

vi.mock("@/shared/kit/showToast", () => ({ showToast: vi.fn() }));

const listPath = "/api/v1/records/quotation-queue/list";
const ackPath = "/api/v1/orders/acknowledgment/history";
const ok = (data: unknown) => ({ status: 200, data: { success: true, data } });
const day = (date: number) => new Date(2026, 11, date, 10).getTime();

/** A mail as the service lists it, every field it sends, blank unless given. */
const mail = (fields: { _id: string } & Record<string, unknown>) => queuedMail({ createdAt: null, ...fields });
const quotation1 = mail({ _id: "q1", enquiryId: "e1", sendType: "quotation", subject: "Quotation 1", sentAt: day(2) });
const mails = {
  all: [quotation1, mail({ _id: "f1", enquiryId: "e1", sendType: "followup", subject: "Follow-up 1", sentAt: day(5) })],
  quotation: [quotation1],
  followup: [],
};
const acknowledgments = {
  stamp: { isIgnored: true, by: { _id: "u1", firstName: "Asha", lastName: "", username: "asha" }, at: new Date(day(4)).toISOString() },
  records: [
    mail({
      _id: "a1",
      status: "FAILED",
      subject: "Order acknowledged",
      createdAt: day(3),
      messageId: null,
      queuedBy: { _id: "u2", firstName: "Ravi", lastName: "K", username: "ravi" },
    }),
  ],
};

const subjects = () =>
  screen.queryAllByText(/^(Quotation 1|Follow-up 1|Order acknowledged|Acknowledgment skipped \(ignored\))$/).map((node) => node.textContent);

function open(props: { enquiryId?: string; orderId?: string }) {
  renderWithModalStack("/enquiry", <SendHistoryModal {...props} res={vi.fn()} />);
}

describe("SendHistoryModal", () => {
  it("merges an order's acknowledgments, the skipped one only under All, newest first", async () => {
    const requests = serveByPath({
      [listPath]: (body: { sendType: keyof typeof mails }) => ok({ items: mails[body.sendType] }),
      [ackPath]: ok(acknowledgments),
    });
    open({ enquiryId: "e1", orderId: "o1" });
    expect(await screen.findByText("Follow-up 1")).toBeInTheDocument();
    expect(subjects()).toEqual(["Follow-up 1", "Acknowledgment skipped (ignored)", "Order acknowledged", "Quotation 1"]);
    expect(screen.getByText("Ignored")).toBeInTheDocument();

    await userEvent.click(screen.getByRole("tab", { name: "Quotation" }));
    await vi.waitFor(() => expect(subjects()).toEqual(["Quotation 1"]));
    await userEvent.click(screen.getByRole("tab", { name: "Follow-up" }));
    expect(await screen.findByText("No follow-ups have been sent yet.")).toBeInTheDocument();
    expect(requests.filter((request) => request.url === ackPath)).toHaveLength(1);
  });

  it("shows only acknowledgments for an order without an enquiry", async () => {
    const requests = serveByPath({ [ackPath]: ok(acknowledgments) });
    open({ orderId: "o1" });
    expect(await screen.findByText("Order acknowledged")).toBeInTheDocument();
    expect(requests.map((request) => request.url)).toEqual([ackPath]);
  });

  it("toasts a refused list and shows the empty text", async () => {
    serveByPath({ [listPath]: { status: 500, data: { success: false, message: "down" } } });
    open({ enquiryId: "e1" });
    expect(await screen.findByText("No mails have been sent yet.")).toBeInTheDocument();
    expect(showToast).toHaveBeenCalledWith("Failed to load send history.", { variant: "danger" });
  });
});

import { fireEvent, screen, waitFor } from "@testing-library/react";
import { cartViewRequest, eventReleaseRequest, eventUpdateRequest } from "@vornhal/model/requests";
import { showToast } from "@/shared/kit/showToast";
import { ok, openPage, sentTo, location } from "../shared/cart-entry/cartEntry.testing";
import { serveByPath } from "@/core/service/serveByPath.testing";
import { asShown, shownDay, typeDay } from "@/shared/forms/dayInput.testing";
import RFQCartPage from "./RFQCartPage";
import { DAY_MS, toLocalInput } from "./cartSendRules";

vi.mock("@/shared/kit/showToast", () => ({ showToast: vi.fn() }));

const NOW = new Date("2026-03-10T10:15:00+05:30").getTime();
const line = (id: string) => ({
  lineItemId: id,
  productCodeName: `Code ${id}`,
  quantity: 4,
  unitName: "m",
  makes: [{ name: "Tata" }],
  description: "<p>Heavy</p>",
});
const row = (id: string, name: string) => ({
  invitationId: id,
  supplierId: `s-${id}`,
  supplierName: name,
  contactPersonName: "Ravi",
  contactPersonEmail: "ravi@x.example",
  lines: [line("1")],
});
const cart = (defaultRfqClosingDays: number) => ({
  eventId: "ev1",
  closingDate: null,
  defaultRfqClosingDays,
  lineItemCount: 1,
  suppliers: [row("a", "Deccan"), row("b", "Western Tube")],
});

const cartPermissions = { procurement: { viewCart: true, addToCart: true, sendEnquiryToSupplier: true } };

function showCart(defaultDays: number | null, permissions: object = cartPermissions) {
  const requests = serveByPath({
    [cartViewRequest.path]: ok(defaultDays === null ? null : cart(defaultDays)),
    "/api/v1/email/resolve": ok([
      { _id: "acc1", emailAddress: "desk@firm.example", isValid: true, ownerType: "firm", provider: "smtp", fromName: "" },
    ]),
    [eventUpdateRequest.path]: ok(null),
    [eventReleaseRequest.path]: ok({
      queued: [
        { invitationId: "a", supplierName: "Deccan", email: "ravi@x.example" },
        { invitationId: "b", supplierName: "Western Tube", email: "ravi@x.example" },
      ],
      skipped: [{ invitationId: "c", supplierName: "Eastern Pumps", reason: "No email address" }],
    }),
  });
  openPage("/procurement/cart", "/procurement/cart", () => <RFQCartPage />, permissions);
  return requests;
}

const sendEnquiry = async () => {
  await screen.findByText("1 item · 2 suppliers");
  await waitFor(() => expect(screen.getByRole("combobox")).toHaveValue("acc1"));
  fireEvent.click(screen.getByRole("button", { name: "Send Enquiry" }));
};

beforeEach(() => {
  vi.mocked(showToast).mockClear();
  vi.useFakeTimers({ toFake: ["Date"], now: NOW });
});
afterEach(() => vi.useRealTimers());

describe("RFQ cart", () => {
  it("without an open cart shows its empty state and the way back to adding lines", async () => {
    showCart(null);
    expect(await screen.findByText("Your RFQ cart is empty.")).toBeInTheDocument();
    expect(screen.getByText("0 items · 0 suppliers")).toBeInTheDocument();
    expect(screen.queryByRole("button", { name: "Send Enquiry" })).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: "Add to Cart" }));
    await waitFor(() => expect(location()).toBe("/procurement/add"));
  });

  it('without a default closing date confirms "Send RFQ?" and releases without setting one', async () => {
    const requests = showCart(0);
    await sendEnquiry();
    expect(await screen.findByText("This locks the cart and queues mails to 2 suppliers.")).toBeInTheDocument();
    fireEvent.click(screen.getByRole("button", { name: "Send RFQ" }));
    await waitFor(() => expect(location()).toBe("/procurement/enquiries"));
    expect(sentTo(requests, "procurement/event/update")).toEqual([]);
    expect(sentTo(requests, "procurement/event/release")).toEqual([{ eventId: "ev1", emailAccountId: "acc1" }]);
    expect(showToast).toHaveBeenCalledWith("Sent — 2 queued, 1 skipped", { variant: "success" });
  });

  it("proposes now plus the default days, and Cancel sends nothing", async () => {
    const requests = showCart(7);
    await sendEnquiry();
    const picker = await screen.findByRole("group", { name: "Closes on" });
    expect(shownDay(picker)).toBe(asShown(toLocalInput(NOW + 7 * DAY_MS)));
    expect(screen.getByText("Sending locks the cart and queues mails to 2 suppliers.")).toBeInTheDocument();
    fireEvent.click(screen.getByRole("button", { name: "Cancel" }));
    await waitFor(() => expect(screen.queryByRole("group", { name: "Closes on" })).toBeNull());
    expect(sentTo(requests, "procurement/event/update")).toEqual([]);
    expect(sentTo(requests, "procurement/event/release")).toEqual([]);
  });

  it("refuses a closing date in the past minute, then saves a good one before releasing", async () => {
    const requests = showCart(7);
    await sendEnquiry();
    const picker = await screen.findByRole("group", { name: "Closes on" });
    await typeDay(picker, asShown(toLocalInput(NOW - 60_000)));
    const dialogSend = () => screen.getAllByRole("button", { name: "Send Enquiry" }).at(-1)!;
    fireEvent.click(dialogSend());
    expect(screen.getByText("Closing date must be in the future.")).toBeInTheDocument();
    expect(sentTo(requests, "procurement/event/update")).toEqual([]);
    fireEvent.click(dialogSend());
    await typeDay(picker, asShown(toLocalInput(NOW + 2 * DAY_MS)));
    fireEvent.click(dialogSend());
    await waitFor(() => expect(location()).toBe("/procurement/enquiries"));
    expect(sentTo(requests, "procurement/event/update")).toEqual([
      { eventId: "ev1", patch: { closingDate: new Date(toLocalInput(NOW + 2 * DAY_MS)).getTime() } },
    ]);
  });

  it("tells a user who may not send why the button is off", async () => {
    showCart(0, { procurement: { viewCart: true } });
    expect(await screen.findByText("You don't have permission to send enquiries — ask an admin.")).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Send Enquiry" })).toBeDisabled();
  });
});

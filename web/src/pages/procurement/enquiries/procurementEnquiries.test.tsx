import { act, fireEvent, screen, waitFor, within } from "@testing-library/react";
import { eventCloseRequest, eventGroupsRequest, eventListRequest, eventReopenRequest } from "@vornhal/model/requests";
import { AxiosHeaders, type InternalAxiosRequestConfig } from "axios";
import { useNavigate, useParams } from "react-router-dom";
import { closeAllModalsAndNavigate, registerPageModals } from "@/core/modals";
import { clearPageModalRegistry } from "@/core/modals/pageModalRegistry";
import { apiClient } from "@/core/service";
import { showToast } from "@/shared/kit/showToast";
import { toLocalInput } from "@/features/sourcing";
import { ok, openPage, sentTo } from "../shared/cart-entry/cartEntry.testing";
import { serveByPath, type PathReply } from "@/core/service/serveByPath.testing";
import { asShown, typeDay } from "@/shared/forms/dayInput.testing";
import ProcurementEnquiriesPage from "./ProcurementEnquiriesPage";

vi.mock("@/shared/kit/showToast", () => ({ showToast: vi.fn() }));
vi.mock("@/features/masterRecords", async () => (await import("../shared/cart-entry/cartEntry.testing")).fakeMasterRecordsModule());

const buyer = { procurement: { viewAlreadyPlacedEnquiries: true, closeEnquiry: true, reopenEnquiry: true } };
const listPath = eventListRequest.path;
const groupsPath = eventGroupsRequest.path;

const row = (id: string, status = "released") => ({
  _id: id,
  rfqNoFormatted: `RFQ-${id}`,
  supplierNames: ["Deccan Steel", "Western Tube"],
  supplierContactPersonNames: [],
  productHeadNames: ["MS Pipes"],
  productCodeNames: [],
  currentStatus: status,
  releasedAt: null,
  closingDate: null,
  createdAt: null,
});
const listed = (rows: object[], total = rows.length) => ok({ rows, total });

const group = (invitationId: string, supplierName: string, status: string, followUpsSent = 0) => ({
  invitationId,
  supplierName,
  contactPersonName: "Ravi",
  contactPersonEmail: "ravi@x.example",
  status,
  followUpsSent,
  lines: [{ lineItemId: "l1", productCodeName: "MSP-25", quantity: 4, unitName: "m", makes: [{ name: "Tata" }] }],
});
const detail = (currentStatus: string, groups: object[], eventId = "e1") =>
  ok({
    event: {
      _id: eventId,
      rfqNoFormatted: `RFQ-${eventId}`,
      eventNo: null,
      currentStatus,
      releasedAt: Date.UTC(2026, 2, 1, 5, 0),
      releasedByName: "Asha",
      closingDate: null,
      createdByName: "Asha",
      createdAt: Date.UTC(2026, 2, 1),
      effectiveAwards: 0,
      lineItemCount: 1,
      closedAt: null,
      closedByName: null,
      closeReason: null,
      notes: "",
      hasBeenReopened: false,
    },
    groups,
  });

function showPage(address: string, replies: Record<string, PathReply>, permissions: object = buyer) {
  const requests = serveByPath({ [listPath]: listed([row("a")]), ...replies });
  openPage(address, "/procurement/enquiries", () => <ProcurementEnquiriesPage />, permissions);
  return requests;
}

const search = () => new URLSearchParams(window.location.search);

beforeEach(() => vi.mocked(showToast).mockClear());
afterEach(() => clearPageModalRegistry());

describe("procurement enquiries list", () => {
  it.each([
    ["/procurement/enquiries?statuses=foo,closed", { statuses: ["closed"] }],
    ["/procurement/enquiries", { statuses: ["released", "quoted", "awarded", "closed"] }],
    ["/procurement/enquiries?statuses=draft", { statuses: ["draft"] }],
    [
      "/procurement/enquiries?supplierId=s1&cpId=c1&headId=h1&codeId=k1",
      { supplierId: "s1", supplierContactPersonId: "c1", productHeadId: "h1", productCodeId: "k1" },
    ],
  ])("%s asks for %j", async (address, expected) => {
    const requests = showPage(address, {});
    await screen.findByText("RFQ-a");
    expect(sentTo(requests, "procurement/event/list")[0]).toMatchObject({ page: 0, limit: 20, sortBy: "released_desc", ...expected });
  });

  it("keeps a new supplier in the address, clears its contact person and returns to the first page", async () => {
    const requests = showPage("/procurement/enquiries?supplierId=s0&cpId=c0", { [listPath]: listed([row("a")], 45) });
    expect(await screen.findByText("Page 1 of 3")).toBeInTheDocument();
    fireEvent.click(screen.getByRole("button", { name: "Next" }));
    expect(await screen.findByText("Page 2 of 3")).toBeInTheDocument();
    expect(sentTo(requests, "procurement/event/list").at(-1)).toMatchObject({ page: 1, supplierContactPersonId: "c0" });

    fireEvent.change(screen.getByLabelText("Supplier"), { target: { value: "s1" } });
    await waitFor(() => expect(search().toString()).toBe("supplierId=s1"));
    const last = sentTo(requests, "procurement/event/list").at(-1);
    expect(last).toMatchObject({ page: 0, supplierId: "s1" });
    expect(last).not.toHaveProperty("supplierContactPersonId");
    expect(await screen.findByText("Page 1 of 3")).toBeInTheDocument();
  });

  it("shows only the reply to the latest request", async () => {
    const pending: Array<{ statuses: string[]; answer: (rows: object[]) => void }> = [];
    apiClient.defaults.adapter = (config: InternalAxiosRequestConfig) =>
      new Promise((resolve) => {
        const body = JSON.parse(String(config.data));
        pending.push({
          statuses: body.statuses,
          answer: (rows) =>
            resolve({
              data: { success: true, data: { rows, total: rows.length } },
              status: 200,
              statusText: "200",
              headers: new AxiosHeaders(),
              config,
            }),
        });
      });
    openPage("/procurement/enquiries", "/procurement/enquiries", () => <ProcurementEnquiriesPage />, buyer);
    await waitFor(() => expect(pending.length).toBeGreaterThan(0));
    fireEvent.change(screen.getByLabelText("Status"), { target: { value: "closed" } });
    await waitFor(() => expect(pending.at(-1)!.statuses).toEqual(["closed"]));
    pending.at(-1)!.answer([row("closed-one", "closed")]);
    expect(await screen.findByText("RFQ-closed-one")).toBeInTheDocument();
    for (const stale of pending.slice(0, -1)) stale.answer([row("stale")]);
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(screen.queryByText("RFQ-stale")).toBeNull();
    expect(search().get("statuses")).toBe("closed");
  });

  it("tells a user without the right that the page is not theirs, and asks nothing", async () => {
    const requests = showPage("/procurement/enquiries", {}, { procurement: { viewCart: true } });
    expect(await screen.findByText("You don't have permission to view procurement enquiries.")).toBeInTheDocument();
    expect(requests).toEqual([]);
  });
});

function FakeVendorPage() {
  const { eventId, invitationId } = useParams();
  const navigate = useNavigate();
  return (
    <div>
      <p>{`Vendor ${invitationId} of ${eventId}`}</p>
      <button type="button" onClick={() => navigate(-1)}>
        Leave vendor
      </button>
    </div>
  );
}

describe("event detail", () => {
  it("opens the detail and the vendor page above it from the address, and clears both keys once both are closed", async () => {
    registerPageModals([{ path: "/procurement/event/:eventId/vendor/:invitationId", component: FakeVendorPage }]);
    showPage("/procurement/enquiries?statuses=closed&eventId=e1&quotationId=i1", { [groupsPath]: detail("released", []) });
    expect(await screen.findByText("Vendor i1 of e1")).toBeInTheDocument();
    expect(await screen.findByText("No vendor invitations on this enquiry.")).toBeInTheDocument();

    fireEvent.click(screen.getByText("Leave vendor"));
    await waitFor(() => expect(screen.queryByText("Vendor i1 of e1")).toBeNull());
    expect(search().get("eventId")).toBe("e1");
    fireEvent.click(screen.getByRole("button", { name: "Close" }));
    await waitFor(() => expect(search().toString()).toBe("statuses=closed"));
  });

  it("keeps a newer event in the address when a link replaces the one whose detail was open", async () => {
    showPage("/procurement/enquiries?eventId=e1", {
      [groupsPath]: (body: { eventId: string }) => detail("released", [], body.eventId),
    });
    await screen.findByText("RFQ-e1");
    act(() => void closeAllModalsAndNavigate("/procurement/enquiries?eventId=e2"));
    expect(await screen.findByText("RFQ-e2")).toBeInTheDocument();
    await new Promise((resolve) => setTimeout(resolve, 50));
    expect(search().get("eventId")).toBe("e2");
  });

  it("shows a closed event's quoted vendor as Quoted and Closed, an emailed one only as Closed", async () => {
    showPage("/procurement/enquiries?eventId=e1", {
      [listPath]: listed([]),
      [groupsPath]: detail("closed", [group("i1", "Deccan Steel", "quoted", 1), group("i2", "Western Tube", "emailed", 2)]),
    });
    const chipsOf = async (supplier: string) => {
      const cells = within((await screen.findByText(supplier)).closest("tr") as HTMLElement);
      return cells.getAllByText(/^(Quoted|Closed|Emailed)$/).map((chip) => chip.textContent);
    };
    expect(await chipsOf("Deccan Steel")).toEqual(["Quoted", "Closed"]);
    expect(await chipsOf("Western Tube")).toEqual(["Closed"]);
    expect(screen.getByText("1 follow-up")).toBeInTheDocument();
    expect(screen.getByText("2 follow-ups")).toBeInTheDocument();
  });

  it("refuses a reopen without a date or with a past one before asking, then reopens and reloads", async () => {
    const requests = showPage("/procurement/enquiries?eventId=e1", {
      [groupsPath]: detail("closed", []),
      [eventReopenRequest.path]: ok(null),
    });
    await screen.findByText("RFQ-e1");
    fireEvent.click(screen.getByRole("button", { name: "Enquiry actions" }));
    expect(screen.queryByRole("menuitem", { name: /Close Enquiry/ })).toBeNull();
    fireEvent.click(await screen.findByRole("menuitem", { name: /Reopen Enquiry/ }));
    const confirm = await screen.findByRole("button", { name: "Reopen enquiry" });
    // The menu closes as its entry opens the dialog, leaving nothing over or under it.
    await waitFor(() => expect(screen.queryByRole("menuitem", { name: /Reopen Enquiry/ })).toBeNull());

    fireEvent.click(confirm);
    expect(await screen.findByText("Pick a new closing date & time to reopen.")).toBeInTheDocument();
    await typeDay(screen.getByRole("group", { name: "New closing date" }), asShown(toLocalInput(Date.now() - 120_000)));
    fireEvent.click(confirm);
    expect(await screen.findByText("Closing date must be in the future.")).toBeInTheDocument();
    expect(sentTo(requests, "procurement/event/reopen")).toEqual([]);

    const closingDate = new Date(toLocalInput(Date.now() + 86_400_000)).getTime();
    await typeDay(screen.getByRole("group", { name: "New closing date" }), asShown(toLocalInput(closingDate)));
    fireEvent.change(screen.getByLabelText("Reason (optional)"), { target: { value: " Customer is back " } });
    fireEvent.click(confirm);
    await waitFor(() => expect(sentTo(requests, "procurement/event/reopen")).toEqual([{ eventId: "e1", closingDate, reason: "Customer is back" }]));
    expect(showToast).toHaveBeenCalledWith("Enquiry reopened", { variant: "success" });
    await waitFor(() => expect(sentTo(requests, "procurement/event/groups")).toHaveLength(2));
    await waitFor(() => expect(sentTo(requests, "procurement/event/list")).toHaveLength(2));
  });

  it("closes without a reason by leaving it out, and keeps the dialog open on a refusal", async () => {
    const requests = showPage("/procurement/enquiries?eventId=e1", {
      [groupsPath]: detail("released", []),
      [eventCloseRequest.path]: [{ status: 409, data: { success: false, message: "This enquiry is already closed." } }, ok(null)],
    });
    await screen.findByText("RFQ-e1");
    fireEvent.click(screen.getByRole("button", { name: "Enquiry actions" }));
    fireEvent.click(await screen.findByRole("menuitem", { name: /Close Enquiry/ }));
    const confirm = await screen.findByRole("button", { name: "Close enquiry" });
    fireEvent.click(confirm);
    await waitFor(() => expect(showToast).toHaveBeenCalledWith("This enquiry is already closed.", { variant: "danger" }));
    fireEvent.click(confirm);
    await waitFor(() => expect(showToast).toHaveBeenCalledWith("Enquiry closed", { variant: "success" }));
    expect(sentTo(requests, "procurement/event/close")).toEqual([{ eventId: "e1" }, { eventId: "e1" }]);
  });
});

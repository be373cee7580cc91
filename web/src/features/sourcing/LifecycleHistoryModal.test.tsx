import { screen, waitFor, within } from "@testing-library/react";
import { eventLifecycleRequest } from "@vornhal/model/requests";
import userEvent from "@testing-library/user-event";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { serveByPath } from "@/core/service/serveByPath.testing";
import { showToast } from "@/shared/kit/showToast";
import { LifecycleHistoryModal } from "./LifecycleHistoryModal";

vi.mock("@/shared/kit/showToast", () => ({ showToast: vi.fn() }));

const lifecyclePath = eventLifecycleRequest.path;
const at = new Date(2026, 11, 17, 20, 15).getTime();

function open(vendorInvitationId?: string) {
  const res = vi.fn();
  renderWithModalStack("/procurement/enquiries", <LifecycleHistoryModal eventId="e1" vendorInvitationId={vendorInvitationId} res={res} />);
  return res;
}

describe("LifecycleHistoryModal", () => {
  it("lists each entry with its chips, time, user, status change, reason and closing date", async () => {
    const requests = serveByPath({
      [lifecyclePath]: {
        status: 200,
        data: {
          success: true,
          data: {
            entries: [
              { at, action: "create", byName: "Asha", scope: "event", toStatus: "draft" },
              { at, action: "close", byName: null, scope: "invitation", vendorLabel: "Deccan · Ravi", fromStatus: "emailed", toStatus: "cancelled" },
              {
                at,
                action: "reopen",
                byName: "Asha",
                scope: "event",
                fromStatus: "closed",
                toStatus: "released",
                reason: "Back on",
                closingDate: at,
              },
              { at, action: "escalate", scope: "event" },
            ],
          },
        },
      },
    });
    const res = open("v1");
    expect(await screen.findByRole("heading", { name: "Vendor Lifecycle" })).toBeInTheDocument();
    const items = await screen.findAllByRole("listitem");
    expect(requests.map((request) => request.body)).toEqual([{ eventId: "e1", vendorInvitationId: "v1" }]);
    expect(screen.getByText("4")).toBeInTheDocument();

    const [created, closed, reopened, unknown] = items.map((item) => within(item as HTMLElement));
    expect(created!.getByText("Created")).toBeInTheDocument();
    expect(created!.getByText("— → Draft")).toBeInTheDocument();
    expect(created!.getByText("by Asha")).toBeInTheDocument();
    expect(created!.getByText("17 Dec 2026, 08:15 pm")).toBeInTheDocument();
    expect(closed!.getByText("Deccan · Ravi")).toBeInTheDocument();
    expect(closed!.getByText("Emailed → Closed")).toBeInTheDocument();
    expect(closed!.getByText("by —")).toBeInTheDocument();
    expect(reopened!.getByText("Reason: Back on")).toBeInTheDocument();
    expect(reopened!.getByText("New closing date: 17 Dec 2026, 08:15 pm")).toBeInTheDocument();
    expect(unknown!.getByText("Event")).toBeInTheDocument();
    expect(unknown!.queryByText("From")).toBeNull();

    await userEvent.click(screen.getByRole("button", { name: "Close" }));
    expect(res).toHaveBeenCalled();
  });

  it('reads "No lifecycle entries yet." for an empty trail and toasts a failed read, reading again on Refresh', async () => {
    serveByPath({
      [lifecyclePath]: [
        { status: 200, data: { success: true, data: { entries: [] } } },
        { status: 403, data: { success: false, message: "You do not have permission to do this." } },
      ],
    });
    open();
    expect(await screen.findByRole("heading", { name: "Enquiry Lifecycle" })).toBeInTheDocument();
    expect(await screen.findByText("No lifecycle entries yet.")).toBeInTheDocument();
    await userEvent.click(screen.getByRole("button", { name: "Refresh" }));
    await waitFor(() => expect(showToast).toHaveBeenCalledWith("You do not have permission to do this.", { variant: "danger" }));
  });
});

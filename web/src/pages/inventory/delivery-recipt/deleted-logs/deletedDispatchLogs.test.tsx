import { act, fireEvent, screen, waitFor, within } from "@testing-library/react";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { serveByPath } from "@/core/service/serveByPath.testing";
import { registerSourcingModal } from "@/features/sales/sourcingModalRegistry";
import { DeletedDispatchLogsModal } from "./DeletedDispatchLogsModal";
import { DELETED_LOGS_DELAY_MS } from "./deletedLogRequests";
import { deletedDeliveryLogReply } from "@/features/sales/orderReplies.testing";

const LOGS = "/api/v1/inventory/delivery/deleted-logs";

const log = deletedDeliveryLogReply({
  _id: "g1",
  deletedAt: "2026-11-06T11:40:00.000Z",
  deletedByName: "",
  statusAtDeletion: "approved",
  isReturn: true,
  customerName: "Coastal Agro Industries",
  productCodeNames: ["MSP-25NB-HEAVY", "PVC-TEE-2IN"],
  deletionSource: "manual-approved",
  enriched: { _id: "e9", status: "approved" },
});

const serveLogs = (total = 45) =>
  serveByPath({ [LOGS]: { status: 200, data: { success: true, data: { docs: [log], total, pages: Math.ceil(total / 20), page: 1, limit: 20 } } } });
const logRequests = (requests: ReturnType<typeof serveByPath>) => requests.filter((request) => request.url === LOGS);
/** Moves the faked clock, and lets what its timers set off render. */
const pause = (ms: number) => act(() => vi.advanceTimersByTimeAsync(ms));

describe("deleted dispatch logs", () => {
  it("shows each deletion with its reason and pages", async () => {
    serveLogs();
    renderWithModalStack("/inventory/delivery-recipt", <DeletedDispatchLogsModal res={vi.fn()} />);
    const row = (await screen.findByText("Coastal Agro Industries")).closest("tr")!;
    expect(within(row).getByText("Approved entry deleted")).toBeInTheDocument();
    expect(within(row).getByText("Return")).toBeInTheDocument();
    expect(within(row).getByText("MSP-25NB-HEAVY, PVC-TEE-2IN")).toBeInTheDocument();
    expect(screen.getByText("45 deleted records")).toBeInTheDocument();
    expect(screen.getByText("Page 1 / 3")).toBeInTheDocument();
  });

  it("sends one request 300 ms after the last keystroke, back on page 1", async () => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    onTestFinished(() => {
      vi.useRealTimers();
    });
    const requests = serveLogs();
    renderWithModalStack("/inventory/delivery-recipt", <DeletedDispatchLogsModal res={vi.fn()} />);
    await screen.findByText("Page 1 / 3");
    fireEvent.click(screen.getByRole("button", { name: "Next" }));
    await waitFor(() => expect(logRequests(requests)).toHaveLength(2));
    expect(logRequests(requests)[1]!.body.page).toBe(2);

    const box = screen.getByLabelText("Customer");
    for (const text of ["C", "Co", "Coa "]) fireEvent.change(box, { target: { value: text } });
    await pause(DELETED_LOGS_DELAY_MS - 100);
    expect(logRequests(requests)).toHaveLength(2);
    await pause(100);
    await waitFor(() => expect(logRequests(requests)).toHaveLength(3));
    await pause(DELETED_LOGS_DELAY_MS);
    expect(logRequests(requests)).toHaveLength(3);
    expect(logRequests(requests)[2]!.body).toEqual({ page: 1, limit: 20, customer: "Coa" });
  });

  it("opens the snapshot read-only with who deleted it", async () => {
    serveLogs(1);
    const opened = vi.fn();
    const unregister = registerSourcingModal("DeliveryApprovalView", (props) => {
      opened(props);
      return null;
    });
    renderWithModalStack("/inventory/delivery-recipt", <DeletedDispatchLogsModal res={vi.fn()} />);
    fireEvent.click(await screen.findByRole("button", { name: "View" }));
    await waitFor(() => expect(opened).toHaveBeenCalled());
    expect(opened.mock.calls[0]![0]).toMatchObject({
      deliveryId: "e9",
      delivery: log.enriched,
      readOnly: true,
      showOpenOrder: false,
      canApprove: false,
      deletionMeta: { byName: "—", at: log.deletedAt, statusAtDeletion: "approved" },
    });
    expect(screen.queryByText("Prev")).not.toBeInTheDocument();
    unregister();
  });
});

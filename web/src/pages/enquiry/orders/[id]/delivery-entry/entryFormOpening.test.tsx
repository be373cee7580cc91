import { act, screen } from "@testing-library/react";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { salesOrderReply } from "@/features/sales/orderReplies.testing";
import { registerSourcingModal } from "@/features/sales/sourcingModalRegistry";
import { runOrderMenuEntry } from "../orderMenuActions";

describe("opening the entry form from the order's menu", () => {
  it.each([
    ["reloads the order after a submission", { success: true }, 1],
    ["leaves it after a cancel", undefined, 0],
  ])("%s", async (_name, closedWith, reloads) => {
    renderWithModalStack("/enquiry/orders/o1");
    const opened: Array<{ orderId: string; mode: string }> = [];
    const unregister = registerSourcingModal("DeliveryEntryForm", ({ orderId, mode, res }) => {
      opened.push({ orderId, mode });
      return (
        <button type="button" onClick={() => res(closedWith)}>
          Close form
        </button>
      );
    });
    const reload = vi.fn();
    let done: Promise<void> | undefined;
    act(
      () =>
        void (done = runOrderMenuEntry("return-entry", { order: salesOrderReply({ _id: "o1" }), permissions: undefined, reload, navigate: vi.fn() })),
    );
    act(() => screen.getByRole("button", { name: "Close form" }).click());
    await act(() => done!);
    expect(opened[0]).toEqual({ orderId: "o1", mode: "return" });
    expect(reload).toHaveBeenCalledTimes(reloads);
    unregister();
  });
});

import { act, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { closeAllModals } from "@/core/modals";
import { wsClient } from "@/core/session";
import { useSentNotice } from "./useSentNotice";

const EVENT = "vendor-followup:F-1";
const texts = { title: "Follow-ups sent", sentText: (count: number) => (count === 1 ? "One mail went out." : `${count} mails went out.`) };

function NoticePage({ onRefresh }: { onRefresh: () => void }) {
  useSentNotice(EVENT, texts, onRefresh);
  return <button type="button">page button</button>;
}

const publish = (count: number) =>
  act(() => {
    for (let index = 0; index < count; index += 1) wsClient.handleMessage({ type: "pub-sub", event: EVENT, payload: {} });
  });

afterEach(() => act(() => closeAllModals()));

describe("the follow-ups sent notice", () => {
  it("opens on the modal stack with the focus inside, and Escape closes it without a refresh", async () => {
    const onRefresh = vi.fn();
    renderWithModalStack("/follow-up", <NoticePage onRefresh={onRefresh} />);
    publish(2);
    const notice = await screen.findByRole("dialog", { name: "Follow-ups sent" });
    expect(within(notice).getByText("2 mails went out.")).toBeInTheDocument();
    await waitFor(() => expect(notice).toContainElement(document.activeElement as HTMLElement));

    await userEvent.keyboard("{Escape}");
    await waitFor(() => expect(screen.queryByRole("dialog", { name: "Follow-ups sent" })).not.toBeInTheDocument());
    expect(onRefresh).not.toHaveBeenCalled();

    publish(1);
    expect(within(await screen.findByRole("dialog", { name: "Follow-ups sent" })).getByText("One mail went out.")).toBeInTheDocument();
  });

  it("keeps Tab inside the notice", async () => {
    renderWithModalStack("/follow-up", <NoticePage onRefresh={() => undefined} />);
    publish(1);
    const notice = await screen.findByRole("dialog", { name: "Follow-ups sent" });
    await waitFor(() => expect(notice).toContainElement(document.activeElement as HTMLElement));
    for (let press = 0; press < 4; press += 1) {
      await userEvent.tab();
      expect(notice).toContainElement(document.activeElement as HTMLElement);
    }
  });
});

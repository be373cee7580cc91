import { act, fireEvent, screen, waitFor } from "@testing-library/react";
import { CalculatorHotkey } from "./CalculatorHotkey";
import { registerCalculatorModal } from "./calculatorRegistry";
import { MODAL_EXIT_MS } from "./GlobalModalProvider";
import { closeAllModals } from "./imperativeModals";
import { renderWithModalStack } from "./modalTestHarness";

beforeAll(() => {
  registerCalculatorModal(({ resolve }) => <button onClick={() => resolve()}>Calculator</button>);
});
afterEach(() => {
  act(() => closeAllModals());
  vi.useRealTimers();
});

describe("CalculatorHotkey", () => {
  it("opens one calculator for F1 pressed twice, and another once it has closed", async () => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    renderWithModalStack("/dashboard", <CalculatorHotkey />);
    const first = fireEvent.keyDown(window, { key: "F1" });
    fireEvent.keyDown(window, { key: "F1" });
    expect(first).toBe(false); // default prevented
    expect(await screen.findAllByRole("button", { name: "Calculator" })).toHaveLength(1);

    fireEvent.click(screen.getByRole("button", { name: "Calculator" }));
    await waitFor(() => expect(screen.queryByRole("button", { name: "Calculator" })).not.toBeInTheDocument());
    await act(() => vi.advanceTimersByTimeAsync(MODAL_EXIT_MS)); // the promise settles after the exit animation
    fireEvent.keyDown(window, { key: "F1" });
    expect(await screen.findAllByRole("button", { name: "Calculator" })).toHaveLength(1);
  });

  it.each([["shiftKey"], ["ctrlKey"], ["altKey"], ["metaKey"]])("opens nothing for F1 with %s", async (modifier) => {
    renderWithModalStack("/dashboard", <CalculatorHotkey />);
    fireEvent.keyDown(window, { key: "F1", [modifier]: true });
    await new Promise((resolve) => setTimeout(resolve, 50));
    expect(screen.queryByRole("button", { name: "Calculator" })).not.toBeInTheDocument();
  });
});

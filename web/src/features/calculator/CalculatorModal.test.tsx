import { render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { addDays, format } from "date-fns";
import { describe, expect, it, vi } from "vitest";
import { shownDay } from "@/shared/forms/dayInput.testing";
import CalculatorModal from "./CalculatorModal";

// jsdom has no layout observers; the interface library's scroll shadows ask for one.
class NoopResizeObserver {
  observe() {}
  unobserve() {}
  disconnect() {}
}
vi.stubGlobal("ResizeObserver", globalThis.ResizeObserver ?? NoopResizeObserver);

describe("CalculatorModal", () => {
  it("shows the result of a sum typed on the keyboard and puts it on the tape", async () => {
    const user = userEvent.setup();
    render(<CalculatorModal />);
    expect(screen.getByRole("heading", { name: "Calculator" })).toBeInTheDocument();
    expect(screen.getAllByRole("tab").map((t) => t.textContent)).toEqual(["Basic", "Discount", "GST", "Units", "Mensuration", "Finance", "Number"]);

    await user.keyboard("0.1+0.2{Enter}");
    expect(screen.getByTestId("calculator-display")).toHaveTextContent(/^0\.3$/);
    expect(screen.getByTestId("calculator-expression")).toHaveTextContent("0.1 + 0.2 =");

    await user.keyboard("x4=");
    expect(screen.getByTestId("calculator-display")).toHaveTextContent(/^1\.2$/);
    const tape = within(screen.getByRole("region", { name: "Tape" }));
    expect(tape.getAllByRole("listitem").map((item) => item.textContent)).toEqual(["0.3 × 4 =1.2", "0.1 + 0.2 =0.3"]);
  });

  it("drops focus from a pressed key so that Enter still means equals", async () => {
    const user = userEvent.setup();
    render(<CalculatorModal />);
    await user.click(screen.getByRole("button", { name: "5" }));
    await user.click(screen.getByRole("button", { name: "Divide" }));
    await user.click(screen.getByRole("button", { name: "0" }));
    expect(document.activeElement?.closest("button")).toBeNull();
    await user.keyboard("{Enter}");
    expect(screen.getByTestId("calculator-display")).toHaveTextContent("Error");
    expect(screen.getByRole("alert")).toHaveTextContent("Cannot divide by zero");
  });

  it("leaves keys typed into a worksheet field to that field and copies results unformatted", async () => {
    const user = userEvent.setup();
    render(<CalculatorModal initialTab="gst" />);
    await user.type(screen.getByRole("textbox", { name: "Taxable amount" }), "1000");
    const panel = within(screen.getByRole("tabpanel", { name: "GST" }));
    const result = panel.getByTestId("worksheet-result");
    expect(result).toHaveTextContent("Invoice total");
    expect(result).toHaveTextContent("1,180.00");
    expect(panel.getByText("CGST @ 9%")).toBeInTheDocument();
    expect(screen.getByTestId("calculator-display")).toHaveTextContent(/^0$/);

    await user.click(within(result).getByRole("button", { name: "1,180.00" }));
    await expect(navigator.clipboard.readText()).resolves.toBe("1180");
  });

  it("switches a worksheet to another calculation through its picker", async () => {
    const user = userEvent.setup();
    render(<CalculatorModal initialTab="discount" />);
    const panel = within(screen.getByRole("tabpanel", { name: "Discount" }));
    await user.click(panel.getByRole("button", { name: /What do you want to find\?/ }));
    await user.click(await screen.findByRole("option", { name: "Multiple discounts one after another" }));
    await user.type(panel.getByRole("textbox", { name: "Discount 1" }), "10");
    await user.type(panel.getByRole("textbox", { name: "Discount 2" }), "5");
    expect(panel.getByTestId("worksheet-result")).toHaveTextContent("Effective single discount14.5%");
    expect(panel.getByText("Chained discounts never add up — 10% + 5% is 14.5% off, not 15%.")).toBeInTheDocument();
  });

  it("dates a payment 30 days from today by default", () => {
    render(<CalculatorModal initialTab="finance" />);
    const panel = within(screen.getByRole("tabpanel", { name: "Finance" }));
    const due = format(addDays(new Date(), 30), "dd/MM/yy");
    expect(panel.getByTestId("worksheet-result")).toHaveTextContent(`Payment due on${due}30 days from today`);
    expect(shownDay(panel.getByRole("group", { name: "Invoice date" }))).toBe(format(new Date(), "dd/MM/yyyy"));
  });

  it.each(["onClose", "resolve"] as const)("closes through %s from its close button", async (prop) => {
    const close = vi.fn();
    const user = userEvent.setup();
    render(<CalculatorModal {...{ [prop]: close }} />);
    await user.click(screen.getByRole("button", { name: "Close calculator" }));
    expect(close).toHaveBeenCalledOnce();
  });
});

import { render, screen, within } from "@testing-library/react";
import { AcknowledgmentCard } from "./AcknowledgmentCard";
import { OrderValueCard } from "./OrderValueCard";
import { orderValue } from "./orderValue";
import type { AcknowledgmentRecord, SalesOrderLine } from "./salesOrderTypes";

const line = (quantity: number, pricePerUnit: number, taxRateInPercentage: number, deliveredQty: number): Partial<SalesOrderLine> => ({
  quantity,
  pricePerUnit,
  taxRateInPercentage,
  deliveredQty,
});

describe("orderValue", () => {
  it.each([
    [
      "over-delivery counts only up to the ordered quantity",
      [line(5, 100, 18, 7)],
      { valueExclTax: 500, deliveredExclTax: 500, deliveredTax: 90, pendingExclTax: 0, pendingTax: 0 },
    ],
    [
      "a partial delivery leaves the rest pending",
      [line(5, 100, 18, 3)],
      { valueInclTax: 590, deliveredExclTax: 300, deliveredTax: 54, pendingExclTax: 200, pendingTax: 36 },
    ],
    ["a negative quantity counts as 0", [line(-2, 100, 18, 0), line(1, 10, 0, 0)], { valueExclTax: 10, pendingExclTax: 10 }],
    ["a negative price counts as 0", [line(3, -10, 18, 1), line(1, 10, 0, 0)], { valueExclTax: 10, deliveredExclTax: 0, pendingExclTax: 10 }],
    ["a negative delivery and tax count as 0", [line(2, 50, -5, -1)], { valueInclTax: 100, deliveredExclTax: 0, pendingExclTax: 100, pendingTax: 0 }],
    [
      "a line's discount lowers its rate: 5 pumps at 12,500 less 5 % and 120 m of pipe at 850",
      [{ ...line(5, 12500, 18, 2), discountInPercentage: 5 }, line(120, 850, 18, 0)],
      { valueExclTax: 161375, valueInclTax: 190422.5, deliveredExclTax: 23750, pendingExclTax: 137625 },
    ],
  ])("%s", (_case, lines, expected) => {
    const value = orderValue(lines);
    for (const [key, figure] of Object.entries(expected)) expect(value[key as keyof typeof value]).toBeCloseTo(figure, 6);
  });
});

describe("OrderValueCard", () => {
  const rowValue = (label: string) => screen.getByText(label).nextElementSibling?.textContent;

  it("shows a fully delivered order's figures in rupees, pending in green, and no charges note without charges", () => {
    render(<OrderValueCard lines={[line(5, 100, 18, 7)]} charges={[]} />);
    expect(rowValue("Value (excl. tax)")).toBe("₹500");
    expect(rowValue("Value (incl. tax)")).toBe("₹590");
    expect(rowValue("Delivered")).toBe("₹500 (+₹90 tax)");
    expect(rowValue("Pending")).toBe("₹0 (+₹0 tax)");
    expect(screen.getByText("₹0 (+₹0 tax)")).toHaveAttribute("data-tone", "success");
    expect(screen.queryByText(/Figures cover goods only/)).toBeNull();
  });

  it("marks a pending value amber and leaves a negative charge out of the charges note", () => {
    const charges = [
      { title: "Freight", amount: 1000, taxRateInPercentage: 18 },
      { title: "Rebate", amount: -50, taxRateInPercentage: 0 },
    ];
    render(<OrderValueCard lines={[line(5, 100, 18, 3)]} charges={charges} />);
    expect(screen.getByText("₹200 (+₹36 tax)")).toHaveAttribute("data-tone", "warning");
    expect(screen.getByText("Figures cover goods only. Additional charges of ₹1,180 (incl. tax) are listed below.")).toBeInTheDocument();
  });
});

describe("AcknowledgmentCard", () => {
  const at = "2026-03-05T09:30:00.000Z";
  const sentAt = "2026-03-06T04:45:00.000Z";
  it.each<[string, AcknowledgmentRecord | null, string, [string, string, string, string] | null]>([
    ["no record", null, "Not sent", null],
    [
      "an ignored mail",
      { isIgnored: true, status: "IGNORED", byName: "Asha", at },
      "Ignored",
      ["Ignored By", "Asha", "Ignored At", "05 mar 2026, 03:00 pm"],
    ],
    [
      "a sent mail, by its sending time",
      { status: "SUCCESS", byName: "Ravi", at, sentAt },
      "Sent",
      ["Sent By", "Ravi", "Sent At", "06 mar 2026, 10:15 am"],
    ],
    ["a failed mail", { status: "FAILED", byName: "Ravi", at }, "Failed", ["Actioned By", "Ravi", "Queued At", "05 mar 2026, 03:00 pm"]],
    ["a queued mail", { status: "QUEUED", byName: "Ravi", at }, "Sending…", ["Actioned By", "Ravi", "Queued At", "05 mar 2026, 03:00 pm"]],
  ])("%s", (_case, record, chip, rows) => {
    render(<AcknowledgmentCard record={record} />);
    const card = screen.getByRole("region", { name: "Acknowledgment" });
    expect(within(card).getByText("Status").nextElementSibling?.textContent).toBe(chip);
    if (!rows) {
      expect(within(card).getByText("No acknowledgment has been sent for this order yet.")).toBeInTheDocument();
      return;
    }
    const [byLabel, by, atLabel, time] = rows;
    expect(within(card).getByText(byLabel).nextElementSibling?.textContent).toBe(by);
    expect(within(card).getByText(atLabel).nextElementSibling?.textContent?.toLowerCase()).toBe(time);
  });
});

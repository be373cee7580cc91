import { render, screen } from "@testing-library/react";
import { ChartCard } from "./ChartCard";
import { ChartTooltip } from "./ChartTooltip";
import { formatCompactTick } from "./compactTick";

const series = [
  { key: "qty", label: "Qty Sold", color: "#6366f1" },
  { key: "value", label: "Value Sold", color: "#10b981" },
];

describe("compact axis ticks", () => {
  it.each([
    [1_250_000, "1.3M"],
    [1_000_000, "1.0M"],
    [12_500, "12.5K"],
    [-1_500, "-1.5K"],
    [999, "999"],
    [12.6, "13"],
    [0, "0"],
  ])("%d reads %s", (value, text) => expect(formatCompactTick(value)).toBe(text));
});

describe("chart tooltip", () => {
  it("lists the series in the chart's order, counts a missing number as 0 and totals on request", () => {
    const payload = [
      { dataKey: "value", value: "n/a", color: "red" },
      { dataKey: "qty", value: 40 },
    ];
    render(<ChartTooltip active label="Mar 2026" payload={payload} series={series} showTotal valueFormatter={(value, key) => `${key}=${value}`} />);
    expect(screen.getByText("Mar 2026")).toBeInTheDocument();
    const rows = screen.getAllByRole("listitem").map((row) => row.textContent);
    expect(rows).toEqual(["Qty Soldqty=40", "Value Soldvalue=0", "Total__total__=40"]);
  });

  it("shows nothing while inactive", () => {
    const { container } = render(<ChartTooltip active={false} payload={[{ dataKey: "qty", value: 1 }]} series={series} />);
    expect(container).toBeEmptyDOMElement();
  });
});

describe("chart card", () => {
  it("names each series in its legend and shows its empty message or a placeholder in place of the chart", () => {
    const { rerender } = render(
      <ChartCard title="Sales Trend (12 Months)" series={series} empty>
        <p>chart</p>
      </ChartCard>,
    );
    expect(screen.getByRole("list", { name: "Legend" })).toHaveTextContent("Qty SoldValue Sold");
    expect(screen.getByText("No data to display.")).toBeInTheDocument();
    rerender(
      <ChartCard title="Sales Trend (12 Months)" series={series} loading>
        <p>chart</p>
      </ChartCard>,
    );
    expect(screen.getByRole("status", { name: "Loading chart" })).toBeInTheDocument();
    expect(screen.queryByText("chart")).toBeNull();
  });
});

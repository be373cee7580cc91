import { fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { DataTable } from "./DataTable";
import { TableControllerProvider } from "./TableControllerProvider";
import { TableSubmenu } from "./TableSubmenu";
import { TooltipVisibilitySubmenu } from "./TooltipVisibilitySubmenu";
import { useTableController } from "./useTableController";
import { useTooltipStore } from "./useTooltipStore";

afterEach(() => {
  localStorage.clear();
  useTooltipStore.getState().reset();
});

const columns = [
  { key: "name", label: "Name" },
  { key: "city", label: "City", defaultVisible: false },
  { key: "gst", label: "GST", defaultVisible: false },
  { key: "actions", label: "Actions" },
];

function VisibleKeys() {
  return <output data-testid="visible">{useTableController().getVisibleColumns("t").join(",")}</output>;
}

describe("column menus", () => {
  it('offer "All", which shows every listed column and keeps the hidden keys', () => {
    render(
      <TableControllerProvider>
        <DataTable id="t" columns={columns} data={[]} keyExtractor={() => "x"} />
        <TableSubmenu id="t" hiddenKeys={["actions"]} />
        <VisibleKeys />
      </TableControllerProvider>,
    );
    fireEvent.click(screen.getByRole("button", { name: /Toggle Columns/ }));
    const all = screen.getByRole("menuitemcheckbox", { name: "All" });
    expect(all).toHaveAttribute("aria-checked", "false");
    fireEvent.click(all);
    expect(screen.getByTestId("visible")).toHaveTextContent("actions,name,city,gst");
    expect(all).toHaveAttribute("aria-checked", "true");
  });

  it('offer "All" among the tooltips, turning every listed preview on', () => {
    useTooltipStore.getState().toggle("customer");
    useTooltipStore.getState().toggle("price");
    render(<TooltipVisibilitySubmenu keys={["customer", "price", "supplier"]} />);
    fireEvent.click(screen.getByRole("button", { name: /Tooltip Visibility/ }));
    fireEvent.click(screen.getByRole("menuitemcheckbox", { name: "All" }));
    expect(useTooltipStore.getState().visible).toMatchObject({ customer: true, price: true, supplier: true });
  });
});

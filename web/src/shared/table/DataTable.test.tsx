import { fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { useTableController } from "./useTableController";
import { DataTable } from "./DataTable";
import type { ColumnDescriptor } from "./columnTypes";
import { TableControllerProvider } from "./TableControllerProvider";
import { TABLE_LAYOUT_STORAGE_KEY } from "./tableLayoutRules";

type Row = { id: string; a: string; b: string; c: string };
const rows: Row[] = [
  { id: "1", a: "a1", b: "b1", c: "c1" },
  { id: "2", a: "a2", b: "b2", c: "c2" },
];
const columns: ColumnDescriptor<Row>[] = [
  { key: "a", label: "Alpha" },
  { key: "b", label: "Beta" },
  { key: "c", label: "Gamma" },
];

const headers = () =>
  within(screen.getAllByRole("rowgroup")[0]!)
    .getAllByRole("columnheader")
    .map((cell) => cell.textContent);

function HideGamma() {
  const controller = useTableController();
  return (
    <button type="button" onClick={() => controller.hideColumn("t", "c")}>
      hide gamma
    </button>
  );
}

afterEach(() => localStorage.clear());

describe("DataTable with the column controller", () => {
  it("shows the stored order and visibility merged with the declared columns", () => {
    localStorage.setItem(TABLE_LAYOUT_STORAGE_KEY, JSON.stringify({ t: { columnOrder: ["b", "a"], visibleColumns: ["b"] } }));
    render(
      <TableControllerProvider>
        <DataTable id="t" columns={columns} data={rows} keyExtractor={(row) => row.id} />
      </TableControllerProvider>,
    );
    expect(headers()).toEqual(["#", "Beta", "Gamma"]);
  });

  it("falls back to the default columns when the stored text is corrupt, and persists a change", () => {
    localStorage.setItem(TABLE_LAYOUT_STORAGE_KEY, "{corrupt");
    const errors = vi.spyOn(console, "error");
    render(
      <TableControllerProvider>
        <HideGamma />
        <DataTable id="t" columns={columns} data={rows} keyExtractor={(row) => row.id} />
      </TableControllerProvider>,
    );
    expect(headers()).toEqual(["#", "Alpha", "Beta", "Gamma"]);
    expect(errors).not.toHaveBeenCalled();
    fireEvent.click(screen.getByText("hide gamma"));
    expect(JSON.parse(localStorage.getItem(TABLE_LAYOUT_STORAGE_KEY)!)).toEqual({
      t: { visibleColumns: ["a", "b"], columnOrder: ["a", "b", "c"] },
    });
  });
});

describe("DataTable rows", () => {
  it("numbers rows by page and does not open a row when a button inside it is clicked", () => {
    const onRowClick = vi.fn();
    const onButton = vi.fn();
    render(
      <DataTable
        columns={[...columns, { key: "act", label: "Action", render: () => <button onClick={onButton}>Act</button> }]}
        data={rows}
        keyExtractor={(row) => row.id}
        onRowClick={onRowClick}
        pagination={{ currentPage: 3, totalPages: 4, pageSize: 20, onPageChange: () => {} }}
      />,
    );
    expect(screen.getByText("41")).toBeInTheDocument();
    expect(screen.getByText("42")).toBeInTheDocument();
    fireEvent.click(screen.getAllByText("Act")[0]!);
    expect(onButton).toHaveBeenCalledTimes(1);
    expect(onRowClick).not.toHaveBeenCalled();
    fireEvent.click(screen.getByText("a2"));
    expect(onRowClick).toHaveBeenCalledWith(rows[1], 1);
  });

  it("shows the empty message across every column, and skeletons while loading", () => {
    const { rerender } = render(<DataTable columns={columns} data={[]} keyExtractor={(row: Row) => row.id} />);
    const cell = screen.getByText("No data yet.");
    expect(cell).toHaveAttribute("colspan", "4");
    rerender(<DataTable columns={columns} data={[]} keyExtractor={(row: Row) => row.id} isLoading skeletonRows={3} />);
    expect(screen.getAllByTestId("skeleton-row")).toHaveLength(3);
  });
});

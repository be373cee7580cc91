import { fireEvent, screen, waitFor, within } from "@testing-library/react";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { currentUserStore } from "@/core/session";
import { serveByPath } from "@/core/service/serveByPath.testing";
import UtilitiesPage from "./UtilitiesPage";

// The managers of the master records are tested with their own feature; here they only mark which tab is mounted.
vi.mock("@/features/masterRecords", () => ({
  Manufacturers: () => <p>manufacturers body</p>,
  UnitManagementModal: () => <p>units body</p>,
}));

const MAIN = "65a1c0de00000000000000d1";
const godowns = [
  { _id: MAIN, name: "Bhiwandi Main Godown", description: "Plot 14", roomCount: 1, rackCount: 3 },
  { _id: "65a1c0de00000000000000d2", name: "Taloja Overflow Godown", description: "", roomCount: 2, rackCount: 1 },
];
const data = (rows: unknown) => ({ status: 200, data: { success: true, data: rows } });

function openAs(permissions: object, address = "/data-entry/utilities") {
  currentUserStore.getState().setUser({ _id: "u", username: "user", permissions } as never);
  const requests = serveByPath({
    "/api/v1/records/warehouse/godown/view": data(godowns),
    "/api/v1/records/warehouse/godown/search": data(godowns.slice(0, 1)),
  });
  renderWithModalStack(address, <UtilitiesPage />);
  return requests;
}

const tabNames = () => screen.queryAllByRole("tab").map((tab) => tab.textContent);
const searches = (requests: Array<{ url: string; body: { query: string } }>) =>
  requests.filter((request) => request.url.endsWith("/godown/search")).map((request) => request.body);

describe("the Utilities page", () => {
  it.each([
    ["an administrator asking for units", { admin: { isAdmin: true } }, "?tab=units", ["Manufacturers", "Product Units", "Warehouses"], "units body"],
    ["a product editor without a tab asked", { database: { editProductHead: true } }, "", ["Manufacturers", "Product Units"], "manufacturers body"],
    ["a warehouse user asking for units", { inventory: { manageGodown: true } }, "?tab=units", ["Warehouses"], "Bhiwandi Main Godown"],
    ["a product editor asking for an unknown tab", { database: { editProductHead: true } }, "?tab=stock", ["Manufacturers", "Product Units"], "manufacturers body"],
  ])("shows %s the allowed tabs and the right one", async (_who, permissions, query, tabs, shown) => {
    openAs(permissions, `/data-entry/utilities${query}`);
    expect(await screen.findByText(shown)).toBeInTheDocument();
    expect(tabNames()).toEqual(tabs);
    expect(screen.getByText("Manage shared reference data — manufacturers, product units, and warehouses.")).toBeInTheDocument();
  });

  it("says so when no tab is allowed", () => {
    openAs({ enquiry: { view: true } });
    expect(screen.getByRole("heading", { name: "Utilities" })).toBeInTheDocument();
    expect(screen.getByText("You don't have access to any utilities.")).toBeInTheDocument();
    expect(tabNames()).toEqual([]);
  });

  it("keeps the chosen tab in the address without a new history entry", async () => {
    openAs({ admin: { isAdmin: true } });
    await screen.findByText("manufacturers body");
    const entries = window.history.length;
    fireEvent.click(screen.getByRole("tab", { name: "Warehouses" }));
    await screen.findByRole("cell", { name: /Bhiwandi Main Godown/ });
    expect(window.location.search).toBe("?tab=warehouses");
    expect(window.history.length).toBe(entries);
    expect(screen.queryByText("manufacturers body")).not.toBeInTheDocument();
  });
});

describe("the Warehouses tab", () => {
  it.each([
    ["stock rights alone", { inventory: { manageGodown: true } }, false],
    ["godown rights scoped to one godown", { inventory: { crudGodown: true, crudGodownScope: [MAIN] } }, false],
    ["firm-wide godown rights", { inventory: { crudGodown: true, crudGodownScope: ["all"] } }, true],
  ])("with %s offers writes: %s", async (_who, permissions, writes) => {
    openAs(permissions, "/data-entry/utilities?tab=warehouses");
    const row = (await screen.findByRole("cell", { name: /Bhiwandi Main Godown/ })).closest("tr")!;
    expect(within(row).getByText("1 room · 3 racks")).toBeInTheDocument();
    expect(screen.getByText("2 rooms · 1 rack")).toBeInTheDocument();
    expect(within(row).getByRole("button", { name: /Generate QR/ })).toBeInTheDocument();
    expect(within(row).getByRole("button", { name: /Manage Rooms/ })).toBeInTheDocument();
    expect(screen.queryByRole("button", { name: /Add Godown/ }) !== null).toBe(writes);
    expect(within(row).queryByRole("button", { name: /^Edit / }) !== null).toBe(writes);
    expect(within(row).queryByRole("button", { name: /^Delete / }) !== null).toBe(writes);
    expect(screen.getByTestId("count-chip")).toHaveTextContent("2");
  });

  it("searches 350 ms after the last keystroke, and never for text cleared before then", async () => {
    const requests = openAs({ admin: { isAdmin: true } }, "/data-entry/utilities?tab=warehouses");
    await screen.findByRole("cell", { name: /Taloja Overflow Godown/ });
    const box = screen.getByRole("searchbox", { name: "Search godowns..." });
    fireEvent.change(box, { target: { value: "ma" } });
    fireEvent.change(box, { target: { value: "" } });
    await new Promise((resolve) => setTimeout(resolve, 600));
    expect(searches(requests)).toEqual([]);

    fireEvent.change(box, { target: { value: " main " } });
    await waitFor(() => expect(screen.queryByRole("cell", { name: /Taloja Overflow Godown/ })).not.toBeInTheDocument());
    expect(searches(requests)).toEqual([{ query: "main", index: { start: 0, end: 30 } }]);
    fireEvent.change(box, { target: { value: "" } });
    expect(await screen.findByRole("cell", { name: /Taloja Overflow Godown/ })).toBeInTheDocument();
  });
});

import { godownAddRequest, godownSearchRequest, godownUpdateRequest, godownViewRequest } from "@vornhal/model/requests";
import { act, fireEvent, screen, waitFor, within } from "@testing-library/react";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { currentUserStore } from "@/core/session";
import { serveByPath, type PathReply } from "@/core/service/serveByPath.testing";
import { showToast } from "@/shared/kit";
import UtilitiesPage from "./UtilitiesPage";

vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));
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

function openAs(permissions: object, address = "/data-entry/utilities", replies: Record<string, PathReply> = {}) {
  currentUserStore.getState().setUser({ _id: "u", username: "user", permissions } as never);
  const requests = serveByPath({
    [godownViewRequest.path]: data(godowns),
    [godownSearchRequest.path]: data(godowns.slice(0, 1)),
    ...replies,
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
    [
      "a product editor asking for an unknown tab",
      { database: { editProductHead: true } },
      "?tab=stock",
      ["Manufacturers", "Product Units"],
      "manufacturers body",
    ],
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
    vi.useFakeTimers({ shouldAdvanceTime: true });
    onTestFinished(() => {
      vi.useRealTimers();
    });
    const requests = openAs({ admin: { isAdmin: true } }, "/data-entry/utilities?tab=warehouses");
    await screen.findByRole("cell", { name: /Taloja Overflow Godown/ });
    const box = screen.getByRole("searchbox", { name: "Search godowns..." });
    fireEvent.change(box, { target: { value: "ma" } });
    fireEvent.change(box, { target: { value: "" } });
    await act(() => vi.advanceTimersByTimeAsync(600));
    expect(searches(requests)).toEqual([]);

    fireEvent.change(box, { target: { value: " main " } });
    await waitFor(() => expect(screen.queryByRole("cell", { name: /Taloja Overflow Godown/ })).not.toBeInTheDocument());
    expect(searches(requests)).toEqual([{ query: "main", index: { start: 0, end: 30 } }]);
    fireEvent.change(box, { target: { value: "" } });
    expect(await screen.findByRole("cell", { name: /Taloja Overflow Godown/ })).toBeInTheDocument();
  });
});

describe("the godown forms", () => {
  beforeEach(() => vi.mocked(showToast).mockClear());

  it("requires a name, sends the trimmed fields, shows the service's message and reloads", async () => {
    const requests = openAs({ admin: { isAdmin: true } }, "/data-entry/utilities?tab=warehouses", {
      [godownAddRequest.path]: { status: 200, data: { success: true, message: "Godown created successfully", data: { _id: "g3" } } },
    });
    await screen.findByRole("cell", { name: /Taloja Overflow Godown/ });
    fireEvent.click(screen.getByRole("button", { name: /Add Godown/ }));
    const form = (await screen.findByRole("heading", { name: "Add Godown" })).closest("form")!;
    fireEvent.change(within(form).getByLabelText("Name"), { target: { value: "   " } });
    fireEvent.click(within(form).getByRole("button", { name: "Create Godown" }));
    expect(await within(form).findByText("Godown name is required")).toBeInTheDocument();
    expect(requests.some((request) => request.url.endsWith("/godown/add"))).toBe(false);

    fireEvent.change(within(form).getByLabelText("Name"), { target: { value: " Pune Depot " } });
    fireEvent.change(within(form).getByLabelText("Description"), { target: { value: " near the ring road " } });
    fireEvent.click(within(form).getByRole("button", { name: "Create Godown" }));
    await waitFor(() => expect(showToast).toHaveBeenCalledWith("Godown created successfully", { variant: "success" }));
    expect(requests.find((request) => request.url.endsWith("/godown/add"))?.body).toEqual({ name: "Pune Depot", description: "near the ring road" });
    await waitFor(() => expect(requests.filter((request) => request.url.endsWith("/godown/view"))).toHaveLength(2));
    await waitFor(() => expect(screen.queryByRole("heading", { name: "Add Godown" })).not.toBeInTheDocument());
  });

  it("keeps the edit form open on a failure, with the service's message or the fallback", async () => {
    openAs({ admin: { isAdmin: true } }, "/data-entry/utilities?tab=warehouses", {
      [godownUpdateRequest.path]: [
        { status: 403, data: { success: false, message: "You do not have permission to do this." } },
        { status: 500, data: {} },
      ],
    });
    const row = (await screen.findByRole("cell", { name: /Bhiwandi Main Godown/ })).closest("tr")!;
    fireEvent.click(within(row).getByRole("button", { name: "Edit Bhiwandi Main Godown" }));
    const form = (await screen.findByRole("heading", { name: "Edit Godown" })).closest("form")!;
    expect(within(form).getByLabelText("Name")).toHaveValue("Bhiwandi Main Godown");
    for (const message of ["You do not have permission to do this.", "Failed to update godown"]) {
      fireEvent.click(within(form).getByRole("button", { name: "Save Changes" }));
      await waitFor(() => expect(showToast).toHaveBeenCalledWith(message, { variant: "danger" }));
    }
    expect(screen.getByRole("heading", { name: "Edit Godown" })).toBeInTheDocument();
  });
});

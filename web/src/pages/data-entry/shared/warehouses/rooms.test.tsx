import { godownSearchRequest, roomDeleteRequest, roomViewRequest } from "@vornhal/model/requests";
import { fireEvent, screen, waitFor, within } from "@testing-library/react";
import type { AxiosAdapter } from "axios";
import { Route, Routes } from "react-router-dom";
import { apiClient } from "@/core/service";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { currentUserStore } from "@/core/session";
import { serveByPath, type PathReply } from "@/core/service/serveByPath.testing";
import { showToast } from "@/shared/kit";
import { installIntersectionObserver } from "@/shared/pickers/pickerTestHarness";
import type { DataTableProps } from "@/shared/table";
import { RoomsPage } from "./RoomsPage";

vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));
// The suite's table is tested on its own; a plain one keeps these paging tests light on a busy machine.
vi.mock("@/shared/table", () => ({
  DataTable: ({ columns, data, keyExtractor, emptyMessage, tableEnd }: DataTableProps<{ _id: string }>) => (
    <>
      <table>
        <tbody>
          {data.length === 0 ? (
            <tr>
              <td>{emptyMessage}</td>
            </tr>
          ) : null}
          {data.map((row, index) => (
            <tr key={keyExtractor(row)}>
              {columns.map((column) => (
                <td key={column.key}>{column.render ? column.render(row, index) : String((row as Record<string, unknown>)[column.key] ?? "")}</td>
              ))}
            </tr>
          ))}
        </tbody>
      </table>
      {tableEnd}
    </>
  ),
}));

const GODOWN = "65a1c0de00000000000000d1";
const OTHER_GODOWN = "65a1c0de00000000000000d2";
const data = (rows: unknown) => ({ status: 200, data: { success: true, data: rows } });
const roomsNamed = (count: number) =>
  Array.from({ length: count }, (_, i) => ({ _id: `r${i}`, name: `Room ${i + 1}`, description: "", parentGodown: GODOWN, rackCount: i % 3 }));

function openRoutedPage(permissions: object, replies: Record<string, PathReply>) {
  currentUserStore.getState().setUser({ _id: "u", username: "user", permissions } as never);
  const requests = serveByPath({
    [godownSearchRequest.path]: data([{ _id: GODOWN, name: "Bhiwandi Main Godown", description: "", roomCount: 0, rackCount: 0 }]),
    ...replies,
  });
  renderWithModalStack(
    `/data-entry/warehouses/rooms/${GODOWN}`,
    <Routes>
      <Route path="/data-entry/warehouses/rooms/:godownId" element={<RoomsPage />} />
    </Routes>,
  );
  return requests;
}

const chip = () => screen.getByTestId("count-chip");
/** Pages of rows render slowly on a busy machine. */
const slow = { timeout: 20_000 };
const roomPages = (requests: Array<{ url: string; body: { index: { start: number; end: number }; parentGodown: string } }>) =>
  requests.filter((request) => request.url.endsWith("/room/view")).map(({ body }) => [body.parentGodown, body.index.start, body.index.end]);

beforeEach(() => vi.mocked(showToast).mockClear());
afterEach(() => vi.unstubAllGlobals());

describe("the rooms of a godown", () => {
  it("loads 45 rooms as 20, 20 and 5 as the end of the list comes into view, the chip reading 20+, 40+ and 45", async () => {
    const sentinel = installIntersectionObserver();
    const rooms = roomsNamed(45);
    const requests = openRoutedPage(
      { admin: { isAdmin: true } },
      { [roomViewRequest.path]: (body) => data(rooms.slice(body.index.start, body.index.end)) },
    );
    // The last page is held back until the chip of the middle one has been read.
    const served = apiClient.defaults.adapter as AxiosAdapter;
    let releaseLastPage!: () => void;
    const lastPageHeld = new Promise<void>((resolve) => (releaseLastPage = resolve));
    apiClient.defaults.adapter = async (config) => {
      if (String(config.url).endsWith("/room/view") && JSON.parse(String(config.data)).index.start === 40) await lastPageHeld;
      return served(config);
    };

    expect(await screen.findByText("Room 20", {}, slow)).toBeInTheDocument();
    expect(chip()).toHaveTextContent(/^20\+$/);
    sentinel.setVisible(true);
    expect(await screen.findByText("Room 40", {}, slow)).toBeInTheDocument();
    expect(chip()).toHaveTextContent(/^40\+$/);
    releaseLastPage();
    expect(await screen.findByText("Room 45", {}, slow)).toBeInTheDocument();
    await waitFor(() => expect(chip()).toHaveTextContent(/^45$/), slow);
    expect(roomPages(requests)).toEqual([
      [GODOWN, 0, 20],
      [GODOWN, 20, 40],
      [GODOWN, 40, 60],
    ]);
  }, 60_000); // three pages of rows: room to breathe on a busy machine

  it("names the godown only once the lookup has found it, and goes back to the Warehouses tab", async () => {
    openRoutedPage({ admin: { isAdmin: true } }, { [roomViewRequest.path]: data([]) });
    expect(screen.getByRole("heading", { name: "Rooms" })).toBeInTheDocument();
    expect(await screen.findByRole("heading", { name: /^Rooms in Bhiwandi Main Godown/ })).toBeInTheDocument();
    expect(await screen.findByText("No rooms yet. Add one to get started.")).toBeInTheDocument();
    fireEvent.click(screen.getByRole("button", { name: "Back" }));
    await waitFor(() => expect(screen.getByTestId("location")).toHaveTextContent("/data-entry/utilities"));
    expect(window.location.search).toBe("?tab=warehouses");
  });

  it.each([
    ["a godown scope naming this godown", { inventory: { crudGodown: true, crudGodownScope: [GODOWN] } }, true],
    ["a godown scope naming another godown", { inventory: { crudGodown: true, crudGodownScope: [OTHER_GODOWN] } }, false],
    ["room rights alone", { inventory: { crudRoom: true, crudRoomScope: ["all"] } }, false],
  ])("offers room writes to %s: %s", async (_who, permissions, writes) => {
    openRoutedPage(permissions, { [roomViewRequest.path]: data(roomsNamed(2)) });
    const row = (await screen.findByRole("cell", { name: "Room 1" })).closest("tr")!;
    expect(screen.queryByRole("button", { name: /Add Room/ }) !== null).toBe(writes);
    expect(within(row).queryByRole("button", { name: "Edit Room 1" }) !== null).toBe(writes);
    expect(within(row).getByRole("button", { name: "Manage Racks (0)" })).toBeInTheDocument();
  });

  it("shows the refusal of a room that still has racks as a danger toast and keeps the list", async () => {
    const refusal = "This room still has 2 racks. Delete them first.";
    const requests = openRoutedPage(
      { admin: { isAdmin: true } },
      {
        [roomViewRequest.path]: data(roomsNamed(3)),
        [roomDeleteRequest.path]: { status: 409, data: { success: false, code: "ROOM_HAS_RACKS", message: refusal } },
      },
    );
    const row = (await screen.findByRole("cell", { name: "Room 3" })).closest("tr")!;
    fireEvent.click(within(row).getByRole("button", { name: "Delete Room 3" }));
    const confirm = await screen.findByRole("heading", { name: 'Delete "Room 3"?' });
    expect(screen.getByText("Deletion will fail if the room contains racks or is referenced by historical stock movements.")).toBeInTheDocument();
    fireEvent.click(within(confirm.parentElement!).getByRole("button", { name: "Delete" }));
    await waitFor(() => expect(vi.mocked(showToast)).toHaveBeenCalledWith(refusal, { variant: "danger" }));
    expect(requests.find((request) => request.url.endsWith("/room/delete"))?.body).toEqual({ _id: "r2" });
    expect(roomPages(requests)).toHaveLength(1);
    expect(screen.getByRole("cell", { name: "Room 3" })).toBeInTheDocument();
    expect(vi.mocked(showToast)).not.toHaveBeenCalledWith("Room deleted successfully", expect.anything());
  });
});

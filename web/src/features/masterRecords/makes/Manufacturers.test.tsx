import { fireEvent, screen, waitFor, within } from "@testing-library/react";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { apiClient } from "@/core/service";
import { scriptedAdapter } from "@/core/service/testAdapter";
import { showToast } from "@/shared/kit";
import { Manufacturers } from "./Manufacturers";

vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));

const TATA = { _id: "65a1c0de0000000000000007", name: "Tata Steel" };
const JINDAL = { _id: "65a1c0de0000000000000008", name: "Jindal" };

function service() {
  const scripted = scriptedAdapter(() => {
    const url = scripted.requests.at(-1)?.url ?? "";
    if (url.endsWith("/make/view")) return { status: 200, data: { success: true, data: [TATA, JINDAL] } };
    if (url.endsWith("/make/search")) return { status: 200, data: { success: true, data: [TATA] } };
    if (url.endsWith("/make/update"))
      return { status: 200, data: { success: true, message: "Manufacturer updated", data: { _id: TATA._id, name: "Tata Steel Ltd" } } };
    if (url.endsWith("/make/add"))
      return { status: 200, data: { success: true, message: "Manufacturer added successfully", data: { _id: "65a1c0de0000000000000009" } } };
    return { status: 200, data: { success: true, message: "Deleted", data: null } };
  });
  apiClient.defaults.adapter = scripted.adapter;
  const sent = (path: string) => scripted.requests.filter((config) => config.url?.endsWith(path)).map((config) => JSON.parse(String(config.data)));
  return { sent };
}

const table = () => document.getElementById("makes-table") ?? screen.getByRole("table");

beforeEach(() => vi.mocked(showToast).mockClear());

describe("Manufacturers", () => {
  it("confirms a rename with both names in curly quotes; Go Back keeps the typed name and sends nothing", async () => {
    const { sent } = service();
    renderWithModalStack("/", <Manufacturers />);
    fireEvent.click(await screen.findByRole("button", { name: "Edit Tata Steel" }));
    const field = await screen.findByLabelText("Manufacturer Name");
    fireEvent.change(field, { target: { value: "Tata Steel Ltd" } });
    fireEvent.click(screen.getByRole("button", { name: "Update" }));

    const warning =
      "Renaming \u201cTata Steel\u201d to \u201cTata Steel Ltd\u201d will update this manufacturer name across all associated enquiries and suppliers. This action cannot be undone.";
    expect(await screen.findByText(warning)).toBeInTheDocument();
    fireEvent.click(screen.getByRole("button", { name: "Go Back" }));
    await waitFor(() => expect(screen.queryByText(warning)).toBeNull());
    expect(screen.getByLabelText("Manufacturer Name")).toHaveValue("Tata Steel Ltd");
    expect(sent("/make/update")).toEqual([]);

    fireEvent.click(await screen.findByRole("button", { name: "Update" }));
    fireEvent.click(await screen.findByRole("button", { name: "Confirm Update" }));
    await waitFor(() => expect(sent("/make/update")).toEqual([{ _id: TATA._id, name: "Tata Steel Ltd" }]));
    await waitFor(() => expect(screen.queryByLabelText("Manufacturer Name")).toBeNull());
    expect(within(table()).getByText("Tata Steel Ltd")).toBeInTheDocument();
    expect(showToast).toHaveBeenCalledWith("Manufacturer updated.", { variant: "success" });
  });

  it("searches 350 ms after typing, shows the matches in place of the list, and brings the list back when cleared", async () => {
    const { sent } = service();
    renderWithModalStack("/", <Manufacturers />);
    expect(await screen.findByText("Jindal")).toBeInTheDocument();
    expect(screen.getByLabelText("Manufacturer count")).toHaveTextContent("2");
    const box = screen.getByPlaceholderText("Search manufacturers...");
    fireEvent.change(box, { target: { value: "ta" } });
    fireEvent.change(box, { target: { value: "tat" } });
    await waitFor(() => expect(screen.queryByText("Jindal")).toBeNull());
    expect(sent("/make/search")).toEqual([{ query: "tat", neededFields: "name", limit: 30 }]);
    fireEvent.change(box, { target: { value: "" } });
    expect(screen.getByText("Jindal")).toBeInTheDocument();
  });
});

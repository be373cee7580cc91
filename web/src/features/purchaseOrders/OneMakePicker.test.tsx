import { fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { serveByPath, type RequestBody } from "@/core/service/serveByPath.testing";
import type { ScriptedReply } from "@/core/service/testAdapter";
import { showToast } from "@/shared/kit/showToast";
import { installIntersectionObserver, useControlledValue } from "@/shared/pickers/pickerTestHarness";
import { OneMakePicker } from "./OneMakePicker";

vi.mock("@/shared/kit/showToast", () => ({ showToast: vi.fn() }));

const BY_SUPPLIER = "/api/v1/records/make/view-by-supplier";
const SEARCH_BY_SUPPLIER = "/api/v1/records/make/search-by-supplier";
const TATA = { _id: "65a1c0de0000000000000007", name: "Tata Steel" };
const JINDAL = { _id: "65a1c0de0000000000000008", name: "Jindal" };
const CARRIES_BOTH = "65a1c0de0000000000000011";
const ALSO_TATA = "65a1c0de0000000000000013";
const JINDAL_ONLY = "65a1c0de0000000000000012";
const HEAD = "65a1c0de000000000000000b";

const listed = (data: unknown): ScriptedReply => ({ status: 200, data: { success: true, data } });
const makesOf: Record<string, unknown[]> = { [CARRIES_BOTH]: [TATA, JINDAL], [ALSO_TATA]: [TATA], [JINDAL_ONLY]: [JINDAL] };
const bySupplier = (body: RequestBody) => listed(makesOf[body.supplierId] ?? []);

function Picker({ supplierId, initial, spy }: { supplierId: string; initial: string[]; spy: (ids: string[]) => void }) {
  const controlled = useControlledValue(initial, spy);
  return <OneMakePicker supplierId={supplierId} productHead={HEAD} {...controlled} />;
}

beforeEach(() => {
  installIntersectionObserver();
  vi.spyOn(console, "error").mockImplementation(() => {});
  vi.mocked(showToast).mockClear();
});

describe("OneMakePicker", () => {
  it("names a loaded make, keeps it for a new supplier that carries it and clears it for one that does not", async () => {
    const requests = serveByPath({ [BY_SUPPLIER]: bySupplier });
    const spy = vi.fn();
    const { rerender } = render(<Picker supplierId={CARRIES_BOTH} initial={[TATA._id]} spy={spy} />);
    await screen.findByText("Tata Steel");
    expect(requests[0]?.body).toMatchObject({ supplierId: CARRIES_BOTH, productHead: HEAD, index: { start: 0, end: 9999 } });
    expect(screen.queryByRole("button", { name: "Search make…" })).toBeNull();

    rerender(<Picker supplierId={ALSO_TATA} initial={[TATA._id]} spy={spy} />);
    await waitFor(() => expect(requests.filter((request) => request.body.supplierId === ALSO_TATA)).toHaveLength(1));
    await new Promise((settle) => setTimeout(settle, 20));
    expect(spy).not.toHaveBeenCalled();

    rerender(<Picker supplierId={JINDAL_ONLY} initial={[TATA._id]} spy={spy} />);
    await waitFor(() => expect(spy).toHaveBeenCalledWith([]));
    expect(screen.getByRole("button", { name: "Search make…" })).toBeInTheDocument();
  });

  it("searches the supplier's makes, takes one make and gives the search back when it is removed", async () => {
    const requests = serveByPath({ [BY_SUPPLIER]: bySupplier, [SEARCH_BY_SUPPLIER]: listed([TATA, JINDAL]) });
    const spy = vi.fn();
    render(<Picker supplierId={CARRIES_BOTH} initial={[]} spy={spy} />);
    fireEvent.click(screen.getByRole("button", { name: "Search make…" }));
    fireEvent.change(screen.getByPlaceholderText("Search make…"), { target: { value: "ji" } });
    const list = await screen.findByRole("listbox");
    fireEvent.click(await within(list).findByRole("option", { name: "Jindal" }));
    expect(spy).toHaveBeenLastCalledWith([JINDAL._id]);
    expect(requests.find((request) => request.url === "/api/v1/records/make/search-by-supplier")?.body).toMatchObject({
      query: "ji",
      supplierId: CARRIES_BOTH,
      limit: 20,
    });
    expect(screen.queryByRole("button", { name: "Search make…" })).toBeNull();

    fireEvent.click(await screen.findByRole("button", { name: "Remove Jindal" }));
    expect(spy).toHaveBeenLastCalledWith([]);
    await waitFor(() => expect(screen.getByRole("button", { name: "Search make…" })).toHaveFocus());
  });

  it("tells the user when the search fails and lists nothing", async () => {
    serveByPath({ [BY_SUPPLIER]: listed([]), [SEARCH_BY_SUPPLIER]: { status: 500, data: { success: false } } });
    render(<Picker supplierId={CARRIES_BOTH} initial={[]} spy={vi.fn()} />);
    fireEvent.click(screen.getByRole("button", { name: "Search make…" }));
    fireEvent.change(screen.getByPlaceholderText("Search make…"), { target: { value: "x" } });
    await waitFor(() => expect(showToast).toHaveBeenCalledWith("Failed to search manufacturers.", { variant: "danger" }));
    expect(await screen.findByText("No makes found")).toBeInTheDocument();
  });

  it("shows the hint in place of the search while no make is chosen", () => {
    serveByPath({});
    render(<OneMakePicker value={[]} onChange={() => {}} hint="Choose a category first" />);
    expect(screen.getByText("Choose a category first")).toBeInTheDocument();
    expect(screen.queryByRole("button", { name: "Search make…" })).toBeNull();
  });
});

import { fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { InfiniteLoader } from "./InfiniteLoader";
import { SearchComponent, type SearchComponentProps } from "./SearchComponent";
import { Searchableautocomplete, type SearchableautocompleteProps } from "./Searchableautocomplete";
import { deferred, installIntersectionObserver, optionsNamed, useControlledValue } from "./pickerTestHarness";
import type { PickerValue } from "./pickerValue";
import type { PickerOption } from "./pickerTypes";

let sentinel: ReturnType<typeof installIntersectionObserver>;
let errorLog: ReturnType<typeof vi.spyOn>;
beforeEach(() => {
  sentinel = installIntersectionObserver();
  errorLog = vi.spyOn(console, "error").mockImplementation(() => {});
});
afterEach(() => {
  vi.unstubAllGlobals();
  errorLog.mockRestore();
});

type Props = Omit<SearchComponentProps, "value" | "onChange"> & { initial?: PickerValue; spy?: (value: PickerValue) => void };
function Picker({ initial = "", spy, ...props }: Props) {
  const controlled = useControlledValue<PickerValue>(initial, spy);
  return <SearchComponent placeholder="Customer" debounceMs={0} {...props} {...controlled} />;
}

type AutoProps = Omit<SearchableautocompleteProps, "value" | "onChange"> & { initial?: PickerValue; spy?: (value: PickerValue) => void };
function Auto({ initial = "", spy, ...props }: AutoProps) {
  const controlled = useControlledValue<PickerValue>(initial, spy);
  return <Searchableautocomplete placeholder="Folder" {...props} {...controlled} />;
}

const open = (name = "Customer") => fireEvent.click(screen.getByRole("button", { name }));
const optionLabels = () =>
  within(screen.getByRole("listbox"))
    .queryAllByRole("option")
    .map((option) => option.textContent);

describe("server paging", () => {
  it("keeps more on after a full page, asks the next window and appends without duplicates", async () => {
    const onSearch = vi.fn(async (_query: string, start: number) =>
      start === 0 ? optionsNamed("C", 0, 20) : [...optionsNamed("C", 19, 1), ...optionsNamed("C", 20, 3)],
    );
    render(<Picker onSearch={onSearch} />);
    expect(onSearch).not.toHaveBeenCalled();
    open();
    await waitFor(() => expect(optionLabels()).toHaveLength(20));
    expect(screen.getByTestId("infinite-loader")).toBeInTheDocument();

    sentinel.setVisible(true);
    await waitFor(() => expect(optionLabels()).toHaveLength(23));
    expect(onSearch.mock.calls.map((call) => call.slice(0, 3))).toEqual([
      ["", 0, 20],
      ["", 20, 40],
    ]);
    expect(screen.queryByTestId("infinite-loader")).not.toBeInTheDocument();
  });

  it("never shows the answer of an outdated search text", async () => {
    const answers = { ab: deferred<PickerOption[]>(), abc: deferred<PickerOption[]>() } as Record<
      string,
      ReturnType<typeof deferred<PickerOption[]>>
    >;
    const onSearch = vi.fn((query: string) => answers[query]?.promise ?? Promise.resolve([]));
    render(<Picker onSearch={onSearch} />);
    open();
    const search = screen.getByPlaceholderText("Search customer…");
    fireEvent.change(search, { target: { value: "ab" } });
    await waitFor(() => expect(onSearch).toHaveBeenCalledWith("ab", 0, 20));
    fireEvent.change(search, { target: { value: "abc" } });
    await waitFor(() => expect(onSearch).toHaveBeenCalledWith("abc", 0, 20));
    answers.abc!.resolve([
      { label: "ABC Ltd", value: "3" },
      { label: "ABC Pvt", value: "4" },
    ]);
    await waitFor(() => expect(optionLabels()).toEqual(["ABC Ltd", "ABC Pvt"]));
    answers.ab!.resolve([
      { label: "AB Traders", value: "1" },
      { label: "AB Sons", value: "2" },
    ]);
    await new Promise((settle) => setTimeout(settle, 20));
    expect(optionLabels()).toEqual(["ABC Ltd", "ABC Pvt"]);
  });

  it("shows the loading row, then empties the list and logs when the first page fails", async () => {
    const first = deferred<PickerOption[]>();
    render(<Picker onSearch={() => first.promise} />);
    open();
    await waitFor(() => expect(screen.getByRole("option", { name: "Loading…" })).toHaveAttribute("aria-disabled", "true"));
    first.reject(new Error("down"));
    await waitFor(() => expect(screen.getByText("No results found")).toBeInTheDocument());
    expect(errorLog).toHaveBeenCalledWith("[SearchableAutocomplete] Search failed:", expect.any(Error));
  });
});

describe("SearchComponent", () => {
  const local = [
    { label: "Café Rouge", value: "1" },
    { label: "Cafeteria Supplies", value: "2" },
    { label: "Delta Tools", value: "3" },
  ];

  it("filters local options by contains, ignoring case and accents, and picks one", async () => {
    const spy = vi.fn();
    render(<Picker options={local} spy={spy} />);
    open();
    const search = screen.getByPlaceholderText("Search customer…");
    fireEvent.change(search, { target: { value: "CAFE" } });
    expect(optionLabels()).toEqual(["Café Rouge", "Cafeteria Supplies"]);
    fireEvent.change(search, { target: { value: "zzz" } });
    expect(screen.getByText("No results found")).toBeInTheDocument();
    fireEvent.change(search, { target: { value: "" } });
    fireEvent.click(screen.getByRole("option", { name: "Delta Tools" }));
    expect(spy).toHaveBeenLastCalledWith("3");
    expect(screen.queryByRole("listbox")).not.toBeInTheDocument();

    fireEvent.click(screen.getByRole("button", { name: "Clear selection" }));
    expect(spy).toHaveBeenLastCalledWith("");
    expect(screen.getByRole("button", { name: "Customer" })).toHaveTextContent("Customer");
  });

  it("selects a lone option at once when nothing is selected", async () => {
    const spy = vi.fn();
    render(<Picker options={[{ label: "Only One", value: "9" }]} spy={spy} />);
    await waitFor(() => expect(spy).toHaveBeenCalledWith("9"));
    expect(screen.getByRole("button", { name: "Customer" })).toHaveTextContent("Only One");
  });

  it("leaves a list narrowed to one option by typing, and a cleared lone option, to the user", async () => {
    const spy = vi.fn();
    render(<Picker options={local} spy={spy} />);
    open();
    fireEvent.change(screen.getByPlaceholderText("Search customer…"), { target: { value: "delta" } });
    expect(optionLabels()).toEqual(["Delta Tools"]);
    await new Promise((settle) => setTimeout(settle, 20));
    expect(spy).not.toHaveBeenCalled();
    fireEvent.click(screen.getByRole("option", { name: "Delta Tools" }));
    expect(spy).toHaveBeenLastCalledWith("3");
    fireEvent.click(screen.getByRole("button", { name: "Clear selection" }));
    await new Promise((settle) => setTimeout(settle, 20));
    expect(spy).toHaveBeenLastCalledWith("");
    expect(screen.getByRole("button", { name: "Customer" })).toHaveTextContent("Customer");
  });

  it("shows chips in multiple mode that can be removed one by one", () => {
    const spy = vi.fn();
    render(<Picker options={local} selectionMode="multiple" initial={["1", "3"]} spy={spy} />);
    expect(screen.getByText("Café Rouge")).toBeInTheDocument();
    fireEvent.click(screen.getByRole("button", { name: "Remove Café Rouge" }));
    expect(spy).toHaveBeenLastCalledWith(["3"]);
    open();
    fireEvent.click(screen.getByRole("option", { name: "Cafeteria Supplies" }));
    expect(spy).toHaveBeenLastCalledWith(["3", "2"]);
    expect(screen.getByRole("listbox")).toHaveAttribute("aria-multiselectable", "true");
  });

  it("resolves the label of a preset value, ignoring a late answer for a value since changed", async () => {
    const labels = { a: deferred<PickerOption>(), b: deferred<PickerOption>() } as Record<string, ReturnType<typeof deferred<PickerOption>>>;
    const fetchOptionById = vi.fn((id: string) => labels[id]!.promise);
    const { rerender } = render(
      <SearchComponent placeholder="Customer" value="a" onChange={vi.fn()} onSearch={vi.fn(async () => [])} fetchOptionById={fetchOptionById} />,
    );
    rerender(
      <SearchComponent placeholder="Customer" value="b" onChange={vi.fn()} onSearch={vi.fn(async () => [])} fetchOptionById={fetchOptionById} />,
    );
    labels.b!.resolve({ label: "Bharat Pumps", value: "b" });
    await waitFor(() => expect(screen.getByRole("button", { name: "Customer" })).toHaveTextContent("Bharat Pumps"));
    labels.a!.resolve({ label: "Acme", value: "a" });
    await new Promise((settle) => setTimeout(settle, 20));
    expect(screen.getByRole("button", { name: "Customer" })).toHaveTextContent("Bharat Pumps");
  });
});

describe("Searchableautocomplete", () => {
  it("prefetches, keeps the initial option at the head while it is the value, and logs load-more failures", async () => {
    const onSearch = vi.fn(async (_query: string, start: number) => {
      if (start > 0) throw new Error("page 2 down");
      return optionsNamed("F", 0, 20);
    });
    render(<Auto onSearch={onSearch} prefetch initial="pinned" initialOption={{ label: "Q3 Folder", value: "pinned" }} />);
    expect(screen.getByRole("button", { name: "Folder" })).toHaveTextContent("Q3 Folder");
    await waitFor(() => expect(onSearch).toHaveBeenCalledWith("", 0, 20));
    open("Folder");
    await waitFor(() => expect(optionLabels()).toHaveLength(21));
    expect(optionLabels()[0]).toBe("Q3 Folder");
    expect(screen.getByPlaceholderText("Search folder...")).toBeInTheDocument();

    sentinel.setVisible(true);
    await waitFor(() => expect(errorLog).toHaveBeenCalledWith("Load-more failed:", expect.any(Error)));
    expect(optionLabels()).toHaveLength(21);

    fireEvent.click(screen.getByRole("option", { name: "F 4" }));
    open("Folder");
    expect(optionLabels()[0]).toBe("F 0");
  });
});

describe("InfiniteLoader", () => {
  it("keeps loading while in view as each fetch ends, and stops when nothing more comes", () => {
    const loadMore = vi.fn();
    const { rerender } = render(<InfiniteLoader loadMore={loadMore} hasMore isFetching={false} />);
    sentinel.setVisible(true);
    expect(loadMore).toHaveBeenCalledTimes(1);
    rerender(<InfiniteLoader loadMore={loadMore} hasMore isFetching />);
    expect(screen.getByRole("status", { name: "Loading" })).toBeInTheDocument();
    rerender(<InfiniteLoader loadMore={loadMore} hasMore isFetching={false} />);
    expect(loadMore).toHaveBeenCalledTimes(2);
    rerender(<InfiniteLoader loadMore={loadMore} hasMore={false} isFetching={false} />);
    sentinel.setVisible(false);
    sentinel.setVisible(true);
    expect(loadMore).toHaveBeenCalledTimes(2);
  });

  it("asks again when a page arrives before its fetching state was ever drawn", () => {
    const loadMore = vi.fn();
    const { rerender } = render(<InfiniteLoader loadMore={loadMore} hasMore isFetching={false} />);
    sentinel.setVisible(true);
    expect(loadMore).toHaveBeenCalledTimes(1);
    // The list grew, but the loader's flags look exactly as before the load.
    rerender(<InfiniteLoader loadMore={loadMore} hasMore isFetching={false} className="grown" />);
    expect(loadMore).toHaveBeenCalledTimes(2);
  });
});

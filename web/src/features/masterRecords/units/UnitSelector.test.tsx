import { act, fireEvent, render, screen, within } from "@testing-library/react";
import { useState } from "react";
import type { OptionLookup, PickerOption } from "@/shared/pickers";
import { UnitSelector, type UnitSelectorProps } from "./UnitSelector";

const UNITS: PickerOption[] = [
  { value: "u1", label: "Kilogram (kg)" },
  { value: "u2", label: "Square metre (m2)" },
  { value: "u3", label: "Mètre (m)" },
];

function Harness(props: Omit<UnitSelectorProps, "selectedIds" | "onChange"> & { initial?: string[]; spy?: (ids: string[]) => void }) {
  const { initial = [], spy, ...rest } = props;
  const [ids, setIds] = useState(initial);
  return (
    <UnitSelector
      {...rest}
      selectedIds={ids}
      onChange={(next) => {
        setIds(next);
        spy?.(next);
      }}
    />
  );
}

const openChoice = () => fireEvent.click(screen.getByRole("button", { name: "Search and select units..." }));
const typeSearch = (text: string) => fireEvent.change(screen.getByPlaceholderText("Search units..."), { target: { value: text } });
const chosenTable = () => screen.getByRole("table");

describe("UnitSelector, local mode", () => {
  it("shows chosen units split into name and short form, offers only the rest and appends a pick", () => {
    const spy = vi.fn();
    render(<Harness allUnits={UNITS} initial={["u2"]} spy={spy} />);
    expect(within(chosenTable()).getByText("Square metre")).toBeInTheDocument();
    expect(within(chosenTable()).getByText("m2")).toBeInTheDocument();
    openChoice();
    expect(screen.queryByRole("option", { name: "Square metre (m2)" })).toBeNull();
    typeSearch("METRE");
    // Accents and case are ignored, and the chosen unit stays out of the offer.
    expect(screen.getAllByRole("option").map((option) => option.textContent)).toEqual(["Mètre (m)"]);
    fireEvent.click(screen.getByRole("option", { name: "Mètre (m)" }));
    expect(spy).toHaveBeenLastCalledWith(["u2", "u3"]);
    // The list closes on a pick; opened again, its search is empty and the pick is no longer offered.
    expect(screen.queryByPlaceholderText("Search units...")).toBeNull();
    openChoice();
    expect(screen.getByPlaceholderText("Search units...")).toHaveValue("");
    expect(screen.getAllByRole("option").map((option) => option.textContent)).toEqual(["Kilogram (kg)"]);
  });

  it("says so when every unit is chosen, and removes a unit by its button", () => {
    const spy = vi.fn();
    render(<Harness allUnits={UNITS} initial={["u1", "u2", "u3"]} spy={spy} />);
    openChoice();
    expect(screen.getByText("All units selected")).toBeInTheDocument();
    fireEvent.click(screen.getByRole("button", { name: "Remove Kilogram (kg)" }));
    expect(spy).toHaveBeenLastCalledWith(["u2", "u3"]);
  });

  it("shows no remove buttons and no choice when disabled", () => {
    render(<Harness allUnits={UNITS} initial={["u1"]} disabled />);
    expect(within(chosenTable()).getByText("Kilogram")).toBeInTheDocument();
    expect(screen.queryByRole("button")).toBeNull();
  });
});

describe("UnitSelector, server mode", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it("asks once, 300 ms after the last of three quick keystrokes, and only while open", async () => {
    const onSearch = vi.fn<OptionLookup>(async () => UNITS);
    render(<Harness onSearch={onSearch} />);
    await act(() => vi.advanceTimersByTimeAsync(1000));
    expect(onSearch).not.toHaveBeenCalled();

    openChoice();
    typeSearch("k");
    await act(() => vi.advanceTimersByTimeAsync(100));
    typeSearch("ki");
    await act(() => vi.advanceTimersByTimeAsync(100));
    typeSearch("kil");
    await act(() => vi.advanceTimersByTimeAsync(299));
    expect(onSearch).not.toHaveBeenCalled();
    await act(() => vi.advanceTimersByTimeAsync(1));
    expect(onSearch).toHaveBeenCalledTimes(1);
    expect(onSearch).toHaveBeenCalledWith("kil", 0, 20);
    expect(screen.getByRole("option", { name: "Kilogram (kg)" })).toBeInTheDocument();
  });

  it("names chosen ids it does not know by loading all units once", async () => {
    const onSearch = vi.fn<OptionLookup>(async () => UNITS);
    const { rerender } = render(<UnitSelector onSearch={onSearch} selectedIds={["u2"]} onChange={() => {}} />);
    await act(() => vi.advanceTimersByTimeAsync(0));
    expect(onSearch).toHaveBeenCalledExactlyOnceWith("", 0, 9999);
    expect(within(chosenTable()).getByText("Square metre")).toBeInTheDocument();
    rerender(<UnitSelector onSearch={onSearch} selectedIds={["u2", "gone"]} onChange={() => {}} />);
    await act(() => vi.advanceTimersByTimeAsync(0));
    expect(onSearch).toHaveBeenCalledTimes(1);
    expect(within(chosenTable()).getByText("gone")).toBeInTheDocument();
  });

  it('says "No units found" when the search finds nothing', async () => {
    render(<Harness onSearch={async () => []} />);
    openChoice();
    await act(() => vi.advanceTimersByTimeAsync(300));
    expect(screen.getByText("No units found")).toBeInTheDocument();
  });
});

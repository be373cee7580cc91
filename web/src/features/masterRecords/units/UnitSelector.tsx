import { useMemo, type ReactNode } from "react";
import type { OptionLookup, PickerOption } from "@/shared/pickers";
import { ChosenListSelect, type ChosenColumn } from "@/shared/pickers/ChosenListSelect";
import { splitUnitLabel } from "../unitLabel";

/** A unit the selector can show: an option "Name (short)" or a unit record. */
export type UnitChoice = PickerOption | { _id: string; name: string; shortform?: string };

export type UnitSelectorProps = {
  label?: ReactNode;
  placeholder?: string;
  /** Local mode: the units on offer. */
  allUnits?: UnitChoice[];
  /** Server mode: a unit lookup over (query, start, end); keep it stable across renders. */
  onSearch?: OptionLookup;
  selectedIds: string[];
  onChange: (ids: string[]) => void;
  error?: ReactNode;
  disabled?: boolean;
};

const asOption = (unit: UnitChoice): PickerOption =>
  "value" in unit ? unit : { value: unit._id, label: `${unit.name} ${unit.shortform ? `(${unit.shortform})` : ""}`.trim() };

const COLUMNS: ChosenColumn[] = [
  { header: "Display Name", render: (option) => splitUnitLabel(option.label).name },
  { header: "Shortform", render: (option) => splitUnitLabel(option.label).shortform },
];

const NO_UNITS: UnitChoice[] = [];

/** The allowed units of a product head or code: chosen units in a table, more picked from a search. */
export function UnitSelector({
  label = "Allowed Units",
  placeholder = "Search and select units...",
  allUnits,
  onSearch,
  ...rest
}: UnitSelectorProps) {
  const units = allUnits ?? NO_UNITS;
  const localOptions = useMemo(() => units.map(asOption), [units]);
  return (
    <ChosenListSelect
      {...rest}
      label={label}
      placeholder={placeholder}
      source={onSearch && !allUnits ? { kind: "server", onSearch } : { kind: "local", options: localOptions }}
      columns={COLUMNS}
      texts={{ searchPlaceholder: "Search units...", noneLeft: "All units selected", notFound: "No units found" }}
    />
  );
}

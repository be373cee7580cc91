import type { ReactNode } from "react";
import type { OptionLookup, PickerOption } from "@/shared/pickers";
import { ChosenListSelect, type ChosenColumn } from "@/shared/pickers/ChosenListSelect";

export type RecordMultiSelectProps = {
  label?: ReactNode;
  placeholder?: string;
  /** Server search over (query, start, end); keep it stable across renders. */
  onSearch: OptionLookup;
  selectedIds: string[];
  onChange: (ids: string[]) => void;
  error?: ReactNode;
  disabled?: boolean;
  /** Names a chosen id the search no longer offers (a deleted record still referenced). */
  fetchOptionById?: (id: string) => Promise<PickerOption | undefined>;
};

const NAME_COLUMN: ChosenColumn[] = [{ header: "Name", render: (option) => option.label }];
const TEXTS = { searchPlaceholder: "Search...", noneLeft: "No more items available", notFound: "No more items available" };

/** Several records chosen from a service search, listed by name. */
export function RecordMultiSelect({ placeholder = "Search...", onSearch, ...rest }: RecordMultiSelectProps) {
  return (
    <ChosenListSelect
      {...rest}
      placeholder={placeholder}
      source={{ kind: "server", onSearch }}
      columns={NAME_COLUMN}
      texts={{ ...TEXTS, searchPlaceholder: placeholder }}
    />
  );
}

import { useCallback, useRef, type ReactNode } from "react";
import { fetchChargeType, searchChargeTypes, type ChargeTypeMeta, type ChargeTypeOption } from "./chargeTypeLookup";
import { singleId } from "./pickerValue";
import { SearchComponent } from "./SearchComponent";

export type AdditionalChargeAutocompleteProps = {
  value: string | null | undefined;
  /** The charge type's id and what it carries (title, tax rate, whether it may be negative); no meta when cleared. */
  onChange: (id: string, meta: ChargeTypeMeta | undefined) => void;
  error?: ReactNode;
  isDisabled?: boolean;
  className?: string;
};

/** The charge type of a document's additional charge. */
export function AdditionalChargeAutocomplete({ value, onChange, error, isDisabled, className }: AdditionalChargeAutocompleteProps) {
  const metaById = useRef(new Map<string, ChargeTypeMeta>());
  const remember = useCallback((option: ChargeTypeOption) => metaById.current.set(option.value, option.meta), []);
  const onSearch = useCallback(
    async (query: string, start: number, end: number) => {
      const options = await searchChargeTypes(query, start, end);
      options.forEach(remember);
      return options;
    },
    [remember],
  );
  const fetchOptionById = useCallback(
    async (id: string) => {
      const option = await fetchChargeType(id);
      if (option) remember(option);
      return option;
    },
    [remember],
  );
  return (
    <SearchComponent
      placeholder="Select charge type"
      className={className}
      error={error}
      isDisabled={isDisabled}
      value={value}
      onChange={(next) => {
        const id = singleId(next);
        onChange(id, id ? metaById.current.get(id) : undefined);
      }}
      onSearch={onSearch}
      fetchOptionById={fetchOptionById}
    />
  );
}

import { useCallback, type ReactNode } from "react";
import { fetchContactPersonOption, searchContactPersonOptions } from "./lookups";
import { singleId } from "./pickerValue";
import { SearchComponent } from "./SearchComponent";

export type ContactPersonSearchProps = {
  /** The customer whose contact persons are offered; without one the picker is disabled. */
  customerId?: string | null;
  value: string | null | undefined;
  onChange: (value: string) => void;
  label?: ReactNode;
  placeholder?: string;
  error?: ReactNode;
  isDisabled?: boolean;
};

/** The contact persons of one customer; asks the service nothing until a customer is chosen. */
export function ContactPersonSearch({
  customerId = "",
  value,
  onChange,
  label = "Contact Person",
  placeholder = "Search contact persons",
  error,
  isDisabled,
}: ContactPersonSearchProps) {
  const hasCustomer = Boolean(customerId?.trim());
  const onSearch = useCallback(
    (query: string, start: number, end: number) => searchContactPersonOptions(query, start, end, customerId),
    [customerId],
  );
  return (
    <SearchComponent
      label={label}
      placeholder={placeholder}
      error={error}
      isDisabled={isDisabled || !hasCustomer}
      value={value}
      onChange={(next) => onChange(singleId(next))}
      onSearch={onSearch}
      fetchOptionById={hasCustomer ? fetchContactPersonOption : undefined}
    />
  );
}

import { useCallback, type ReactNode } from "react";
import {
  SearchComponent,
  fetchProductCodeOption,
  fetchProductHeadOption,
  fetchSupplierContactPersonOption,
  fetchSupplierOption,
  searchProductCodeOptions,
  searchProductHeadOptions,
  searchSupplierContactPersonOptions,
  searchSupplierOptions,
  type OptionLookup,
  type PickerOption,
  type PickerValue,
} from "@/shared/pickers";

export type MasterPickerProps = {
  /** The chosen record's id ("" or nothing when none). */
  value: string | null | undefined;
  onChange: (id: string) => void;
  label?: ReactNode;
  placeholder?: string;
  error?: ReactNode;
  isDisabled?: boolean;
  className?: string;
  /** Focus the picker when it is first shown. */
  autoFocus?: boolean;
};

export type ProductCodeSearchProps = MasterPickerProps & { headId: string | null | undefined };
export type SupplierContactPersonSearchProps = MasterPickerProps & { supplierId: string | null | undefined };

type PickerOver = Omit<MasterPickerProps, "label" | "placeholder"> & {
  label: ReactNode;
  placeholder: string;
  onSearch: OptionLookup;
  fetchOptionById: (id: string) => Promise<PickerOption | undefined>;
};

/** One record chosen through the shared search picker, its value always a single id. */
function SinglePicker({ onChange, ...rest }: PickerOver) {
  return <SearchComponent {...rest} onChange={(value: PickerValue) => onChange(Array.isArray(value) ? (value[0] ?? "") : value)} />;
}

export function ProductHeadSearch({ label = "Product Head", placeholder = "Search product heads", ...rest }: MasterPickerProps) {
  return (
    <SinglePicker {...rest} label={label} placeholder={placeholder} onSearch={searchProductHeadOptions} fetchOptionById={fetchProductHeadOption} />
  );
}

/** The codes of one head; disabled, and offering nothing, until a head is given. */
export function ProductCodeSearch({
  label = "Product Code",
  placeholder = "Search product codes",
  headId,
  isDisabled,
  ...rest
}: ProductCodeSearchProps) {
  const onSearch = useCallback((query: string, start: number, end: number) => searchProductCodeOptions(query, start, end, headId), [headId]);
  return (
    <SinglePicker
      {...rest}
      label={label}
      placeholder={placeholder}
      onSearch={onSearch}
      fetchOptionById={fetchProductCodeOption}
      isDisabled={isDisabled || !headId?.trim()}
    />
  );
}

export function SupplierSearch({ label = "Supplier", placeholder = "Search suppliers", ...rest }: MasterPickerProps) {
  return <SinglePicker {...rest} label={label} placeholder={placeholder} onSearch={searchSupplierOptions} fetchOptionById={fetchSupplierOption} />;
}

/** The contact persons of one supplier; disabled until a supplier is given. */
export function SupplierContactPersonSearch({
  label = "Supplier Contact Person",
  placeholder = "Search supplier contact persons",
  supplierId,
  isDisabled,
  ...rest
}: SupplierContactPersonSearchProps) {
  const onSearch = useCallback(
    (query: string, start: number, end: number) => searchSupplierContactPersonOptions(query, start, end, supplierId),
    [supplierId],
  );
  return (
    <SinglePicker
      {...rest}
      label={label}
      placeholder={placeholder}
      onSearch={onSearch}
      fetchOptionById={fetchSupplierContactPersonOption}
      isDisabled={isDisabled || !supplierId?.trim()}
    />
  );
}

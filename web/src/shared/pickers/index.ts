export type { PickerOption, OptionLookup } from "./pickerTypes";
export type { PickerValue, SelectionMode } from "./pickerValue";
export {
  searchCustomerOptions,
  searchContactPersonOptions,
  searchFirmContactPersonOptions,
  searchProductHeadOptions,
  ProductHeadSearchBySupplier,
  searchProductCodeOptions,
  searchProductUnitOptions,
  searchMakeOptions,
  MakeSearchBySupplier,
  FolderSearch,
  fetchProductCodeDetails,
  fetchProductUnitOption,
  contactPersonLabel,
  productUnitLabel,
  searchSupplierOptions,
  searchSupplierContactPersonOptions,
  supplierContactPersonLabel,
  fetchProductHeadOption,
  fetchProductCodeOption,
  fetchSupplierOption,
  fetchMakeOption,
  DELETED_MARK,
  fetchSupplierContactPersonOption,
  fetchCustomerOption,
  fetchContactPersonOption,
  loadMakesOfHead,
  loadMakesOfSupplier,
} from "./lookups";
export { InfiniteLoader, infiniteLoader, type InfiniteLoaderProps } from "./InfiniteLoader";
export { SearchComponent, type SearchComponentProps } from "./SearchComponent";
export { Searchableautocomplete, type SearchableautocompleteProps } from "./Searchableautocomplete";
export { CP, type CPProps } from "./CustomerPicker";
export { ContactPersonSearch, type ContactPersonSearchProps } from "./ContactPersonSearch";
export { CustomerContactPersonPicker } from "./CustomerContactPersonPicker";
export { MakeSelector, MAKE_SEARCH_FAILED, type MakeSelectorProps } from "./MakeSelector";
export { ChosenListSelect, type ChosenListSelectProps } from "./ChosenListSelect";
export { AdditionalChargeAutocomplete, type AdditionalChargeAutocompleteProps } from "./AdditionalChargeAutocomplete";
export { chargeTypeLabel, type ChargeTypeMeta } from "./chargeTypeLookup";

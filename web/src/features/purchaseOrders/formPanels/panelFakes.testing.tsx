// Module fakes for tests of the purchase-order panels and the forms built on them: the pickers become
// plain inputs named by their placeholder, and the make picker only shows the line's make.
import { IdInput } from "@/shared/pickers/pickerFakes.testing";

/** For `vi.mock("@/features/masterRecords", …)`. */
export const fakeMasterRecordPickers = () => ({ SupplierSearch: IdInput, SupplierContactPersonSearch: IdInput, ProductCodeSearch: IdInput });

/** For `vi.mock("@/shared/pickers", …)`: the lookups stay real. */
export const withFakeSearchComponent = async (original: () => Promise<object>) => ({ ...(await original()), SearchComponent: IdInput });

/** For `vi.mock("@/features/purchaseOrders", …)`: the make picker has its own tests. */
export const withFakeMakePicker = async (original: () => Promise<object>) => ({
  ...(await original()),
  OneMakePicker: ({ value }: { value: string[] }) => <output aria-label="Make">{value.join(",")}</output>,
});

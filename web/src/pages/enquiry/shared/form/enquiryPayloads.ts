import { convertLineDescriptions } from "@/features/editors";
import type { EnquiryFormLine, EnquiryFormValues } from "./enquiryFormValues";

/** The nine keys a saved line carries on edit and copy. */
export const SAVED_LINE_KEYS = [
  "idOfProductCode",
  "quantity",
  "pricePerUnit",
  "hsnCode",
  "unit",
  "discountInPercentage",
  "taxRateInPercentage",
  "description",
  "make",
] as const;

type SavedLine = Pick<EnquiryFormLine, (typeof SAVED_LINE_KEYS)[number]>;

const savedLine = (line: EnquiryFormLine): SavedLine => ({
  idOfProductCode: line.idOfProductCode,
  quantity: line.quantity,
  pricePerUnit: line.pricePerUnit,
  hsnCode: line.hsnCode,
  unit: line.unit,
  discountInPercentage: line.discountInPercentage,
  taxRateInPercentage: line.taxRateInPercentage,
  description: line.description,
  make: line.make,
});

const nextTurn = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

/**
 * The form values with each line's description taken from its editor and turned into HTML.
 * `editorStates[i]` is line i's current editor state (undefined keeps the form's text).
 */
export async function valuesForSending(values: EnquiryFormValues, editorStates: readonly (string | undefined)[]): Promise<EnquiryFormValues> {
  const lines = values.products.map((line, index) => ({ ...line, description: editorStates[index] ?? line.description }));
  await nextTurn();
  return { ...values, products: await convertLineDescriptions(lines) };
}

/** The header and lines of an edit or a copy: the folder is left out when none is chosen. */
function savedEnquiry(values: EnquiryFormValues) {
  return {
    idOfCustomer: values.idOfCustomer,
    idOfContactPerson: values.idOfContactPerson,
    ...(values.idOfEnquiryFolder ? { idOfEnquiryFolder: values.idOfEnquiryFolder } : {}),
    dateOfEnquiry: values.dateOfEnquiry,
    enquiryNo: values.enquiryNo,
    modeOfEnquiry: values.modeOfEnquiry,
  };
}

/** `records/enquiry/add`: the form values as they stand, the folder left out when none is chosen. */
export function addBody(values: EnquiryFormValues) {
  const { idOfEnquiryFolder, ...rest } = values;
  return idOfEnquiryFolder ? values : rest;
}

export type EditCarry = { createdBy?: string; currentVersion?: number };

/** `records/enquiry/edit`: the whole new state of the enquiry. */
export function editBody(id: string, values: EnquiryFormValues, carry: EditCarry) {
  return {
    _id: id,
    newEnquiryData: {
      ...savedEnquiry(values),
      currentStatus: values.currentStatus,
      createdBy: carry.createdBy,
      currentVersion: carry.currentVersion ?? 1,
      attachments: values.attachments,
      products: values.products.map(savedLine),
    },
  };
}

/** `records/enquiry/add` for a copy: a new pending enquiry. */
export function copyBody(values: EnquiryFormValues) {
  return { ...savedEnquiry(values), currentStatus: "pending", attachments: values.attachments, products: values.products.map(savedLine) };
}

type Loose = Record<string, unknown>;
/** Empty identifiers are left out: a draft may lack them, but may not name "" as one. */
const withoutEmptyIds = <T extends Loose>(record: T, keys: readonly string[]): Partial<T> =>
  Object.fromEntries(Object.entries(record).filter(([key, value]) => !(keys.includes(key) && value === ""))) as Partial<T>;

/** `records/enquiry-draft/update`: the draft as it stands, nothing validated. */
export function draftBody(id: string, values: EnquiryFormValues) {
  return {
    _id: id,
    ...withoutEmptyIds(values, ["idOfCustomer", "idOfContactPerson", "idOfEnquiryFolder", "modeOfEnquiry"]),
    products: values.products.map((line) => withoutEmptyIds(line, ["productCategory", "idOfProductCode", "unit"])),
  };
}

import { productHeadForm, type ProductHeadForm } from "@vornhal/model/records/productForms";
import type { ProductHeadRecord } from "../shared/products/productRequests";

/** The head form's values; the description is editor state JSON until it is sent. */
export type HeadFormValues = {
  name: string;
  externalDisplayHead: string;
  defaultDescription: string;
  defaultHSNcode: number;
  defaultTaxRate: number;
  isHSNcodeSameForAllCodes: boolean;
  isTaxRateSameForAllCodes: boolean;
  allowedUnit: string[];
  allowedMakes: string[];
};
export type HeadField = keyof HeadFormValues;
export type HeadFormErrors = Partial<Record<HeadField, string>>;

export const HEAD_TABS = [
  { key: "details", label: "Details" },
  { key: "units", label: "Units & Makes" },
] as const;
export type HeadTab = (typeof HEAD_TABS)[number]["key"];

/** Fields in form order, with the tab each lives on. */
export const HEAD_FIELD_TABS: ReadonlyArray<[HeadField, HeadTab]> = [
  ["name", "details"],
  ["externalDisplayHead", "details"],
  ["defaultDescription", "details"],
  ["defaultHSNcode", "details"],
  ["defaultTaxRate", "details"],
  ["isHSNcodeSameForAllCodes", "details"],
  ["isTaxRateSameForAllCodes", "details"],
  ["allowedUnit", "units"],
  ["allowedMakes", "units"],
];

export const emptyHeadForm = (): HeadFormValues => ({
  name: "",
  externalDisplayHead: "",
  defaultDescription: "",
  defaultHSNcode: 0,
  defaultTaxRate: 0,
  isHSNcodeSameForAllCodes: false,
  isTaxRateSameForAllCodes: false,
  allowedUnit: [],
  allowedMakes: [],
});

const numberOr0 = (value: unknown) => (typeof value === "number" && Number.isFinite(value) ? value : 0);

/** A stored head as form values (ids as text, numbers 0 when missing); the description is converted by the caller. */
export function headFormFrom(head: ProductHeadRecord, descriptionState: string): HeadFormValues {
  return {
    name: head.name ?? "",
    externalDisplayHead: head.externalDisplayHead ?? "",
    defaultDescription: descriptionState,
    defaultHSNcode: numberOr0(head.defaultHSNcode),
    defaultTaxRate: numberOr0(head.defaultTaxRate),
    isHSNcodeSameForAllCodes: head.isHSNcodeSameForAllCodes === true,
    isTaxRateSameForAllCodes: head.isTaxRateSameForAllCodes === true,
    allowedUnit: (head.allowedUnit ?? []).map(String),
    allowedMakes: (head.allowedMakes ?? []).map(String),
  };
}

/** Typing the name fills the external name until the user has typed there. */
export function withName(values: HeadFormValues, name: string, externalTouched: boolean): HeadFormValues {
  return externalTouched ? { ...values, name } : { ...values, name, externalDisplayHead: name };
}

/** The request body, or the errors by field when the form does not pass the shared rules. */
export function checkHeadForm(values: HeadFormValues, toHtml: (state: string) => string): { form: ProductHeadForm } | { errors: HeadFormErrors } {
  const form: ProductHeadForm = { ...values, defaultDescription: toHtml(values.defaultDescription) };
  const parsed = productHeadForm.safeParse(form);
  if (parsed.success) return { form };
  const errors: HeadFormErrors = {};
  for (const issue of parsed.error.issues) {
    const field = issue.path[0] as HeadField;
    errors[field] ??= issue.message;
  }
  return { errors };
}

/** The tab holding the first failing field. */
export const tabOfFirstError = (errors: HeadFormErrors): HeadTab | undefined => HEAD_FIELD_TABS.find(([field]) => errors[field])?.[1];

import { productCodeForm, type ProductCodeForm } from "@vornhal/model/records/productForms";
import type { ProductCodeRecord } from "../../shared/products/productRequests";

/** The head's rules a code inherits. */
export type HeadRules = {
  allowedUnit: string[];
  defaultHSNcode: number;
  isHSNcodeSameForAllCodes: boolean;
  defaultTaxRate: number;
  isTaxRateSameForAllCodes: boolean;
};

export type CodeFormValues = {
  name: string;
  allowedUnit: string[];
  /** Editor state JSON until it is sent. */
  defaultDescription: string;
  hsnCode: number;
  defaultTaxRate: number;
  isHsnSameAlways: boolean;
  isTaxRateSameAlways: boolean;
};
export type CodeFormErrors = Partial<Record<keyof CodeFormValues, string>>;

/** A new code starts from its head: its units, HSN, tax rate, "same for all" flags and description. */
export function newCodeForm(head: HeadRules, descriptionState: string): CodeFormValues {
  return {
    name: "",
    allowedUnit: [...head.allowedUnit],
    defaultDescription: descriptionState,
    hsnCode: head.defaultHSNcode,
    defaultTaxRate: head.defaultTaxRate,
    isHsnSameAlways: head.isHSNcodeSameForAllCodes,
    isTaxRateSameAlways: head.isTaxRateSameForAllCodes,
  };
}

const numberOr0 = (value: unknown) => (typeof value === "number" && Number.isFinite(value) ? value : 0);

/** A stored code as form values; where the head fixes the HSN or tax rate, the head's value wins. */
export function codeFormFrom(code: ProductCodeRecord, head: HeadRules, descriptionState: string): CodeFormValues {
  return {
    name: code.name ?? "",
    allowedUnit: (code.allowedUnit ?? []).map(String),
    defaultDescription: descriptionState,
    hsnCode: head.isHSNcodeSameForAllCodes ? head.defaultHSNcode : numberOr0(code.hsnCode),
    defaultTaxRate: head.isTaxRateSameForAllCodes ? head.defaultTaxRate : numberOr0(code.defaultTaxRate),
    isHsnSameAlways: head.isHSNcodeSameForAllCodes || code.isHsnSameAlways === true,
    isTaxRateSameAlways: head.isTaxRateSameForAllCodes || code.isTaxRateSameAlways === true,
  };
}

export function checkCodeForm(
  values: CodeFormValues,
  headId: string,
  toHtml: (state: string) => string,
): { form: ProductCodeForm } | { errors: CodeFormErrors } {
  const form: ProductCodeForm = { ...values, head: headId, defaultDescription: toHtml(values.defaultDescription) };
  const parsed = productCodeForm.safeParse(form);
  if (parsed.success) return { form };
  const errors: CodeFormErrors = {};
  for (const issue of parsed.error.issues) {
    const field = issue.path[0] as keyof CodeFormValues;
    errors[field] ??= issue.message;
  }
  return { errors };
}

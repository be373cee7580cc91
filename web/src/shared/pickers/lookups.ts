import {
  recordSearchBySupplierRequest,
  recordSearchRequest,
  recordViewBySupplierRequest,
  recordViewRequest,
  type JsonRequest,
  type RecordKind,
} from "@vornhal/model/requests";
import { viewRecordById } from "@/core/records";
import { sendRequest } from "@/core/service";
import { isBlank, lookupPage, textOf, type LookupFailureReport, type LookupSpec } from "./lookupRequest";
import type { PickerOption } from "./pickerTypes";

const API_ERROR = "API Error:";
const REQUEST_FAILED = "Request Failed:";

const byName = (row: Record<string, unknown>): PickerOption => ({ label: textOf(row, "name"), value: textOf(row, "_id") });

/** "Name (short)" for a unit, trimmed when it has no short form. */
export function productUnitLabel(row: Record<string, unknown>): string {
  const shortform = textOf(row, "shortform");
  return `${textOf(row, "name")} ${shortform ? `(${shortform})` : ""}`.trim();
}

const unitOption = (row: Record<string, unknown>): PickerOption => ({ label: productUnitLabel(row), value: textOf(row, "_id") });

function plain(kind: RecordKind, fields: string | undefined, toOption: LookupSpec["toOption"], prefixes: [string, string]): LookupSpec {
  return {
    view: recordViewRequest(kind),
    search: recordSearchRequest(kind),
    viewFields: fields,
    searchFields: fields,
    toOption,
    refusedPrefix: prefixes[0],
    failedPrefix: prefixes[1],
  };
}

const customerOption = (row: Record<string, unknown>): PickerOption => ({ label: textOf(row, "customerName"), value: textOf(row, "_id") });
const customerSpec = plain("customer", "customerName _id", customerOption, [API_ERROR, REQUEST_FAILED]);
const productHeadSpec = plain("product-head", "name _id", byName, [API_ERROR, REQUEST_FAILED]);
const unitSpec = plain("product-unit", "name _id shortform", unitOption, ["UnitSearch Failed:", "UnitSearch Failed:"]);
const folderSpec = plain("enquiry-folder", undefined, byName, ["FolderSearch Failed:", "FolderSearch Failed:"]);

export const searchCustomerOptions = (query: string, start: number, end: number) => lookupPage(customerSpec, query, start, end);

/** Salutation, first and last name joined by blanks, leaving out empty parts. */
export function contactPersonLabel(row: Record<string, unknown>): string {
  return ["salutation", "firstName", "lastName"]
    .map((key) => textOf(row, key).trim())
    .filter(Boolean)
    .join(" ");
}

/** Contact persons as pickers list them, by salutation, first and last name. */
const contactPersonViewSpec: LookupSpec = {
  view: recordViewRequest("contact-person"),
  viewFields: "salutation firstName lastName _id",
  toOption: (row) => ({ label: contactPersonLabel(row), value: textOf(row, "_id") }),
  refusedPrefix: API_ERROR,
  failedPrefix: REQUEST_FAILED,
};

export function searchContactPersonOptions(query: string, start: number, end: number, customerId: string | undefined | null) {
  if (isBlank(customerId)) return Promise.resolve<PickerOption[]>([]);
  return lookupPage(
    {
      ...contactPersonViewSpec,
      search: recordSearchRequest("contact-person"),
      extraKeys: { customerId },
      searchFields: "salutation firstName lastName _id phoneNumber email post",
    },
    query,
    start,
    end,
  );
}

/** One page of every contact person of the firm, whatever their customer, looked up by name. */
export const searchFirmContactPersonOptions = (query: string, start: number, end: number) => lookupPage(contactPersonViewSpec, query, start, end);

export const searchProductHeadOptions = (query: string, start: number, end: number) => lookupPage(productHeadSpec, query, start, end);

export function ProductHeadSearchBySupplier(query: string, start: number, end: number, supplierId: string) {
  const prefix = "ProductHeadSearchBySupplier Failed:";
  return lookupPage(
    {
      view: recordViewBySupplierRequest("product-head"),
      search: recordSearchBySupplierRequest("product-head"),
      extraKeys: { supplierId },
      viewFields: "name _id",
      searchFields: "name _id",
      toOption: byName,
      refusedPrefix: prefix,
      failedPrefix: prefix,
    },
    query,
    start,
    end,
  );
}

export function searchProductCodeOptions(query: string, start: number, end: number, headId: string | undefined | null) {
  if (isBlank(headId)) return Promise.resolve<PickerOption[]>([]);
  return lookupPage({ ...plain("product-code", "name _id", byName, [API_ERROR, REQUEST_FAILED]), extraKeys: { headId } }, query, start, end);
}

export const searchProductUnitOptions = (query: string, start: number, end: number) => lookupPage(unitSpec, query, start, end);

const productHeadKey = (productHead: string | undefined | null) => (isBlank(productHead) ? {} : { productHead });

export function searchMakeOptions(query: string, start: number, end: number, productHead?: string | null, failureReport?: LookupFailureReport) {
  return lookupPage(
    { ...plain("make", "name _id", byName, [REQUEST_FAILED, REQUEST_FAILED]), extraKeys: productHeadKey(productHead), failureReport },
    query,
    start,
    end,
  );
}

/** Enough positions to hold every make of a head. */
const ALL_MAKES_END = 9999;

/** Every make a view lists, or undefined when they cannot be read, so callers can tell "none" from "unknown". */
async function loadAllMakes(view: JsonRequest, keys: Record<string, unknown>): Promise<PickerOption[] | undefined> {
  const body = { type: "index", index: { start: 0, end: ALL_MAKES_END }, ...keys, neededFields: "name _id" };
  const result = await sendRequest(view, body);
  if (!result.ok || !Array.isArray(result.data)) {
    console.error(REQUEST_FAILED, result.message);
    return undefined;
  }
  return (result.data as unknown[]).filter((row): row is Record<string, unknown> => typeof row === "object" && row !== null).map(byName);
}

/** Every make of a head (all makes without one), or undefined when they cannot be read. */
export const loadMakesOfHead = (productHead: string | null | undefined) => loadAllMakes(recordViewRequest("make"), productHeadKey(productHead));

/** Every make a supplier carries (of one head when given), or undefined when they cannot be read. */
export const loadMakesOfSupplier = (supplierId: string, productHead?: string | null) =>
  loadAllMakes(recordViewBySupplierRequest("make"), { supplierId, ...productHeadKey(productHead) });

export function MakeSearchBySupplier(
  query: string,
  start: number,
  end: number,
  supplierId: string,
  productHead?: string | null,
  failureReport?: LookupFailureReport,
) {
  const prefix = "MakeSearchBySupplier Failed:";
  return lookupPage(
    {
      view: recordViewBySupplierRequest("make"),
      search: recordSearchBySupplierRequest("make"),
      extraKeys: { supplierId, ...productHeadKey(productHead) },
      viewFields: "name _id",
      searchFields: "name _id",
      toOption: byName,
      refusedPrefix: prefix,
      failedPrefix: prefix,
      failureReport,
    },
    query,
    start,
    end,
  );
}

const supplierSpec = plain("supplier", "name _id", byName, [API_ERROR, REQUEST_FAILED]);

export const searchSupplierOptions = (query: string, start: number, end: number) => lookupPage(supplierSpec, query, start, end);

/** Salutation and name joined by a blank, else the e-mail, else "Unnamed CP". */
export function supplierContactPersonLabel(row: Record<string, unknown>): string {
  const name = [textOf(row, "salutation").trim(), textOf(row, "name").trim()].filter(Boolean).join(" ");
  return name || textOf(row, "email").trim() || "Unnamed CP";
}

const supplierContactPersonOption = (row: Record<string, unknown>): PickerOption => ({
  label: supplierContactPersonLabel(row),
  value: textOf(row, "_id"),
});

const SUPPLIER_CONTACT_PERSON_FIELDS = "salutation name email _id";

export function searchSupplierContactPersonOptions(query: string, start: number, end: number, supplierId: string | undefined | null) {
  if (isBlank(supplierId)) return Promise.resolve<PickerOption[]>([]);
  return lookupPage(
    {
      ...plain("supplier-contact-person", SUPPLIER_CONTACT_PERSON_FIELDS, supplierContactPersonOption, [API_ERROR, REQUEST_FAILED]),
      extraKeys: { supplierId },
    },
    query,
    start,
    end,
  );
}

export const FolderSearch = (query: string, start: number, end: number) => lookupPage(folderSpec, query, start, end);

/** Reads one record by id; `undefined` when the request fails or is refused. */
async function viewById(kind: RecordKind, id: string, neededFields: string): Promise<Record<string, unknown> | undefined> {
  const result = await viewRecordById(kind, id, neededFields);
  return result.ok ? result.data : undefined;
}

export const PRODUCT_CODE_DETAIL_FIELDS = "name _id allowedUnit defaultDescription hsnCode defaultTaxRate isTaxRateSameAlways isHsnSameAlways";

/** A product code's defaults for a line, or an empty object when it cannot be read. */
export async function fetchProductCodeDetails(id: string): Promise<Record<string, unknown>> {
  return (await viewById("product-code", id, PRODUCT_CODE_DETAIL_FIELDS)) ?? {};
}

/** One unit as a picker option, or nothing when it cannot be read. */
export const fetchProductUnitOption = (id: string) => optionById("product-unit", id, "name _id shortform", unitOption, "UnitFetchById Failed:");

/** A record deleted while still referenced keeps its stored name, marked so nobody takes it for a live one. */
export const DELETED_MARK = " (deleted)";

/** One record as a picker option, or nothing (logged with `failedPrefix`) when it cannot be read. */
async function optionById(
  kind: RecordKind,
  id: string,
  neededFields: string,
  toOption: (row: Record<string, unknown>) => PickerOption,
  failedPrefix: string,
): Promise<PickerOption | undefined> {
  const record = await viewById(kind, id, neededFields);
  if (!record) {
    console.error(failedPrefix, id);
    return undefined;
  }
  const option = toOption(record);
  return record.deleted === true ? { ...option, label: option.label + DELETED_MARK } : option;
}

export const fetchProductHeadOption = (id: string) => optionById("product-head", id, "name _id", byName, "Fetch ProductHead by ID Failed:");
export const fetchProductCodeOption = (id: string) => optionById("product-code", id, "name _id", byName, "Fetch ProductCode by ID Failed:");
export const fetchMakeOption = (id: string) => optionById("make", id, "name _id", byName, "Fetch Make by ID Failed:");
export const fetchSupplierOption = (id: string) => optionById("supplier", id, "name _id", byName, "Fetch Supplier by ID Failed:");
export const fetchSupplierContactPersonOption = (id: string) =>
  optionById("supplier-contact-person", id, SUPPLIER_CONTACT_PERSON_FIELDS, supplierContactPersonOption, "Fetch SupplierContactPerson by ID Failed:");

/** One customer as a picker option, or nothing when it cannot be read. */
export const fetchCustomerOption = (id: string) => optionById("customer", id, "customerName _id", customerOption, "Fetch by ID Failed:");

/** One customer's contact person as a picker option, or nothing when it cannot be read. */
export const fetchContactPersonOption = (id: string) =>
  optionById(
    "contact-person",
    id,
    "salutation firstName lastName _id",
    (row) => ({ label: contactPersonLabel(row), value: textOf(row, "_id") }),
    "Fetch CP by ID Failed:",
  );

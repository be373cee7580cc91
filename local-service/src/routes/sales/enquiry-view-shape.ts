import { formatDocumentNumber } from "@vornhal/model/numbering";
import type { RecordStore, StoredRecord } from "../../store/record-store.ts";
import { fileKind, userKind } from "../../users/user-records.ts";
import { firmCalendarDayOf } from "../../util/firm-day.ts";
import { quotationNumberConfig, readNumberConfig } from "../settings/number-configs.ts";
import { contactPersonName } from "./enquiry-draft-companions.ts";
import { quotationDraftKind } from "../../sales/enquiry-store.ts";

type Fields = Record<string, unknown>;

const text = (value: unknown) => (typeof value === "string" ? value : "");
const idList = (value: unknown) => (Array.isArray(value) ? value.filter((id): id is string => typeof id === "string") : []);
const objectOf = (value: unknown): Fields | undefined =>
  value !== null && typeof value === "object" && !Array.isArray(value) ? (value as Fields) : undefined;

/** The firm's record of that kind (deleted ones too: a reference keeps its name). */
function ownRecord(store: RecordStore, kind: string, firmId: string, id: unknown): StoredRecord | undefined {
  if (typeof id !== "string" || !id) return undefined;
  const record = store.get(kind, id);
  return record?.firmId === firmId ? record : undefined;
}

const pick = (record: StoredRecord | undefined, fields: readonly string[]): Fields | undefined =>
  record ? Object.fromEntries(fields.filter((field) => field in record).map((field) => [field, record[field]])) : undefined;

const userName = (user: StoredRecord | undefined) => text(user?.name) || text(user?.username);

/** Files as attachment entries: id, name, size and type. */
function attachmentEntries(store: RecordStore, firmId: string, ids: unknown): Fields[] {
  return idList(ids).map((id) => {
    const file = ownRecord(store, fileKind, firmId, id);
    return { _id: id, filename: text(file?.filename), ...(file ? { size: file.size, mimeType: file.mimeType } : {}) };
  });
}

/** A product line with the names of its head, code, unit and makes beside the stored identifiers. */
export function populatedLine(store: RecordStore, firmId: string, line: Fields): Fields {
  const code = ownRecord(store, "ProductCode", firmId, line.idOfProductCode);
  // A draft line may carry only the head it was started under.
  const head = ownRecord(store, "ProductHead", firmId, code?.head ?? line.productCategory);
  const unit = ownRecord(store, "ProductUnit", firmId, line.unit);
  return {
    ...line,
    idOfProductHead: head?._id ?? null,
    nameOfProductHead: head ? text(head.name) : null,
    externalDisplayHeadOfProductHead: head ? text(head.externalDisplayHead) : null,
    nameOfProductCode: code ? text(code.name) : null,
    defaultDescription: code ? text(code.defaultDescription) : null,
    nameOfUnit: unit ? text(unit.name) : null,
    shortformOfUnit: unit ? text(unit.shortform) : null,
    makeDetails: idList(line.make).map((id) => {
      const make = ownRecord(store, "Make", firmId, id);
      return { _id: id, name: make ? text(make.name) : null, attachments: attachmentEntries(store, firmId, make?.attachments) };
    }),
    productCodeAttachments: attachmentEntries(store, firmId, code?.attachments),
    productHeadAttachments: attachmentEntries(store, firmId, head?.attachments),
  };
}

const populatedLines = (store: RecordStore, firmId: string, lines: unknown) =>
  Array.isArray(lines) ? lines.map((line) => populatedLine(store, firmId, objectOf(line) ?? {})) : undefined;

/** The customer and contact person of a document (an enquiry, an order or a draft) with their names and details. */
export function partyCompanions(store: RecordStore, record: StoredRecord): Fields {
  const customer = ownRecord(store, "Customer", record.firmId, record.idOfCustomer);
  const person = ownRecord(store, "ContactPerson", record.firmId, record.idOfContactPerson);
  return {
    nameOfCustomer: text(customer?.customerName),
    nameOfContactPerson: person ? contactPersonName(store, person._id) : "",
    ...(customer ? { customerDetails: pick(customer, ["_id", "customerName", "address", "gstNumber", "defaultQuotationTerms"]) } : {}),
    ...(person ? { cpDetails: pick(person, ["_id", "salutation", "firstName", "lastName", "email", "phoneNumber", "post"]) } : {}),
  };
}

/** When the last quotation of an enquiry (or of the order made from it) was sent. */
export function lastOfferDate(record: StoredRecord): number | undefined {
  const logs = Array.isArray(record.offerlogs) ? (record.offerlogs as Fields[]) : [];
  return logs
    .map((log) => log.offerSendDate)
    .filter((time): time is number => typeof time === "number")
    .at(-1);
}

/**
 * The record's quotation number in the firm's format on the firm's day it was sent, or null without
 * one; `format` may override parts of the firm's format (the lookup by number also reads it unpadded).
 */
export function formattedQuotationNo(store: RecordStore, record: StoredRecord, format: Fields = {}): string | null {
  const number = objectOf(record.quotationNo);
  if (!number || typeof number.base !== "number") return null;
  const firmFormat = readNumberConfig(store, record.firmId, quotationNumberConfig).format;
  const sentOn = firmCalendarDayOf(lastOfferDate(record) ?? Date.now());
  return formatDocumentNumber({ ...firmFormat, ...format }, number.base, Number(number.revision) || 0, sentOn);
}

/** The record's quotation number as it was issued; one issued before the text was kept reads in the firm's format. */
export function issuedQuotationNo(store: RecordStore, record: StoredRecord): string | null {
  const issued = objectOf(record.quotationNo)?.text;
  return typeof issued === "string" && issued !== "" ? issued : formattedQuotationNo(store, record);
}

function quotationCompanions(store: RecordStore, record: StoredRecord): Fields {
  const offerDate = lastOfferDate(record);
  const short = issuedQuotationNo(store, record);
  const draft = store.list(quotationDraftKind, record.firmId, (candidate) => candidate.enquiryId === record._id)[0];
  return {
    quotationNoShort: short,
    quotationDraft: draft ? { subject: draft.subject ?? null, terms: draft.terms ?? null, columnConfig: draft.columnConfig } : null,
    ...(offerDate !== undefined ? { offerDate } : {}),
  };
}

/**
 * The enquiry view shape: the stored fields asked for, with the names and details the pages
 * show beside them. Only fields present in `projected` are expanded.
 */
export function enquiryViewCompanions(store: RecordStore, record: StoredRecord, projected: Fields): Fields {
  const firmId = record.firmId;
  const folder = ownRecord(store, "EnquiryFolder", firmId, record.idOfEnquiryFolder);
  const out: Fields = {
    ...partyCompanions(store, record),
    ...quotationCompanions(store, record),
    nameOfCreatedBy: userName(ownRecord(store, userKind, firmId, record.createdBy)),
    ...(folder ? { nameOfEnquiryFolder: text(folder.name), colorOfEnquiryFolder: text(folder.color) } : {}),
  };
  const lines = populatedLines(store, firmId, projected.products);
  if (lines) out.products = lines;
  const po = objectOf(projected.po);
  if (po) out.po = { ...po, nameOfPoUploadedBy: userName(ownRecord(store, userKind, firmId, po.poUploadedBy)) };
  if (Array.isArray(projected.attachments)) out.attachments = attachmentEntries(store, firmId, projected.attachments);
  if (Array.isArray(projected.commisionList)) out.commisionList = populatedCommissions(store, firmId, projected.commisionList);
  return out;
}

/** Associated party expense entries with the name of each entry's contact person. */
export function populatedCommissions(store: RecordStore, firmId: string, entries: unknown[]): Fields[] {
  return entries.map((entry) => {
    const fields = objectOf(entry) ?? {};
    return { ...fields, nameOfCP: ownRecord(store, "ContactPerson", firmId, fields.idOfCP) ? contactPersonName(store, fields.idOfCP) : null };
  });
}

/** A draft as the continue page loads it: its party names and its lines with their head and code names. */
export function enquiryDraftViewCompanions(store: RecordStore, record: StoredRecord, projected: Fields): Fields {
  const folder = ownRecord(store, "EnquiryFolder", record.firmId, record.idOfEnquiryFolder);
  const lines = populatedLines(store, record.firmId, projected.products);
  return {
    ...partyCompanions(store, record),
    ...(folder ? { nameOfEnquiryFolder: text(folder.name), colorOfEnquiryFolder: text(folder.color) } : {}),
    ...(lines ? { products: lines } : {}),
  };
}

import { z } from "zod";
import { dateText, requiredText } from "../common";
import { contactPersonSchema, customerSchema, editedSupplierSchema, supplierContactPersonSchema, supplierSchema } from "../records/masterRecords";
import { productCodeForm, productHeadForm } from "../records/productForms";
import { memoised } from "./memoised";
import { productCodeRow, productHeadRow, recordId } from "./records";
import { defineFileRequest, defineRequest } from "./serviceRequest";

/** What an add or an update of a master record answers: the record's id. */
const savedId = z.object({ _id: z.string() });

/** A customer as stored: the shared record with a name that is not blank. */
export const customerBody = customerSchema.extend({ customerName: requiredText("Customer name is required") });

/** Customers and suppliers are updated as `{ _id, data }`; the service checks `data` itself. */
const partyUpdate = <Data extends z.ZodType>(data: Data) => z.object({ _id: z.string(), data });

export const customerAddRequest = defineRequest("/api/v1/records/customer/add", { body: customerBody, reply: savedId });
export const customerUpdateRequest = defineRequest("/api/v1/records/customer/update", { body: partyUpdate(customerBody), reply: savedId });

/** The contact person's editable fields; the customer it belongs to is fixed when it is added. */
export const contactPersonChanges = contactPersonSchema.omit({ company: true });

export const contactPersonAddRequest = defineRequest("/api/v1/records/contact-person/add", { body: contactPersonSchema, reply: savedId });
export const contactPersonUpdateRequest = defineRequest("/api/v1/records/contact-person/update", {
  body: contactPersonChanges.extend({ _id: z.string() }),
  reply: savedId,
});

export const supplierAddRequest = defineRequest("/api/v1/records/supplier/add", { body: supplierSchema, reply: savedId });
/** A removed make or product head still in use refuses the update until a retry carries `allowCascade`. */
export const supplierUpdateRequest = defineRequest("/api/v1/records/supplier/update", {
  body: partyUpdate(editedSupplierSchema).extend({ allowCascade: z.boolean().optional() }),
  reply: savedId,
});

/** A supplier contact person's editable fields; the supplier it belongs to is fixed when it is added. */
export const supplierContactPersonChanges = supplierContactPersonSchema.omit({ supplier: true });

export const supplierContactPersonAddRequest = defineRequest("/api/v1/records/supplier-contact-person/add", {
  body: supplierContactPersonSchema,
  reply: savedId,
});
export const supplierContactPersonUpdateRequest = defineRequest("/api/v1/records/supplier-contact-person/update", {
  body: supplierContactPersonChanges.extend({ _id: z.string() }),
  reply: savedId,
});

/** The firm's default terms of one document kind; empty when the firm has set none. */
const defaultTerms = z.object({ defaultTerms: z.string() });

export const quotationDefaultTermsRequest = defineRequest("/api/v1/records/quotation-personalisation/default-terms", {
  body: z.object({}),
  reply: defaultTerms,
});
export const purchaseOrderDefaultTermsRequest = defineRequest("/api/v1/records/purchase-order-personalisation/default-terms", {
  body: z.object({}),
  reply: defaultTerms,
});

/** An update of a head or code; only a confirmed retry carries `allowCascade`. */
const withIdAndCascade = { _id: recordId, allowCascade: z.boolean().optional() };

export const productHeadAddRequest = defineRequest("/api/v1/records/product-head/add", { body: productHeadForm, reply: productHeadRow });
export const productHeadUpdateRequest = defineRequest("/api/v1/records/product-head/update", {
  body: productHeadForm.extend(withIdAndCascade),
  reply: productHeadRow,
});
export const productCodeAddRequest = defineRequest("/api/v1/records/product-code/add", { body: productCodeForm, reply: productCodeRow });
export const productCodeUpdateRequest = defineRequest("/api/v1/records/product-code/update", {
  body: productCodeForm.extend(withIdAndCascade),
  reply: productCodeRow,
});
export const productCodeTransferHeadRequest = defineRequest("/api/v1/records/product-code/transfer-head", {
  body: z.object({ codeId: recordId, fromHeadId: recordId, toHeadId: recordId }),
  reply: productCodeRow,
});

const maxUnitNameLength = 100;
const maxShortformLength = 20;

const masterName = (what: string, max: number) =>
  z
    .string({ error: `${what} is required` })
    .trim()
    .min(1, { error: `${what} is required` })
    .max(max, { error: `${what} can be at most ${max} characters` });

export const unitFields = z.object({ name: masterName("Display name", maxUnitNameLength), shortform: masterName("Shortform", maxShortformLength) });
export const makeFields = z.object({ name: masterName("Manufacturer name", maxUnitNameLength) });

/** The service reads the id itself, so a bad one is refused as not found, as for every record. */
const withId = { _id: z.unknown() };

export const productUnitAddRequest = defineRequest("/api/v1/records/product-unit/add", { body: unitFields, reply: savedId });
export const productUnitUpdateRequest = defineRequest("/api/v1/records/product-unit/update", { body: unitFields.extend(withId), reply: savedId });
export const makeAddRequest = defineRequest("/api/v1/records/make/add", { body: makeFields, reply: savedId });
export const makeUpdateRequest = defineRequest("/api/v1/records/make/update", {
  body: makeFields.extend(withId),
  reply: savedId.extend({ name: z.string().optional() }),
});

/** Where the documents of each kind of record are kept, by the kind's name in the client. */
const attachmentBases = {
  "product-code": "/api/v1/records/product-code",
  "product-head": "/api/v1/records/product-head",
  make: "/api/v1/records/make",
  "stock-arrival": "/api/v1/inventory/arrival",
  "stock-transfer": "/api/v1/inventory/transfer",
  "sourcing-event": "/api/v1/records/sourcing-event",
  "vendor-invitation": "/api/v1/records/vendor-invitation",
  "purchase-order": "/api/v1/procurement/purchase-order",
} as const;
export type AttachmentOwnerKind = keyof typeof attachmentBases;
export const attachmentOwnerKinds = Object.keys(attachmentBases) as AttachmentOwnerKind[];

/** One document as the service lists it. */
export const listedAttachment = z.object({
  _id: z.string(),
  filename: z.string(),
  mimeType: z.string().optional(),
  size: z.number().optional(),
  createdAt: dateText.optional(),
  uploadedByName: z.string().optional(),
});
export type ListedAttachment = z.infer<typeof listedAttachment>;

const attachmentList = z.object({ attachments: z.array(listedAttachment) });
const fileOfRecord = z.object({ id: z.string(), fileId: z.string(), download: z.boolean().optional() });

const attachmentDeclarations = (kind: AttachmentOwnerKind) => {
  const base = `${attachmentBases[kind]}/attachments` as const;
  return Object.freeze({
    info: defineRequest(`${base}/info`, { body: z.object({ id: z.string() }), reply: attachmentList }),
    download: defineFileRequest(`${base}/download`, { body: fileOfRecord }),
    remove: defineRequest(`${base}/remove`, { body: fileOfRecord, reply: z.null() }),
    /** A form: the record's `id`, then one `files` part per file. */
    add: defineRequest(`${base}/add`, { body: z.object({ id: z.string() }), reply: attachmentList, sends: "form" }),
  });
};

/** The documents of one kind of record: their list, a file's bytes, a removal and an upload. */
export const attachmentRequests = memoised(attachmentDeclarations);

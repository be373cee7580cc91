import { z } from "zod";
import { moneyAmount, time } from "../common";
import { enquiryFolderForm } from "../records/enquiryFolders";
import {
  enquiryCopyRequest as enquiryCopyBody,
  enquiryDraftUpdateRequest as enquiryDraftUpdateBody,
  enquiryEditRequest as enquiryEditBody,
  enquiryFormSchema,
  enquiryRead,
} from "../records/enquiryRecords";
import { ratePredictionReply, ratePredictionRequest as ratePredictionBody } from "../records/ratePrediction";
import { recordSearchQuery, recordViewFilters, recordViewQuery } from "../records/readRequest";
import { defineFileRequest, defineRequest } from "./serviceRequest";
import { editLogsBody } from "./procurementShapes";

/*
 * The enquiry's requests: the enquiry itself and its folders and drafts, its documents,
 * charges, lifecycle and edit logs, and the pricing help of its lines (analytics, rate
 * prediction, assembly cost, supplier comparison).
 */

const enquiryPath = "/api/v1/records/enquiry";
const folderPath = "/api/v1/records/enquiry-folder";
const draftPath = "/api/v1/records/enquiry-draft";
const analyticsPath = "/api/v1/product-analytics";

/** A file the service keeps, as it lists one. */
export const listedDocument = z.object({
  _id: z.string(),
  filename: z.string(),
  mimeType: z.string().optional(),
  size: z.number().optional(),
  createdAt: z.string().optional(),
  uploadedByName: z.string().optional(),
});
export type ListedDocument = z.infer<typeof listedDocument>;

/** A reply that names the record written. */
const writtenId = z.object({ _id: z.string() });

// --- Reading enquiries, folders and drafts (the shared record view of their kinds) ---

/** A line of an enquiry as a list reads it (the bank asks for fewer fields than a read by id). */
export const enquiryListLine = z.looseObject({
  _id: z.string().optional(),
  idOfProductCode: z.string().optional(),
  nameOfProductCode: z.string().nullable().optional(),
  quantity: z.number().optional(),
  pricePerUnit: z.number().optional(),
  discountInPercentage: z.number().optional(),
  taxRateInPercentage: z.number().optional(),
  unit: z.string().optional(),
  nameOfUnit: z.string().nullable().optional(),
  shortformOfUnit: z.string().nullable().optional(),
});
export type EnquiryListLine = z.infer<typeof enquiryListLine>;

/** An enquiry as the bank lists it, in its populated view shape. */
export const enquiryListRow = z.looseObject({
  _id: z.string(),
  idOfCustomer: z.string().optional(),
  nameOfCustomer: z.string().optional(),
  idOfContactPerson: z.string().optional(),
  nameOfContactPerson: z.string().optional(),
  products: z.array(enquiryListLine).optional(),
  enquiryNo: z.string().optional(),
  quotationNoShort: z.string().nullable().optional(),
  dateOfEnquiry: z.number().optional(),
  currentStatus: z.string().optional(),
  po: z.looseObject({ poNumber: z.string().optional(), poDate: z.number().optional() }).nullable().optional(),
  nameOfEnquiryFolder: z.string().optional(),
  colorOfEnquiryFolder: z.string().optional(),
  nameOfCreatedBy: z.string().optional(),
  isQueued: z.boolean().optional(),
});
export type EnquiryListRow = z.infer<typeof enquiryListRow>;

/** One enquiry read by id (the whole view shape), or a page of the bank with its total. */
export const enquiryViewRequest = defineRequest(`${enquiryPath}/view`, {
  body: recordViewQuery,
  reply: z.union([enquiryRead, z.array(enquiryListRow)]),
  extras: z.object({ totalCount: z.number().optional() }),
});

export const enquiryFolder = z.looseObject({ _id: z.string(), name: z.string(), description: z.string().optional(), color: z.string().optional() });
export type EnquiryFolderRecord = z.infer<typeof enquiryFolder>;

export const enquiryFolderViewRequest = defineRequest(`${folderPath}/view`, {
  body: recordViewQuery,
  reply: z.array(enquiryFolder),
  extras: z.object({ totalCount: z.number().optional() }),
});

export const enquiryFolderSearchRequest = defineRequest(`${folderPath}/search`, {
  body: recordSearchQuery,
  reply: z.array(enquiryFolder),
  extras: z.object({ totalCount: z.number() }),
});

/** A draft's line with the names the drafts list and the continue page show. */
const draftLine = z.looseObject({
  idOfProductCode: z.string().optional(),
  nameOfProductCode: z.string().nullable().optional(),
  quantity: z.number().optional(),
  nameOfUnit: z.string().nullable().optional(),
});

/** An enquiry draft with the names of what it points at; the continue page reads the rest as the form's values. */
export const enquiryDraftRow = z.looseObject({
  _id: z.string(),
  nameOfCustomer: z.string().optional(),
  nameOfContactPerson: z.string().optional(),
  products: z.array(draftLine).optional(),
  createdAt: z.string().optional(),
  nameOfCreatedBy: z.string().optional(),
  nameOfUpdatedBy: z.string().optional(),
});
export type EnquiryDraftRow = z.infer<typeof enquiryDraftRow>;

export const enquiryDraftViewRequest = defineRequest(`${draftPath}/view`, {
  body: recordViewQuery,
  reply: z.union([enquiryDraftRow, z.array(enquiryDraftRow)]),
  extras: z.object({ totalCount: z.number().optional() }),
});

// --- The enquiry's forms ---

/** A document the enquiry form loads its values from: its stored fields (read as the form's) and their names. */
const formSource = z.looseObject({ _id: z.string() });

export const enquiryAddRequest = defineRequest(`${enquiryPath}/add`, { body: enquiryFormSchema, reply: writtenId });

export const enquiryEditRequest = defineRequest(`${enquiryPath}/edit`, {
  body: enquiryEditBody,
  reply: z.object({ _id: z.string(), currentVersion: z.number() }),
});

export const enquiryCopyRequest = defineRequest(`${enquiryPath}/copy`, { body: enquiryCopyBody, reply: formSource });

export const enquiryDraftUpdateRequest = defineRequest(`${draftPath}/update`, { body: enquiryDraftUpdateBody, reply: writtenId });

const draftById = z.object({ _id: z.unknown() });

export const enquiryDraftConvertRequest = defineRequest(`${draftPath}/convert`, { body: draftById, reply: writtenId });

export const enquiryDraftDeleteRequest = defineRequest(`${draftPath}/delete`, { body: draftById, reply: writtenId });

// --- Folders ---

const folderById = z.object({ _id: z.string({ error: "_id is required" }) });

export const enquiryFolderAddRequest = defineRequest(`${folderPath}/add`, { body: enquiryFolderForm, reply: writtenId });

export const enquiryFolderUpdateRequest = defineRequest(`${folderPath}/update`, {
  body: folderById.extend(enquiryFolderForm.shape),
  reply: enquiryFolder,
});

export const enquiryFolderDeleteRequest = defineRequest(`${folderPath}/delete`, {
  body: folderById.extend({ allowCascade: z.boolean().optional() }).passthrough(),
  reply: z.null(),
});

// --- The bank ---

export const enquiryCountRequest = defineRequest(`${enquiryPath}/get-count`, {
  body: z.object({ filters: recordViewFilters.optional() }),
  reply: z.object({ totalCount: z.number() }),
});

export const enquiryQueuedCountRequest = defineRequest(`${enquiryPath}/queued-count`, {
  body: z.object({}),
  reply: z.object({ count: z.number() }),
});

/** A user as the bank's "Created By" choice lists one: names only. */
export const userChoice = z.object({
  _id: z.string(),
  name: z.string().optional(),
  firstName: z.string().optional(),
  lastName: z.string().optional(),
  username: z.string().optional(),
});
export type UserChoice = z.infer<typeof userChoice>;

export const enquiryCreatorsRequest = defineRequest("/api/v1/users/list", {
  body: z.object({ hrMode: z.boolean().optional() }),
  reply: z.object({ users: z.array(userChoice) }),
});

export const quotationCandidate = z.object({
  type: z.enum(["order", "enquiry"]),
  id: z.string(),
  quotationNoString: z.string(),
  customerName: z.string(),
  enquiryNo: z.string(),
  sentAt: z.number().nullable(),
});
export type QuotationCandidate = z.infer<typeof quotationCandidate>;

export const enquiryQuotationLookupRequest = defineRequest(`${enquiryPath}/find-by-quotation-number`, {
  body: z.object({ rawInput: z.union([z.string(), z.number()], { error: "rawInput is required" }) }),
  reply: z.object({ unambiguous: z.boolean(), candidates: z.array(quotationCandidate) }),
});

// --- Lifecycle ---

const enquiryById = z.object({ _id: z.string({ error: "_id is required" }) });

export const enquiryMarkLostRequest = defineRequest(`${enquiryPath}/mark-lost`, { body: enquiryById, reply: z.null() });
export const enquiryReopenLostRequest = defineRequest(`${enquiryPath}/reopen-lost`, { body: enquiryById, reply: z.null() });
export const enquiryUnqueueRequest = defineRequest(`${enquiryPath}/unqueue`, { body: enquiryById, reply: z.null() });
export const enquiryDeleteRequest = defineRequest(`${enquiryPath}/delete`, { body: enquiryById, reply: z.null() });

// --- Charges and associated party expense ---

const amountNumber = z.number({ error: "Amount must be a number" });

/** The client sends the type and its own amount and remark; title and tax come from the type. */
export const enquiryChargesBody = z.object({
  _id: z.string({ error: "_id is required" }),
  additionalCharges: z
    .array(
      z.object({
        charge: z.string({ error: "Select a charge type for every row." }),
        amount: amountNumber.pipe(moneyAmount),
        remark: z.string().trim().max(300, "A remark can be at most 300 characters").default(""),
      }),
    )
    .max(100, "At most 100 charges"),
});

export const enquiryChargesUpdateRequest = defineRequest(`${enquiryPath}/update-additional-charges`, { body: enquiryChargesBody, reply: z.null() });

export const enquiryCommissionBody = z.object({
  enquiryId: z.string({ error: "enquiryId is required" }),
  commisionList: z
    .array(
      z.object({
        idOfCP: z.string({ error: "Select a person for every entry." }),
        amount: amountNumber.min(0, "Amount cannot be negative").pipe(moneyAmount),
        remarks: z.string().trim().max(2000, "Remarks can be at most 2000 characters").default(""),
        // A percentage entry keeps its basis when sent back untouched.
        isPercentage: z.boolean().default(false),
        percentageAmount: amountNumber.min(0, "Percentage cannot be negative").max(100, "Percentage cannot exceed 100").default(0),
      }),
    )
    .max(100, "At most 100 entries"),
});

export const enquiryCommissionUpdateRequest = defineRequest(`${enquiryPath}/update-commission-list`, {
  body: enquiryCommissionBody,
  reply: z.null(),
});

// --- Edit logs ---

/** A `get-logs` request: the list of a record's logs, or one log by its id. */

/** A log as the revision tabs list it: its version, time and the editor's name. */
export const editLogEntry = z.object({
  _id: z.string(),
  version: z.number(),
  updatedAt: z.union([z.number(), z.string()]).optional(),
  updatedBy: z.object({ name: z.string().nullable().optional() }).nullable().optional(),
});
export type EditLogEntry = z.infer<typeof editLogEntry>;

/** A figure as a log kept it: a log is a copy of the enquiry as it was stored then. */
const loggedFigure = z.union([z.number(), z.string()]).nullable().optional();

/** One enquiry line as a log shows it, with the names beside its identifiers. */
const loggedEnquiryLine = z.looseObject({
  idOfProductCode: z.string().optional(),
  nameOfProductCode: z.string().nullable().optional(),
  nameOfProductHead: z.string().nullable().optional(),
  quantity: loggedFigure,
  unit: z.string().nullable().optional(),
  pricePerUnit: loggedFigure,
  discountInPercentage: loggedFigure,
  taxRateInPercentage: loggedFigure,
  hsnCode: z.union([z.number(), z.string()]).optional(),
  makeNames: z.array(z.string()).optional(),
  description: z.string().optional(),
});

/** The enquiry as it stood before or after an edit: its stored fields with the names the history compares. */
export const enquirySnapshot = z.looseObject({
  idOfCustomer: z.string().optional(),
  nameOfCustomer: z.string().optional(),
  idOfContactPerson: z.string().optional(),
  nameOfContactPerson: z.string().optional(),
  cpDetails: z.looseObject({ email: z.string().optional(), phoneNumber: z.string().optional(), post: z.string().optional() }).optional(),
  nameOfEnquiryFolder: z.string().nullable().optional(),
  enquiryNo: z.string().optional(),
  modeOfEnquiry: z.string().optional(),
  dateOfEnquiry: z.number().optional(),
  currentStatus: z.string().optional(),
  universalNote: z.string().optional(),
  quotationTermsDraft: z.string().nullable().optional(),
  products: z.array(loggedEnquiryLine).optional(),
});
export type EnquirySnapshot = z.infer<typeof enquirySnapshot>;

export const enquiryEditLogsRequest = defineRequest(`${enquiryPath}/get-logs`, {
  body: editLogsBody,
  reply: z.union([
    z.array(editLogEntry),
    editLogEntry.extend({ enquiryId: z.string().optional(), oldSnapshot: enquirySnapshot, newSnapshot: enquirySnapshot }),
  ]),
});

// --- Documents: attachments, notes and the customer's purchase order ---

/** A request naming one file of an enquiry: by the enquiry's `id` (its own attachments) or its `enquiryId`. */
export const enquiryAttachmentFileBody = z.object({
  id: z.string(),
  fileId: z.string({ error: "fileId is required" }),
  download: z.boolean().optional(),
});
export const enquiryFileBody = z.object({
  enquiryId: z.string(),
  fileId: z.string({ error: "fileId is required" }),
  download: z.boolean().optional(),
});

const enquiryAttachmentsOf = z.object({ id: z.string({ error: "id is required" }) });
const ofEnquiry = z.object({ enquiryId: z.string({ error: "enquiryId is required" }) });
const documentList = z.object({ attachments: z.array(listedDocument) });

export const enquiryAttachmentsInfoRequest = defineRequest(`${enquiryPath}/attachments/info`, { body: enquiryAttachmentsOf, reply: documentList });

/** The documents of one product code, head or make on the enquiry's lines. */
export const lineDocumentGroup = z.object({ id: z.string(), name: z.string(), attachments: z.array(listedDocument) });
export type LineDocumentGroup = z.infer<typeof lineDocumentGroup>;
export const lineDocuments = z.object({
  productCodes: z.array(lineDocumentGroup),
  productHeads: z.array(lineDocumentGroup),
  makes: z.array(lineDocumentGroup),
});
export type LineDocuments = z.infer<typeof lineDocuments>;

export const enquiryLineDocumentsRequest = defineRequest(`${enquiryPath}/attachments/spec-info`, { body: ofEnquiry, reply: lineDocuments });

export const enquiryAttachmentDownloadRequest = defineFileRequest(`${enquiryPath}/attachments/download`, { body: enquiryAttachmentFileBody });

export const enquiryAttachmentRemoveRequest = defineRequest(`${enquiryPath}/attachments/remove`, {
  body: enquiryAttachmentFileBody,
  reply: z.null(),
});

export const enquiryAttachmentAddRequest = defineRequest(`${enquiryPath}/attachments/add`, {
  body: enquiryAttachmentsOf,
  reply: documentList,
  sends: "form",
});

export const enquiryAttachmentTransferRequest = defineRequest(`${enquiryPath}/attachments/transfer`, { body: enquiryFileBody, reply: z.null() });

export const enquiryNoteGetRequest = defineRequest(`${enquiryPath}/notes/get`, {
  body: ofEnquiry,
  reply: z.object({ note: z.object({ html: z.string(), attachments: z.array(listedDocument) }) }),
});

export const enquiryNoteDownloadRequest = defineFileRequest(`${enquiryPath}/notes/download`, { body: enquiryFileBody });

/** A note's save form: its text, and `removeFileIds` as a JSON list when files are dropped. */
export const enquiryNoteSaveRequest = defineRequest(`${enquiryPath}/notes/save`, {
  body: ofEnquiry.extend({ html: z.string().optional(), removeFileIds: z.string().optional() }),
  reply: z.null(),
  sends: "form",
});

/** The customer's purchase order as its form sends it; `keepDocumentIds` is the JSON list of stored documents kept. */
export const enquiryPoFields = z.object({
  enquiryId: z.string({ error: "enquiryId is required" }),
  poNumber: z.string({ error: "PO Number is required" }).trim().min(1, "PO Number is required").max(100, "PO Number is too long"),
  poDate: z
    .string({ error: "PO Date is required" })
    .trim()
    .regex(/^\d{1,15}$/, "PO Date is required")
    .transform(Number)
    .pipe(time),
  keepDocumentIds: z.string().optional(),
});

export const enquiryAttachPoRequest = defineRequest(`${enquiryPath}/attach-po`, { body: enquiryPoFields, reply: z.null(), sends: "form" });

export const enquiryPoDocumentsRequest = defineRequest(`${enquiryPath}/po-docs/info`, {
  body: ofEnquiry,
  reply: z.object({ docs: z.array(listedDocument) }),
});

export const enquiryPoDocumentRequest = defineFileRequest(`${enquiryPath}/po-docs/stream`, { body: enquiryFileBody });

// --- A line's product card ---

export const lineProduct = z.object({
  productHead: z.string(),
  productHeadId: z.string(),
  productDescription: z.string(),
  customDescription: z.string(),
  HSNCode: z.union([z.string(), z.number()]),
  make: z.array(z.string()),
});

export const enquiryLineProductRequest = defineRequest(`${enquiryPath}/get-product-by-id`, {
  body: z.object({ productId: z.unknown() }),
  reply: lineProduct,
});

// --- Pricing help: analytics, rate prediction, assembly cost, supplier comparison ---

const analyticsId = z.string({ error: "An identifier is required" });

/** What the won, lost and single-code panels ask about: the line's customer, contact, head and (unless cleared) code. */
export const analyticsQuery = z.object({
  customerId: analyticsId,
  contactPersonId: analyticsId.nullable().optional(),
  productHeadId: analyticsId,
  productCodeId: analyticsId.optional(),
});
export type AnalyticsQuery = z.input<typeof analyticsQuery>;

/** What the head-wide panels ask about: a head, and one of its codes or none for all. */
export const headAnalyticsQuery = z.object({
  productHeadId: analyticsId,
  productCodeIds: z.array(analyticsId).max(1, "Ask for one code or for all").default([]),
});

/** A line of an approved stock arrival, its rate raised by the firm's purchase-price markup. */
export const purchaseRow = z.object({
  _id: z.string(),
  supplierId: z.string(),
  supplierName: z.string(),
  makeId: z.string(),
  pricePerUnit: z.number(),
  quantity: z.number(),
  unit: z.string(),
  invoiceNo: z.string(),
  invoiceDate: z.number().nullable(),
  codeId: z.string(),
  codeName: z.string(),
  arrivalId: z.string(),
});
export type PurchaseRow = z.infer<typeof purchaseRow>;

export const cheapestSupplier = z.object({
  supplierId: z.string(),
  supplierName: z.string(),
  minRate: z.number(),
  lastInvoiceDate: z.number().nullable(),
});
export type CheapestSupplier = z.infer<typeof cheapestSupplier>;

export const costFigures = z.object({ topRates: z.array(purchaseRow), latest: z.array(purchaseRow), cheapestSupplier: z.array(cheapestSupplier) });
export type CostFigures = z.infer<typeof costFigures>;

export const costReply = costFigures.extend({ currentStock: z.number(), hasAssemblyCost: z.boolean() });
export type CostReply = z.infer<typeof costReply>;

/** A quoted line of a supplier's quotation. */
export const quoteRow = z.object({
  _id: z.string(),
  supplierId: z.string(),
  supplierName: z.string(),
  description: z.string(),
  rate: z.number(),
  quantity: z.number(),
  unit: z.string(),
  make: z.string(),
  submittedAt: z.number().nullable(),
  uploadedBy: z.string(),
  eventId: z.string(),
  invitationId: z.string(),
  codeId: z.string(),
  codeName: z.string(),
});
export type QuoteRow = z.infer<typeof quoteRow>;

export const quoteFigures = z.object({ latest: z.array(quoteRow), topRates: z.array(quoteRow), perSupplier: z.array(quoteRow) });
export type QuoteFigures = z.infer<typeof quoteFigures>;

/** An order or enquiry line of the won and lost tabs; `_id` is the order's or the enquiry's. */
export const soldRow = z.object({
  _id: z.string(),
  lineId: z.string(),
  source: z.enum(["order", "enquiry"]),
  currentStatus: z.string(),
  customerId: z.string(),
  customerName: z.string(),
  codeName: z.string(),
  enquiryNo: z.string(),
  dateOfEnquiry: z.number().nullable(),
  pricePerUnit: z.number(),
  quantity: z.number(),
  description: z.string(),
  poNumber: z.string(),
  poDate: z.number().nullable(),
  poDocumentIds: z.array(z.string()),
});
export type SoldRow = z.infer<typeof soldRow>;

/** A head-wide reply: one latest and one highest row per code, or the figures of the one code asked for. */
const headCodesReply = <Row extends z.ZodType, Details extends z.ZodType>(row: Row, details: Details) =>
  z.discriminatedUnion("mode", [
    z.object({ mode: z.literal("overview"), latestByCode: z.array(row), topByCode: z.array(row) }),
    z.object({ mode: z.literal("details"), details: z.array(details) }),
  ]);

/** The code a head-wide reply's figures are of. */
const ofCode = { codeId: z.string(), codeName: z.string() };

export const monthFigures = z.object({ key: z.string(), label: z.string(), won: z.number(), lost: z.number(), winRatePct: z.number().nullable() });

const analyticsRequest = <Body extends z.ZodType, Reply extends z.ZodType>(name: string, body: Body, reply: Reply) =>
  defineRequest(`${analyticsPath}/${name}`, { body, reply });

/** One request per panel of a line's pricing analytics. */
export const productAnalyticsRequests = {
  cost: analyticsRequest("cost", analyticsQuery, costReply),
  "head-codes-purchase": analyticsRequest("head-codes-purchase", headAnalyticsQuery, headCodesReply(purchaseRow, costFigures.extend(ofCode))),
  "price-received": analyticsRequest("price-received", analyticsQuery, quoteFigures),
  "head-codes-quotation": analyticsRequest("head-codes-quotation", headAnalyticsQuery, headCodesReply(quoteRow, quoteFigures.extend(ofCode))),
  "won-customer": analyticsRequest(
    "won-customer",
    analyticsQuery,
    z.object({
      winRate: z.object({ pct: z.number(), won: z.number(), lost: z.number() }),
      ordersFromCustomer: z.array(soldRow),
      allQuotationsToCustomer: z.array(soldRow),
    }),
  ),
  "won-others": analyticsRequest(
    "won-others",
    analyticsQuery,
    z.object({
      allOrders: z.array(soldRow),
      topRates: z.array(soldRow),
      stateAvg: z.array(z.object({ state: z.string(), avgRate: z.number(), sampleCount: z.number() })),
    }),
  ),
  "lost-customer": analyticsRequest(
    "lost-customer",
    analyticsQuery,
    z.object({ lostToCustomer: z.array(soldRow), regretToCustomer: z.array(soldRow) }),
  ),
  "lost-others": analyticsRequest(
    "lost-others",
    analyticsQuery,
    z.object({ lostToOthers: z.array(soldRow), highestLost: z.array(soldRow), regretToOthers: z.array(soldRow) }),
  ),
  trends: analyticsRequest(
    "trends",
    analyticsQuery,
    z.object({
      monthly: z.array(monthFigures),
      topCustomers: z.array(z.object({ customerId: z.string(), customerName: z.string(), totalQty: z.number(), totalValue: z.number() })),
    }),
  ),
} as const;

export type ProductAnalyticsKind = keyof typeof productAnalyticsRequests;

export const ratePredictionRequest = defineRequest(`${analyticsPath}/predict-rate`, { body: ratePredictionBody, reply: ratePredictionReply });

/** One component of an assembly's bill of materials; an assembled component is a branch of its own. */
export type AssemblyCostNode = {
  type: "branch" | "leaf";
  isCycleLeaf: boolean;
  children: AssemblyCostNode[];
  productCodeRef: string;
  makeRef: string;
  productCodeName: string;
  makeName: string;
  qty: number;
  unitName: string;
  directPrice: { highest: number; latest: number; lowest: number } | null;
};

export const assemblyCostNode: z.ZodType<AssemblyCostNode> = z.lazy(() =>
  z.object({
    type: z.enum(["branch", "leaf"]),
    isCycleLeaf: z.boolean(),
    children: z.array(assemblyCostNode),
    productCodeRef: z.string(),
    makeRef: z.string(),
    productCodeName: z.string(),
    makeName: z.string(),
    qty: z.number(),
    unitName: z.string(),
    directPrice: z.object({ highest: z.number(), latest: z.number(), lowest: z.number() }).nullable(),
  }),
);

export const assemblyCostComputeRequest = defineRequest("/api/v1/inventory/assembly-cost/compute-cost", {
  body: z.object({ productCodeRef: z.string({ error: "productCodeRef is required" }), makeRef: z.string().nullable().optional() }),
  reply: z.object({
    tree: z.array(assemblyCostNode),
    availableMakes: z.array(z.object({ _id: z.string(), name: z.string() })),
    selectedMakeRef: z.string(),
  }),
});

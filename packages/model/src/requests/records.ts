import { z } from "zod";
import { contactPersonRead, customerRead, supplierContactPersonRead, supplierRead } from "../records/masterRecords";
import { recordSearchQuery, recordViewQuery } from "../records/readRequest";
import { isObjectIdString, INVALID_OBJECT_ID_MESSAGE } from "../objectId";
import { enquiryDraftViewRequest, enquiryFolderSearchRequest, enquiryFolderViewRequest, enquiryViewRequest } from "./enquiries";
import { memoised } from "./memoised";
import { defineRequest, type JsonRequest } from "./serviceRequest";

/**
 * The record kinds read through `records/<kind>/view` and `records/<kind>/search`, by their
 * name in the path.
 */
export const recordKindNames = [
  "customer",
  "contact-person",
  "supplier",
  "supplier-contact-person",
  "product-head",
  "product-code",
  "product-unit",
  "make",
  "additional-charge",
  "enquiry-draft",
  "enquiry-folder",
  "enquiry",
  "godown",
  "room",
  "rack",
] as const;
export type RecordKind = (typeof recordKindNames)[number];

/**
 * A record as the view and the search answer it: `_id` always, the fields asked for in
 * `neededFields` (all by default) and the kind's display fields; unknown keys pass through.
 * A record read by id that was deleted while still referenced carries `deleted` true.
 */
const recordRow = <Shape extends z.ZodRawShape>(shape: Shape) => z.looseObject({ _id: z.string(), deleted: z.boolean().optional(), ...shape });

const optionalText = z.string().optional();
const optionalIds = z.array(z.string()).optional();

export const productHeadRow = recordRow({
  name: optionalText,
  externalDisplayHead: optionalText,
  allowedUnit: optionalIds,
  allowedMakes: optionalIds,
  defaultDescription: optionalText,
  defaultHSNcode: z.number().optional(),
  isHSNcodeSameForAllCodes: z.boolean().optional(),
  defaultTaxRate: z.number().optional(),
  isTaxRateSameForAllCodes: z.boolean().optional(),
});
export type ProductHeadRow = z.infer<typeof productHeadRow>;

export const productCodeRow = recordRow({
  name: optionalText,
  head: optionalText,
  allowedUnit: optionalIds,
  defaultDescription: optionalText,
  hsnCode: z.number().optional(),
  defaultTaxRate: z.number().optional(),
  isHsnSameAlways: z.boolean().optional(),
  isTaxRateSameAlways: z.boolean().optional(),
});
export type ProductCodeRow = z.infer<typeof productCodeRow>;

export const productUnitRow = recordRow({ name: optionalText, shortform: optionalText });
export type ProductUnitRow = z.infer<typeof productUnitRow>;

export const makeRow = recordRow({ name: optionalText });
export type MakeRow = z.infer<typeof makeRow>;

/** A godown, room or rack as the record views answer it. */
export const placeRecordRow = recordRow({ name: optionalText, description: optionalText });

/** The records of a kind the client reads only loosely (their own pages read them through other requests). */
const otherRow = recordRow({});

const recordRows = {
  customer: customerRead.extend({ _id: z.string() }),
  "contact-person": contactPersonRead.extend({ _id: z.string(), salutation: optionalText }),
  supplier: supplierRead.extend({ _id: z.string() }),
  "supplier-contact-person": supplierContactPersonRead.extend({ _id: z.string() }),
  "product-head": productHeadRow,
  "product-code": productCodeRow,
  "product-unit": productUnitRow,
  make: makeRow,
  "additional-charge": recordRow({ title: optionalText, taxRateInPercentage: z.number().optional(), allowNegative: z.boolean().optional() }),
  "enquiry-draft": otherRow,
  "enquiry-folder": recordRow({ name: optionalText, description: optionalText, color: optionalText }),
  enquiry: otherRow,
  godown: placeRecordRow,
  room: placeRecordRow,
  rack: placeRecordRow,
} satisfies Record<RecordKind, z.ZodType>;

export type RecordRowOf<Kind extends RecordKind> = z.output<(typeof recordRows)[Kind]>;

/** The longest search text a record read takes. */
export const maxRecordQueryLength = 200;

/** The keys beside the shared read keys that narrow a kind's records to one parent. */
const scopeKeys = {
  customerId: z.string().optional(),
  supplierId: z.string().optional(),
  headId: z.string().optional(),
  productHead: z.string().optional(),
};

/** Body of `records/<kind>/view`: the shared read keys, a parent scope, and the pickers' `query`. */
export const recordViewBody = recordViewQuery.extend({ ...scopeKeys, query: z.string().optional() });
/** Body of `records/<kind>/search`: the shared search keys and a parent scope. */
export const recordSearchBody = recordSearchQuery.extend(scopeKeys);

/** A list's size beside its page. */
const totalCount = z.object({ totalCount: z.number().optional() });

const viewDeclaration = <Kind extends RecordKind>(kind: Kind) => {
  const row = recordRows[kind] as (typeof recordRows)[Kind];
  return defineRequest(`/api/v1/records/${kind}/view`, {
    body: recordViewBody,
    // One record for `type` "id" with `value`; a list for `ids`, "index" and "name".
    reply: z.union([row, z.array(row)]),
    extras: totalCount,
  });
};
const searchDeclaration = <Kind extends RecordKind>(kind: Kind) => {
  const row = recordRows[kind] as (typeof recordRows)[Kind];
  return defineRequest(`/api/v1/records/${kind}/search`, { body: recordSearchBody, reply: z.array(row), extras: totalCount });
};

export type RecordViewRequest<Kind extends RecordKind> = ReturnType<typeof viewDeclaration<Kind>>;
export type RecordSearchRequest<Kind extends RecordKind> = ReturnType<typeof searchDeclaration<Kind>>;

/**
 * The kinds whose reads are declared with the rest of their requests, in their own shapes (an
 * enquiry by id is its whole view; a page of the bank lists rows): the family gives those.
 */
const readsDeclaredElsewhere: { view: Partial<Record<RecordKind, JsonRequest>>; search: Partial<Record<RecordKind, JsonRequest>> } = {
  view: { enquiry: enquiryViewRequest, "enquiry-folder": enquiryFolderViewRequest, "enquiry-draft": enquiryDraftViewRequest },
  search: { "enquiry-folder": enquiryFolderSearchRequest },
};

/** `records/<kind>/view`: records by id, by ids, by position, or by position among those whose name matches. */
export const recordViewRequest = memoised((kind: RecordKind) => readsDeclaredElsewhere.view[kind] ?? viewDeclaration(kind)) as <
  Kind extends RecordKind,
>(
  kind: Kind,
) => RecordViewRequest<Kind>;
/** `records/<kind>/search`: a page of the records whose search fields contain the query. */
export const recordSearchRequest = memoised((kind: RecordKind) => readsDeclaredElsewhere.search[kind] ?? searchDeclaration(kind)) as <
  Kind extends RecordKind,
>(
  kind: Kind,
) => RecordSearchRequest<Kind>;

/** The master records deleted through the where-used check, with the body key naming the record. */
export const recordDeleteIdKeys = {
  customer: "customerId",
  "contact-person": "contactPersonId",
  "supplier-contact-person": "contactPersonId",
  "product-head": "headId",
  "product-code": "codeId",
  "product-unit": "unitId",
  make: "makeId",
} as const;
export type DeletableRecordKind = keyof typeof recordDeleteIdKeys;

const deleteBody = <Key extends string>(idKey: Key) =>
  z.object({ [idKey]: z.string() } as Record<Key, z.ZodString>).extend({ allowCascade: z.boolean().optional() });

const deleteDeclaration = <Kind extends DeletableRecordKind>(kind: Kind) =>
  defineRequest(`/api/v1/records/${kind}/delete`, { body: deleteBody(recordDeleteIdKeys[kind]), reply: z.null() });

/**
 * `records/<kind>/delete`: refused with 409 while other records name it (a breakdown of
 * them in the refusal); `allowCascade` confirms a delete that leaves references behind.
 */
export const recordDeleteRequest = memoised(deleteDeclaration) as <Kind extends DeletableRecordKind>(
  kind: Kind,
) => ReturnType<typeof deleteDeclaration<Kind>>;

/** The parties whose name and GST number a card shows on hover. */
export type TooltipRecordKind = "supplier" | "customer";

/** A party's card as the tooltip reads it; unknown keys pass through. */
export const recordTooltipReply = z.looseObject({ name: optionalText, customerName: optionalText, gstNumber: optionalText });

/** `records/<kind>/tooltip-by-id`: the name and GST number of one party. */
export const recordTooltipRequest = memoised((kind: TooltipRecordKind) =>
  defineRequest(`/api/v1/records/${kind}/tooltip-by-id`, { body: z.object({ id: z.string() }), reply: recordTooltipReply }),
);

/** The kinds a supplier deals in, each readable by supplier. */
export type SupplierScopedKind = "product-head" | "make";

/** Body of `records/<kind>/view-by-supplier`: a page of what the supplier deals in (makes of one head, when given). */
export const viewBySupplierBody = z.object({
  type: z.literal("index"),
  index: z.object({ start: z.number().int().min(0), end: z.number().int().min(0) }),
  supplierId: z.string(),
  productHead: z.string().optional(),
  neededFields: z.string().optional(),
});

/** Body of `records/<kind>/search-by-supplier`. */
export const searchBySupplierBody = z.object({
  query: z.string(),
  supplierId: z.string(),
  productHead: z.string().optional(),
  neededFields: z.string().optional(),
  limit: z.number().optional(),
  start: z.number().optional(),
});

const supplierScopedRow = (kind: SupplierScopedKind) => (kind === "make" ? makeRow : productHeadRow);

/** `records/<kind>/view-by-supplier`: the pickers' page of a supplier's product heads or makes. */
export const recordViewBySupplierRequest = memoised((kind: SupplierScopedKind) =>
  defineRequest(`/api/v1/records/${kind}/view-by-supplier`, {
    body: viewBySupplierBody,
    reply: z.array(supplierScopedRow(kind)),
    extras: totalCount,
  }),
);

/** `records/<kind>/search-by-supplier`: the same, matched against a query. */
export const recordSearchBySupplierRequest = memoised((kind: SupplierScopedKind) =>
  defineRequest(`/api/v1/records/${kind}/search-by-supplier`, {
    body: searchBySupplierBody,
    reply: z.array(supplierScopedRow(kind)),
    extras: totalCount,
  }),
);

/** A checked record id, as stored (lower case). */
export const recordId = z
  .string()
  .refine((id) => isObjectIdString(id), INVALID_OBJECT_ID_MESSAGE)
  .transform((id) => id.toLowerCase());

export const maxWhereUsedIds = 50;
export const maxWhereUsedDetailRows = 50;

/** How many records of each kind name the target. */
export const whereUsedBreakdown = z.object({ buckets: z.array(z.object({ sourceKey: z.string(), total: z.number() })) });
export type WhereUsedBreakdown = z.infer<typeof whereUsedBreakdown>;

export const whereUsedRequest = defineRequest("/api/v1/common/where-used", {
  body: z.object({ target: z.string(), ids: z.array(recordId).min(1).max(maxWhereUsedIds), scopedTo: z.unknown().optional() }),
  reply: whereUsedBreakdown,
});

/** One row of a where-used detail table: the fields its columns read, which differ by source. */
export const whereUsedRow = z.looseObject({ _id: z.string().optional() });
export type WhereUsedRow = z.infer<typeof whereUsedRow>;

/** `restricted`: the reader may not read records of this kind, so they are counted but not listed. */
export const whereUsedDetailPage = z.object({ rows: z.array(whereUsedRow), total: z.number(), restricted: z.boolean().optional() });
export type WhereUsedDetailPage = z.infer<typeof whereUsedDetailPage>;

export const whereUsedDetailsRequest = defineRequest("/api/v1/common/where-used-details", {
  body: z.object({
    target: z.string(),
    id: recordId,
    sourceKey: z.string(),
    limit: z.number().int().min(1).max(maxWhereUsedDetailRows).optional(),
    offset: z.number().int().min(0).optional(),
    scopedTo: z.unknown().optional(),
  }),
  reply: whereUsedDetailPage,
});

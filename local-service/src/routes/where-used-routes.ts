import { z } from "zod";
import { INVALID_OBJECT_ID_MESSAGE } from "@vornhal/model/objectId";
import {
  recordDeleteIdKeys,
  recordDeleteRequest,
  whereUsedDetailsRequest,
  whereUsedRequest,
  type DeletableRecordKind,
} from "@vornhal/model/requests";
import { grantsAny, type PermissionPath } from "../auth/permissions.ts";
import { ApiError, notFound, notPermitted } from "../http/api-error.ts";
import { ok } from "../http/reply.ts";
import { signedInRoute, type Route } from "../http/router.ts";
import { parseBody } from "../http/validate.ts";
import type { ServiceContext } from "../service-context.ts";
import { isObjectId } from "../store/object-id.ts";
import type { StoredRecord } from "../store/record-store.ts";
import { permissionsOf } from "../users/user-records.ts";
import { deletedMark, isDeleted, isLive } from "./deleted-records.ts";
import { filesNamedBy, releaseFiles } from "../files/file-references.ts";
import { recordKinds } from "./record-kinds.ts";
import { placeReferences } from "../inventory/stock-at-places.ts";
import { contactPersonName } from "./sales/enquiry-draft-companions.ts";

/** A field of `source` records that names a `target` record (one id or a list of ids). */
interface Reference {
  readonly target: string;
  readonly source: string;
  readonly field: string;
}

/** The references between the records the stand-in keeps. */
const references: readonly Reference[] = [
  { target: "Make", source: "ProductHead", field: "allowedMakes" },
  { target: "Make", source: "Supplier", field: "makes" },
  { target: "ProductUnit", source: "ProductHead", field: "allowedUnit" },
  { target: "ProductUnit", source: "ProductCode", field: "allowedUnit" },
  { target: "ProductHead", source: "ProductCode", field: "head" },
  { target: "ProductHead", source: "Supplier", field: "productCategory" },
  { target: "ProductCode", source: "Make", field: "productCodes" },
  { target: "Customer", source: "ContactPerson", field: "company" },
  { target: "Supplier", source: "SupplierContactPerson", field: "supplier" },
  { target: "EnquiryFolder", source: "Enquiry", field: "idOfEnquiryFolder" },
  { target: "EnquiryFolder", source: "EnquiryDraft", field: "idOfEnquiryFolder" },
  ...placeReferences(),
];

const objectId = z
  .string()
  .refine(isObjectId, INVALID_OBJECT_ID_MESSAGE)
  .transform((id) => id.toLowerCase());
const cascadeFlag = z.object({ allowCascade: z.boolean().optional() }).passthrough();

const refersTo = (record: StoredRecord, field: string, ids: ReadonlySet<string>) => {
  const value = record[field];
  return Array.isArray(value) ? value.some((item) => ids.has(String(item))) : ids.has(String(value));
};

/** For each reference to `target`, the records of the firm that name one of `ids`. */
export function referencing(ctx: ServiceContext, firmId: string, target: string, ids: ReadonlySet<string>) {
  return references
    .filter((reference) => reference.target === target)
    .map((reference) => ({
      reference,
      records: ctx.store.list(reference.source, firmId, (record) => isLive(record) && refersTo(record, reference.field, ids)),
    }));
}

/** The fields the client's where-used columns read for each source. */
function detailRow(ctx: ServiceContext, source: string, record: StoredRecord): Record<string, unknown> {
  const base = { _id: record._id, createdAt: record.createdAt, updatedAt: record.updatedAt };
  if (source === "Enquiry") {
    const customer = ctx.store.get("Customer", String(record.idOfCustomer));
    return {
      ...base,
      customerName: customer?.firmId === record.firmId ? customer.customerName : undefined,
      contactPersonName: contactPersonName(ctx.store, record.idOfContactPerson),
      dateOfEnquiry: record.dateOfEnquiry,
      currentStatus: record.currentStatus,
    };
  }
  if (source === "EnquiryDraft") return base;
  if (source === "ContactPerson") {
    const { salutation, firstName, lastName, email } = record;
    return { ...base, salutation, firstName, lastName, email };
  }
  if (source === "SupplierContactPerson") {
    const fullName = [record.salutation, record.name].filter((part) => typeof part === "string" && part.trim()).join(" ");
    return { ...base, fullName, email: record.email };
  }
  return { ...base, name: record.name, ...(source === "ProductCode" ? { head: record.head } : {}) };
}

/** Read rights of a target: those of its kind's list, so a user sees references only of what they may read. */
function readPermissionsOf(target: string): readonly PermissionPath[] | undefined {
  return Object.values(recordKinds).find((rules) => rules.type === target)?.readPermissions;
}

function requireKnownTarget(target: string): void {
  if (!references.some((reference) => reference.target === target)) {
    throw new ApiError(400, "UNKNOWN_TARGET", `Unknown where-used target: ${target}`);
  }
}

function whereUsedRoutes(ctx: ServiceContext): Route[] {
  const guard = (body: unknown): void => {
    const target = (body as { target?: unknown } | null)?.target;
    if (typeof target !== "string") throw new ApiError(400, "INVALID_REQUEST", "target is required");
    requireKnownTarget(target);
  };
  return [
    signedInRoute({
      request: whereUsedRequest,
      access: { kind: "session" },
      handle: ({ body, session, user }) => {
        const request = parseBody(whereUsedRequest.body, body);
        guard(request);
        requireRead(request.target, user);
        const buckets = referencing(ctx, session.firmId, request.target, new Set(request.ids)).map(({ reference, records }) => ({
          sourceKey: reference.source,
          total: records.length,
        }));
        return ok({ buckets });
      },
    }),
    signedInRoute({
      request: whereUsedDetailsRequest,
      access: { kind: "session" },
      handle: ({ body, session, user }) => {
        const request = parseBody(whereUsedDetailsRequest.body, body);
        guard(request);
        requireRead(request.target, user);
        const found = referencing(ctx, session.firmId, request.target, new Set([request.id])).find(
          ({ reference }) => reference.source === request.sourceKey,
        );
        const records = found?.records ?? [];
        // Rows of a kind the user may not read are counted, never shown.
        if (!mayRead(request.sourceKey, user)) return ok({ rows: [], total: records.length, restricted: true });
        const offset = request.offset ?? 0;
        const rows = records.slice(offset, offset + (request.limit ?? 5)).map((record) => detailRow(ctx, request.sourceKey, record));
        return ok({ rows, total: records.length });
      },
    }),
  ];
}

/** A kind without read rules of its own (a unit, a make) is readable by every signed-in user. */
function mayRead(kind: string, user: StoredRecord | undefined): boolean {
  const rights = readPermissionsOf(kind);
  return rights !== undefined && grantsAny(permissionsOf(user), rights);
}

function requireRead(target: string, user: StoredRecord | undefined): void {
  if (!mayRead(target, user)) throw notPermitted();
}

/** How a delete of one kind is refused while others reference the record. */
type RefusalRule = (refs: ReturnType<typeof referencing>) => ApiError | "cascade-allowed" | null;

const countOf = (refs: ReturnType<typeof referencing>, source: string) =>
  refs.find(({ reference }) => reference.source === source)?.records.length ?? 0;

/** The where-used breakdown (buckets by source) that refusals carry in their `data`. */
export const breakdownOf = (refs: ReturnType<typeof referencing>) => ({
  buckets: refs.map(({ reference, records }) => ({ sourceKey: reference.source, total: records.length })),
});

const anyReference = (refs: ReturnType<typeof referencing>) => refs.some(({ records }) => records.length > 0);

const plural = (n: number, one: string, many: string) => `${n} ${n === 1 ? one : many}`;

const refusals: Readonly<Record<string, RefusalRule>> = {
  Customer: (refs) => {
    const n = countOf(refs, "ContactPerson");
    if (n === 0) return null;
    return new ApiError(
      409,
      "CUSTOMER_HAS_CONTACT_PERSONS",
      `Please remove ${plural(n, "linked contact person", "linked contact persons")} before deleting this customer.`,
      {
        contactPersonCount: n,
      },
    );
  },
  ProductHead: (refs) => {
    const codes = countOf(refs, "ProductCode");
    if (codes > 0) {
      return new ApiError(
        409,
        "HAS_CHILD_CODES",
        `This product head still has ${plural(codes, "product code", "product codes")}. Delete or move them first.`,
        {
          breakdown: breakdownOf(refs),
        },
      );
    }
    return anyReference(refs)
      ? new ApiError(409, "HAS_REFERENCES", "This product head is still referenced.", { breakdown: breakdownOf(refs), mode: "block" })
      : null;
  },
  ProductCode: (refs) =>
    anyReference(refs)
      ? new ApiError(409, "HAS_REFERENCES", "This product code is still referenced.", { breakdown: breakdownOf(refs), mode: "block" })
      : null,
  ProductUnit: (refs) =>
    anyReference(refs) ? new ApiError(409, "HAS_REFERENCES", "This unit is still used.", { breakdown: breakdownOf(refs), mode: "block" }) : null,
  Make: (refs) => (anyReference(refs) ? "cascade-allowed" : null),
};

interface DeletableKind {
  readonly type: string;
  readonly permissions: readonly PermissionPath[];
}

const deletableKinds: Readonly<Record<DeletableRecordKind, DeletableKind>> = {
  customer: { type: "Customer", permissions: ["database.deleteCustomer"] },
  "contact-person": { type: "ContactPerson", permissions: ["database.deleteCP"] },
  "supplier-contact-person": { type: "SupplierContactPerson", permissions: ["database.deleteCP"] },
  "product-head": { type: "ProductHead", permissions: ["database.deleteProductHead"] },
  "product-code": { type: "ProductCode", permissions: ["database.deleteProductCode"] },
  "product-unit": { type: "ProductUnit", permissions: ["database.editProductHead"] },
  make: { type: "Make", permissions: ["database.editProductHead"] },
};

function deleteRoute(ctx: ServiceContext, kind: DeletableRecordKind, rules: DeletableKind): Route {
  const idKey = recordDeleteIdKeys[kind];
  const request = z.object({ [idKey]: objectId }).passthrough();
  return signedInRoute({
    request: recordDeleteRequest(kind),
    access: { kind: "session", permissions: rules.permissions },
    handle: ({ body, session }) => {
      const id = (parseBody(request, body) as Record<string, string>)[idKey]!;
      const { allowCascade } = parseBody(cascadeFlag, body);
      const firmId = session.firmId;
      const record = ctx.store.get(rules.type, id);
      if (!record || record.firmId !== firmId || isDeleted(record)) throw notFound();
      const refs = referencing(ctx, firmId, rules.type, new Set([id]));
      const refusal = refusals[rules.type]?.(refs) ?? null;
      if (refusal instanceof ApiError) throw refusal;
      if (refusal === "cascade-allowed") {
        if (allowCascade !== true) {
          throw new ApiError(409, "HAS_REFERENCES", "This record is still referenced.", { breakdown: breakdownOf(refs), mode: "informational" });
        }
        // The records that name it keep their reference, as the user was told; the record stays
        // behind, marked deleted, so they can still show its name. Its documents go.
        ctx.store.update(rules.type, id, { ...deletedMark(), attachments: [] });
        releaseFiles(ctx, filesNamedBy(ctx, [record]));
        return ok(null, "Deleted");
      }
      ctx.store.remove(rules.type, id);
      releaseFiles(ctx, filesNamedBy(ctx, [record]));
      return ok(null, "Deleted");
    },
  });
}

/** Where-used summaries and details, and the deletes of master records that refuse while referenced. */
export function whereUsedAndDeleteRoutes(ctx: ServiceContext): Route[] {
  return [
    ...whereUsedRoutes(ctx),
    ...(Object.keys(deletableKinds) as DeletableRecordKind[]).map((kind) => deleteRoute(ctx, kind, deletableKinds[kind])),
  ];
}

import { z } from "zod";
import { editedSupplierSchema } from "@vornhal/model/records/masterRecords";
import {
  purchaseOrderDefaultTermsRequest,
  supplierAddRequest,
  supplierContactPersonAddRequest,
  supplierContactPersonChanges as contactPersonChanges,
  supplierContactPersonUpdateRequest,
  supplierUpdateRequest,
} from "@vornhal/model/requests";
import { ApiError } from "../../http/api-error.ts";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { breakdownOf, referencing } from "../where-used-routes.ts";
import { nameRules, requireUniqueName } from "./unique-names.ts";
import { firmDefaultTerms, requireOwnIds, requireOwnRecord, updateTarget } from "./party-writes.ts";

const supplierKind = "Supplier";
const supplierContactPersonKind = "SupplierContactPerson";
export const purchaseOrderPersonalisationKind = "PurchaseOrderPersonalisation";

const cascadeFlag = z.object({ allowCascade: z.boolean().optional() });

type SupplierMembers = { makes: string[]; productCategory: string[] };

function checkedMembers(ctx: ServiceContext, firmId: string, members: SupplierMembers): SupplierMembers {
  return {
    makes: requireOwnIds(ctx, "Make", firmId, members.makes, "make"),
    productCategory: requireOwnIds(ctx, "ProductHead", firmId, members.productCategory, "product head"),
  };
}

const idsOf = (value: unknown): string[] => (Array.isArray(value) ? value.map(String) : []);
const allowedMakesOf = (head: StoredRecord | undefined) => idsOf(head?.allowedMakes);

/**
 * The removed makes and product heads that the supplier's remaining members still tie to it:
 * a make that one of its kept product heads allows, or a product head that allows one of its
 * kept makes. Dropping such a member silently would leave the supplier matched to lines it
 * can no longer serve, so the update is refused until the user confirms.
 */
function removedInUse(ctx: ServiceContext, before: StoredRecord, after: SupplierMembers): string[] {
  const keptHeads = after.productCategory.map((id) => ctx.store.get("ProductHead", id));
  const makesNeeded = new Set(keptHeads.flatMap(allowedMakesOf));
  const keptMakes = new Set(after.makes);
  const removedMakes = idsOf(before.makes).filter((id) => !keptMakes.has(id) && makesNeeded.has(id));
  const keptHeadIds = new Set(after.productCategory);
  const removedHeads = idsOf(before.productCategory).filter(
    (id) => !keptHeadIds.has(id) && allowedMakesOf(ctx.store.get("ProductHead", id)).some((make) => keptMakes.has(make)),
  );
  return [...removedMakes, ...removedHeads];
}

/** Supplier and supplier contact-person writes, and the firm's default purchase-order terms. */
export function suppliersRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: supplierAddRequest,
      access: { kind: "session", permissions: ["database.addSupplier"] },
      handle: ({ body, session }) => {
        const supplier = parseBody(supplierAddRequest.body, body);
        const firmId = session.firmId;
        requireUniqueName(ctx, nameRules.supplier, firmId, supplier.name);
        const stored = ctx.store.insert(supplierKind, { ...supplier, ...checkedMembers(ctx, firmId, supplier), firmId });
        return ok({ _id: stored._id }, "Supplier added successfully");
      },
    }),
    signedInRoute({
      request: supplierUpdateRequest,
      access: { kind: "session", permissions: ["database.editSupplier"] },
      handle: ({ body, session }) => {
        const firmId = session.firmId;
        const { id, data } = updateTarget(body);
        const { allowCascade } = parseBody(cascadeFlag, body);
        const existing = requireOwnRecord(ctx, supplierKind, firmId, id, "Supplier");
        const changes = parseBody(editedSupplierSchema, data);
        requireUniqueName(ctx, nameRules.supplier, firmId, changes.name, { exceptId: existing._id });
        const members = checkedMembers(ctx, firmId, changes);
        const removedSet = removedInUse(ctx, existing, members);
        if (removedSet.length > 0 && allowCascade !== true) {
          const first = removedSet[0]!;
          const target = idsOf(existing.makes).includes(first) ? "Make" : "ProductHead";
          throw new ApiError(409, "SUPPLIER_MEMBER_IN_USE", "A make or product category you removed is still in use.", {
            removedSet,
            breakdown: breakdownOf(referencing(ctx, firmId, target, new Set([first]))),
          });
        }
        ctx.store.update(supplierKind, existing._id, { ...changes, ...members });
        return ok({ _id: existing._id }, "Supplier updated successfully");
      },
    }),
    signedInRoute({
      request: supplierContactPersonAddRequest,
      access: { kind: "session", permissions: ["database.addSupplier"] },
      handle: ({ body, session }) => {
        const person = parseBody(supplierContactPersonAddRequest.body, body);
        requireOwnRecord(ctx, supplierKind, session.firmId, person.supplier, "Supplier");
        const stored = ctx.store.insert(supplierContactPersonKind, {
          ...person,
          supplier: person.supplier.toLowerCase(),
          firmId: session.firmId,
        });
        return ok({ _id: stored._id }, "Contact person added successfully");
      },
    }),
    signedInRoute({
      request: supplierContactPersonUpdateRequest,
      access: { kind: "session", permissions: ["database.editSupplier"] },
      handle: ({ body, session }) => {
        const id = (body as { _id?: unknown } | null)?._id;
        const existing = requireOwnRecord(ctx, supplierContactPersonKind, session.firmId, id, "Contact person");
        ctx.store.update(supplierContactPersonKind, existing._id, parseBody(contactPersonChanges, body));
        return ok({ _id: existing._id }, "Contact person updated successfully");
      },
    }),
    signedInRoute({
      request: purchaseOrderDefaultTermsRequest,
      access: { kind: "session", permissions: ["database.addSupplier", "database.editSupplier"] },
      handle: ({ session }) => ok(firmDefaultTerms(ctx, purchaseOrderPersonalisationKind, session.firmId)),
    }),
  ];
}

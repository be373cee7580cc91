import { makeAddRequest, makeUpdateRequest, productUnitAddRequest, productUnitUpdateRequest } from "@vornhal/model/requests";
import type { PermissionPath } from "../../auth/permissions.ts";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import { nameRules, requireUniqueName } from "./unique-names.ts";
import { requireOwnRecord } from "./party-writes.ts";

const unitKind = "ProductUnit";
const makeKind = "Make";

/** Who builds products may keep their units; whoever keeps products or suppliers may keep makes. */
const unitWriters: PermissionPath[] = ["database.addProductHead", "database.editProductHead"];
const makeWriters: PermissionPath[] = [...unitWriters, "database.addSupplier", "database.editSupplier"];

/** Adding and renaming product units and makes; their deletes go through the where-used check. */
export function unitsMakesRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: productUnitAddRequest,
      access: { kind: "session", permissions: unitWriters },
      handle: ({ body, session }) => {
        const unit = parseBody(productUnitAddRequest.body, body);
        requireUniqueName(ctx, nameRules.unit, session.firmId, unit.name);
        const stored = ctx.store.insert(unitKind, { ...unit, firmId: session.firmId });
        return ok({ _id: stored._id }, "Unit added successfully");
      },
    }),
    signedInRoute({
      request: productUnitUpdateRequest,
      access: { kind: "session", permissions: unitWriters },
      handle: ({ body, session }) => {
        const request = parseBody(productUnitUpdateRequest.body, body);
        const existing = requireOwnRecord(ctx, unitKind, session.firmId, request._id, "Unit");
        requireUniqueName(ctx, nameRules.unit, session.firmId, request.name, { exceptId: existing._id });
        ctx.store.update(unitKind, existing._id, { name: request.name, shortform: request.shortform });
        return ok({ _id: existing._id }, "Unit updated successfully");
      },
    }),
    signedInRoute({
      request: makeAddRequest,
      access: { kind: "session", permissions: makeWriters },
      handle: ({ body, session }) => {
        const make = parseBody(makeAddRequest.body, body);
        requireUniqueName(ctx, nameRules.make, session.firmId, make.name);
        const stored = ctx.store.insert(makeKind, { name: make.name, productCodes: [], attachments: [], firmId: session.firmId });
        return ok({ _id: stored._id }, "Manufacturer added successfully");
      },
    }),
    signedInRoute({
      request: makeUpdateRequest,
      access: { kind: "session", permissions: makeWriters },
      handle: ({ body, session }) => {
        const request = parseBody(makeUpdateRequest.body, body);
        const existing = requireOwnRecord(ctx, makeKind, session.firmId, request._id, "Manufacturer");
        requireUniqueName(ctx, nameRules.make, session.firmId, request.name, { exceptId: existing._id });
        // Everything else refers to a make by its id, so the new name shows everywhere at once.
        const updated = ctx.store.update(makeKind, existing._id, { name: request.name });
        return ok({ _id: existing._id, name: updated?.name }, "Manufacturer updated");
      },
    }),
  ];
}

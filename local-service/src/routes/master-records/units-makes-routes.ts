import { z } from "zod";
import type { PermissionPath } from "../../auth/permissions.ts";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import { nameRules, requireUniqueName } from "./unique-names.ts";
import { requireOwnRecord } from "./party-writes.ts";

const unitKind = "ProductUnit";
const makeKind = "Make";
const maxNameLength = 100;
const maxShortformLength = 20;

const name = (what: string, max: number) =>
  z
    .string({ error: `${what} is required` })
    .trim()
    .min(1, { error: `${what} is required` })
    .max(max, { error: `${what} can be at most ${max} characters` });

const unitFields = z.object({ name: name("Display name", maxNameLength), shortform: name("Shortform", maxShortformLength) });
const makeFields = z.object({ name: name("Manufacturer name", maxNameLength) });
const withId = { _id: z.unknown() };

/** Who builds products may keep their units; whoever keeps products or suppliers may keep makes. */
const unitWriters: PermissionPath[] = ["database.addProductHead", "database.editProductHead"];
const makeWriters: PermissionPath[] = [...unitWriters, "database.addSupplier", "database.editSupplier"];


/** Adding and renaming product units and makes; their deletes go through the where-used check. */
export function unitsMakesRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      path: "/api/v1/records/product-unit/add",
      access: { kind: "session", permissions: unitWriters },
      handle: ({ body, session }) => {
        const unit = parseBody(unitFields, body);
        requireUniqueName(ctx, nameRules.unit, session.firmId, unit.name);
        const stored = ctx.store.insert(unitKind, { ...unit, firmId: session.firmId });
        return ok({ _id: stored._id }, "Unit added successfully");
      },
    }),
    signedInRoute({
      path: "/api/v1/records/product-unit/update",
      access: { kind: "session", permissions: unitWriters },
      handle: ({ body, session }) => {
        const request = parseBody(unitFields.extend(withId), body);
        const existing = requireOwnRecord(ctx, unitKind, session.firmId, request._id, "Unit");
        requireUniqueName(ctx, nameRules.unit, session.firmId, request.name, { exceptId: existing._id });
        ctx.store.update(unitKind, existing._id, { name: request.name, shortform: request.shortform });
        return ok({ _id: existing._id }, "Unit updated successfully");
      },
    }),
    signedInRoute({
      path: "/api/v1/records/make/add",
      access: { kind: "session", permissions: makeWriters },
      handle: ({ body, session }) => {
        const make = parseBody(makeFields, body);
        requireUniqueName(ctx, nameRules.make, session.firmId, make.name);
        const stored = ctx.store.insert(makeKind, { name: make.name, productCodes: [], attachments: [], firmId: session.firmId });
        return ok({ _id: stored._id }, "Manufacturer added successfully");
      },
    }),
    signedInRoute({
      path: "/api/v1/records/make/update",
      access: { kind: "session", permissions: makeWriters },
      handle: ({ body, session }) => {
        const request = parseBody(makeFields.extend(withId), body);
        const existing = requireOwnRecord(ctx, makeKind, session.firmId, request._id, "Manufacturer");
        requireUniqueName(ctx, nameRules.make, session.firmId, request.name, { exceptId: existing._id });
        // Everything else refers to a make by its id, so the new name shows everywhere at once.
        const updated = ctx.store.update(makeKind, existing._id, { name: request.name });
        return ok({ _id: existing._id, name: updated?.name }, "Manufacturer updated");
      },
    }),
  ];
}

import { recordSearchBySupplierRequest, recordViewBySupplierRequest, searchBySupplierBody, viewBySupplierBody } from "@vornhal/model/requests";
import { ApiError } from "../http/api-error.ts";
import { ok } from "../http/reply.ts";
import { signedInRoute, type Route } from "../http/router.ts";
import { parseBody } from "../http/validate.ts";
import type { ServiceContext } from "../service-context.ts";
import type { StoredRecord } from "../store/record-store.ts";
import { escapeRegex } from "../util/escape-regex.ts";
import { isLive } from "./deleted-records.ts";
import { makesOfHead } from "./makes-of-head.ts";
import { recordKinds, type RecordKindRules } from "./record-kinds.ts";
import { maxQueryLength, maxSearchLimit, project, projection, requireObjectId } from "./records-routes.ts";

const maxPage = 10_000;

type SupplierScope = {
  kind: "product-head" | "make";
  /** The ids of the supplier's records of this kind. */
  idsOf: (supplier: StoredRecord) => unknown;
};

/** The firm's records of a kind that a supplier deals in (its heads or its makes), optionally of one head. */
function recordsOfSupplier(
  ctx: ServiceContext,
  scope: SupplierScope,
  rules: RecordKindRules,
  firmId: string,
  request: { supplierId: string; productHead?: string },
): StoredRecord[] {
  const supplier = ctx.store.get("Supplier", requireObjectId(request.supplierId));
  if (!supplier || supplier.firmId !== firmId) return [];
  const listed = scope.idsOf(supplier);
  const ids = new Set(Array.isArray(listed) ? listed.map(String) : []);
  const head = scope.kind === "make" && request.productHead?.trim() ? makesOfHead(ctx, firmId, requireObjectId(request.productHead)) : () => true;
  return ctx.store.list(rules.type, firmId, (record) => isLive(record) && ids.has(record._id) && head(record));
}

function supplierRoutes(ctx: ServiceContext, scope: SupplierScope): Route[] {
  const rules = recordKinds[scope.kind]!;
  const access = { kind: "session" as const, permissions: rules.readPermissions };
  return [
    signedInRoute({
      request: recordViewBySupplierRequest(scope.kind),
      access,
      handle: ({ body, session }) => {
        const request = parseBody(viewBySupplierBody, body);
        const fields = projection(rules, request.neededFields);
        const { start } = request.index;
        const end = Math.min(Math.max(request.index.end, start), start + maxPage);
        const all = recordsOfSupplier(ctx, scope, rules, session.firmId, request);
        return ok(
          all.slice(start, end).map((record) => project(record, fields)),
          "",
          { totalCount: all.length },
        );
      },
    }),
    signedInRoute({
      request: recordSearchBySupplierRequest(scope.kind),
      access,
      handle: ({ body, session }) => {
        const request = parseBody(searchBySupplierBody, body);
        const fields = projection(rules, request.neededFields);
        if (request.query.length > maxQueryLength) throw new ApiError(400, "INVALID_REQUEST", "The search text is too long.");
        const limit = Math.min(Math.max(Math.trunc(request.limit ?? 30), 1), maxSearchLimit);
        const start = Math.max(Math.trunc(request.start ?? 0), 0);
        // The query is data, not a pattern.
        const pattern = new RegExp(escapeRegex(request.query.trim()), "i");
        const matches = recordsOfSupplier(ctx, scope, rules, session.firmId, request).filter((record) =>
          rules.searchFields.some((field) => pattern.test(String(record[field] ?? ""))),
        );
        return ok(
          matches.slice(start, start + limit).map((record) => project(record, fields)),
          "",
          { totalCount: matches.length },
        );
      },
    }),
  ];
}

/** The pickers' lookups of what one supplier deals in. */
export function lookupRoutes(ctx: ServiceContext): Route[] {
  return [
    ...supplierRoutes(ctx, { kind: "product-head", idsOf: (supplier) => supplier.productCategory }),
    ...supplierRoutes(ctx, { kind: "make", idsOf: (supplier) => supplier.makes }),
  ];
}

import { recordSearchQuery, recordViewQuery, type RecordViewFilters } from "@vornhal/model/records/readRequest";
import { maxRecordQueryLength, recordKindNames, recordSearchRequest, recordViewRequest, type RecordKind } from "@vornhal/model/requests";
import { ApiError, notFound } from "../http/api-error.ts";
import { ok } from "../http/reply.ts";
import { signedInRoute, type Route } from "../http/router.ts";
import { parseBody } from "../http/validate.ts";
import type { ServiceContext } from "../service-context.ts";
import { INVALID_OBJECT_ID_MESSAGE } from "@vornhal/model/objectId";
import { isObjectId } from "../store/object-id.ts";
import { copyOf, type StoredRecord } from "../store/record-store.ts";
import { escapeRegex } from "../util/escape-regex.ts";
import { isDeleted, isLive } from "./deleted-records.ts";
import { recordKinds, type RecordKindRules } from "./record-kinds.ts";
import { compareText } from "../util/compare-text.ts";

const maxPage = 10_000;
export const maxSearchLimit = 500;
export const maxQueryLength = maxRecordQueryLength;
type ScopeKeys = Partial<Record<"customerId" | "supplierId" | "headId" | "productHead", unknown>>;

/**
 * Filter names are checked against the kind's own list (the shared schema strips keys it
 * does not know, and a filter the kind does not apply would be ignored): any other is refused.
 */
function checkFilters(kind: string, rules: RecordKindRules, body: unknown): void {
  const filters = (body as { filters?: unknown } | null)?.filters;
  if (filters === null || typeof filters !== "object") return;
  for (const key of Object.keys(filters)) {
    if (!rules.filterFields.includes(key)) {
      throw new ApiError(400, "UNKNOWN_FILTER", `Unknown filter for ${kind} records: ${key}`);
    }
  }
}

/** `sortBy` must name a field the kind can be sorted on. */
function checkSortField(kind: string, rules: RecordKindRules, sortBy: string | undefined): void {
  if (sortBy !== undefined && !(rules.sortFields as readonly string[]).includes(sortBy)) {
    const sortable = rules.sortFields.join(", ");
    throw new ApiError(400, "UNKNOWN_SORT_FIELD", `Cannot sort ${kind} records by ${sortBy} (sortable: ${sortable})`);
  }
}

/** Scope keys travel beside the shared read keys. */
const scopeKeysOf = (body: unknown): ScopeKeys => (body !== null && typeof body === "object" ? (body as ScopeKeys) : {});

export function requireObjectId(value: unknown): string {
  if (!isObjectId(value)) throw new ApiError(400, "INVALID_ID", INVALID_OBJECT_ID_MESSAGE);
  return value.toLowerCase();
}

const unknownField = (name: string) => new ApiError(400, "UNKNOWN_FIELD", `Unknown field: ${name}`);

/**
 * `neededFields` names only fields the kind has; `_id` always comes back. Names that all
 * start with "-" leave those fields out instead ("-products.description" leaves a field
 * out of each entry of a list; see `withoutNestedFields`).
 */
export function projection(rules: RecordKindRules, neededFields: string | undefined): readonly string[] {
  const names = (neededFields ?? "").split(/\s+/).filter(Boolean);
  if (names.length === 0) return rules.fields;
  const exclusions = names.filter((name) => name.startsWith("-"));
  if (exclusions.length > 0) {
    if (exclusions.length !== names.length) throw new ApiError(400, "INVALID_REQUEST", "neededFields cannot both name and leave out fields");
    const dropped = new Set<string>();
    for (const name of exclusions) {
      const path = name.slice(1).split(".");
      if (!rules.fields.includes(path[0]!) || path.length > 2 || path.some((part) => part === "")) throw unknownField(name);
      if (path.length === 1) dropped.add(path[0]!);
    }
    return rules.fields.filter((field) => field === "_id" || !dropped.has(field));
  }
  for (const name of names) {
    if (!rules.fields.includes(name)) throw unknownField(name);
  }
  return ["_id", ...names.filter((name) => name !== "_id")];
}

/** Leaves the "-list.field" exclusions of `neededFields` out of each entry of those lists. */
function withoutNestedFields(projected: Record<string, unknown>, neededFields: string | undefined): Record<string, unknown> {
  const nested = (neededFields ?? "").split(/\s+/).filter((name) => name.startsWith("-") && name.includes("."));
  if (nested.length === 0) return projected;
  const out = { ...projected };
  for (const name of nested) {
    const [list, field] = name.slice(1).split(".") as [string, string];
    const entries = out[list];
    if (!Array.isArray(entries)) continue;
    out[list] = entries.map((entry: unknown) => {
      if (entry === null || typeof entry !== "object") return entry;
      const copy = { ...(entry as Record<string, unknown>) };
      delete copy[field];
      return copy;
    });
  }
  return out;
}

export function project(record: StoredRecord, fields: readonly string[]): Record<string, unknown> {
  const out: Record<string, unknown> = {};
  for (const field of fields) if (field in record) out[field] = record[field];
  return out;
}

/** A record read by id: a deleted one still answers, marked, so references to it keep their name. */
const projectById = (record: StoredRecord, fields: readonly string[]) =>
  isDeleted(record) ? { ...project(record, fields), deleted: true } : project(record, fields);

function inScope(ctx: ServiceContext, firmId: string, rules: RecordKindRules, request: ScopeKeys) {
  const related = rules.relatedScope;
  const relatedParent = related ? request[related.key] : undefined;
  // A blank parent (no head chosen yet) leaves the records unscoped.
  const relatedMatch =
    related && relatedParent !== undefined && !(typeof relatedParent === "string" && relatedParent.trim() === "")
      ? related.matches(ctx, firmId, requireObjectId(relatedParent))
      : () => true;
  const parent = rules.scope ? request[rules.scope.key] : undefined;
  if (parent === undefined || !rules.scope) return relatedMatch;
  const parentId = requireObjectId(parent);
  const field = rules.scope.field;
  return (record: StoredRecord) => record[field] === parentId && relatedMatch(record);
}

function sorted<Listed extends Readonly<StoredRecord>>(
  records: readonly Listed[],
  sort: "asc" | "desc" | undefined,
  sortBy: string | undefined,
  rules: RecordKindRules,
): readonly Listed[] {
  if (!sortBy && !sort) return records;
  const key = sortBy ?? "createdAt";
  const direction = sort === "desc" ? -1 : 1;
  const valueOf = rules.sortValue ?? ((record: StoredRecord, field: string) => record[field]);
  return [...records].sort((a, b) => {
    const left = valueOf(a, key);
    const right = valueOf(b, key);
    if (left === right) return 0;
    if (left === undefined || left === null) return 1;
    if (right === undefined || right === null) return -1;
    if (typeof left === "number" && typeof right === "number") return (left - right) * direction;
    return compareText(String(left), String(right)) * direction;
  });
}

/** A search text matched literally, ignoring case, against the kind's search fields. */
function matcherOf(rules: RecordKindRules, query: string): (record: StoredRecord) => boolean {
  if (query.length > maxQueryLength) throw new ApiError(400, "INVALID_REQUEST", "The search text is too long.");
  // The query is data, not a pattern: it matches itself literally, ignoring case.
  const pattern = new RegExp(escapeRegex(query.trim()), "i");
  return (record) => rules.searchFields.some((field) => pattern.test(String(record[field] ?? "")));
}

/** The index view's own `query`, for kinds whose view takes one; a blank or absent query matches all. */
function viewQueryMatcher(rules: RecordKindRules, body: unknown): (record: StoredRecord) => boolean {
  const query = (body as { query?: unknown } | null)?.query;
  if (!rules.viewTakesQuery || query === undefined) return () => true;
  if (typeof query !== "string") throw new ApiError(400, "INVALID_REQUEST", "query must be text");
  return query.trim() ? matcherOf(rules, query) : () => true;
}

/** The "name" view's `value`, matched like a search text. */
function nameMatcher(rules: RecordKindRules, value: unknown): (record: StoredRecord) => boolean {
  if (typeof value !== "string") throw new ApiError(400, "INVALID_REQUEST", "value must be the name text");
  return matcherOf(rules, value);
}

const withCompanions = (ctx: ServiceContext, rules: RecordKindRules, record: StoredRecord, projected: Record<string, unknown>) =>
  rules.companions ? { ...projected, ...rules.companions(ctx.store, record, projected) } : projected;

/** A record read by id also carries the kind's populated fields. */
function withIdReadCompanions(ctx: ServiceContext, rules: RecordKindRules, record: StoredRecord, projected: Record<string, unknown>) {
  const listed = withCompanions(ctx, rules, record, projected);
  return rules.idReadCompanions ? { ...listed, ...rules.idReadCompanions(ctx.store, record, projected) } : listed;
}

/** The kind's own test of the index view's `filters`; every record passes for a kind without one. */
const indexFilterOf = (
  ctx: ServiceContext,
  rules: RecordKindRules,
  firmId: string,
  user: StoredRecord | undefined,
  filters: RecordViewFilters | undefined,
) => (rules.indexFilter ? rules.indexFilter(ctx.store, firmId, user, filters) : () => true);

function viewRoute(ctx: ServiceContext, kind: RecordKind, rules: RecordKindRules): Route {
  return signedInRoute({
    request: recordViewRequest(kind),
    access: { kind: "session", permissions: rules.readPermissions },
    handle: ({ body, session, user }) => {
      const request = parseBody(recordViewQuery, body);
      checkFilters(kind, rules, body);
      checkSortField(kind, rules, request.sortBy);
      const fields = projection(rules, request.neededFields);
      const firmId = session.firmId;
      if (request.type === "id") {
        if (request.ids) {
          const wanted = new Set(request.ids.map(requireObjectId));
          const records = ctx.store.list(rules.type, firmId, (record) => wanted.has(record._id));
          return ok(records.map((record) => withIdReadCompanions(ctx, rules, record, projectById(record, fields))));
        }
        const record = ctx.store.get(rules.type, requireObjectId(request.value));
        if (!record || record.firmId !== firmId) throw notFound();
        return ok(withIdReadCompanions(ctx, rules, record, projectById(record, fields)));
      }
      if (request.type === "index" || request.type === "name") {
        if (!request.index) throw new ApiError(400, "INVALID_REQUEST", "index is required");
        const { start } = request.index;
        const end = Math.min(Math.max(request.index.end, start), start + maxPage);
        const scope = inScope(ctx, session.firmId, rules, scopeKeysOf(body));
        const matches = request.type === "name" ? nameMatcher(rules, request.value) : viewQueryMatcher(rules, body);
        const passes = indexFilterOf(ctx, rules, firmId, user, request.filters);
        const all = sorted(
          ctx.store.select(rules.type, firmId, (record) => isLive(record) && scope(record) && matches(record) && passes(record)),
          request.sort,
          request.sortBy,
          rules,
        );
        const populate = request.populate?.length ? rules.populateCompanions : undefined;
        const page = all
          .slice(start, end)
          .map(copyOf)
          .map((record) => {
            const listed = withCompanions(ctx, rules, record, withoutNestedFields(project(record, fields), request.neededFields));
            return populate ? { ...listed, ...populate(ctx.store, record, listed) } : listed;
          });
        return ok(page, "", { totalCount: all.length });
      }
      throw new ApiError(400, "UNSUPPORTED_SELECTION", `Records of this kind cannot be selected by ${request.type}`);
    },
  });
}

function searchRoute(ctx: ServiceContext, kind: RecordKind, rules: RecordKindRules): Route {
  return signedInRoute({
    request: recordSearchRequest(kind),
    access: { kind: "session", permissions: rules.readPermissions },
    handle: ({ body, session }) => {
      const request = parseBody(recordSearchQuery, body);
      const fields = projection(rules, request.neededFields);
      const matchesQuery = matcherOf(rules, request.query);
      const limit = Math.min(Math.max(Math.trunc(request.limit ?? 30), 1), maxSearchLimit);
      const start = Math.max(Math.trunc(request.start ?? 0), 0);
      const scope = inScope(ctx, session.firmId, rules, scopeKeysOf(body));
      const matches = ctx.store.select(rules.type, session.firmId, (record) => isLive(record) && scope(record) && matchesQuery(record));
      const page = matches.slice(start, start + limit).map(copyOf);
      return ok(
        page.map((record) => withCompanions(ctx, rules, record, project(record, fields))),
        "",
        { totalCount: matches.length },
      );
    },
  });
}

/** The shared read contract over the in-memory store, one view and one search per kind. */
export function recordsRoutes(ctx: ServiceContext): Route[] {
  return recordKindNames.flatMap((kind) => [viewRoute(ctx, kind, recordKinds[kind]), searchRoute(ctx, kind, recordKinds[kind])]);
}

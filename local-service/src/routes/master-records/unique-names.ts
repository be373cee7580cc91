import { ApiError } from "../../http/api-error.ts";
import type { ServiceContext } from "../../service-context.ts";
import { isLive } from "../deleted-records.ts";

/**
 * The one rule for duplicate names of master records: within its scope (the firm, or the
 * head for product codes) no two records of a kind share their name, compared by `nameKey`.
 * A clash is 409 `DUPLICATE_NAME`.
 */
export interface NameRule {
  readonly kind: string;
  /** The field holding the identifying name. */
  readonly field: string;
  /** Says which record already has the name. */
  readonly clash: (name: string) => string;
}

export const nameRules = {
  unit: { kind: "ProductUnit", field: "name", clash: (name) => `A unit named "${name}" already exists.` },
  make: { kind: "Make", field: "name", clash: (name) => `A manufacturer named "${name}" already exists.` },
  productHead: { kind: "ProductHead", field: "name", clash: (name) => `A product head named "${name}" already exists.` },
  productCode: {
    kind: "ProductCode",
    field: "name",
    clash: (name) => `A product code named "${name}" already exists under this product head.`,
  },
  supplier: { kind: "Supplier", field: "name", clash: (name) => `A supplier named "${name}" already exists.` },
  customer: { kind: "Customer", field: "customerName", clash: (name) => `A customer named "${name}" already exists.` },
} satisfies Record<string, NameRule>;

/**
 * What two names are compared by: without case, width variants, invisible format characters
 * (zero-width spaces and joiners, soft hyphens, byte-order marks) or the kind and number of blanks
 * between words, none of which a reader can tell apart.
 */
export const nameKey = (value: unknown) =>
  String(value ?? "")
    .normalize("NFKC")
    .replace(/\p{Cf}/gu, "")
    .replace(/\s+/gu, " ")
    .trim()
    .toLowerCase();

/**
 * Refuses `name` when another record of the rule's kind in the firm (and, for `sameValues`,
 * with those field values, such as the same head) already has it. `exceptId` is the record
 * being renamed.
 */
export function requireUniqueName(
  ctx: ServiceContext,
  rule: NameRule,
  firmId: string,
  name: string,
  options: { exceptId?: string; sameValues?: Record<string, unknown> } = {},
): void {
  const wanted = nameKey(name);
  const clash = ctx.store.list(rule.kind, firmId, (record) => {
    // A record kept only so older references show its name is gone: its name is free again.
    if (record._id === options.exceptId || !isLive(record) || nameKey(record[rule.field]) !== wanted) return false;
    return Object.entries(options.sameValues ?? {}).every(([field, value]) => record[field] === value);
  });
  if (clash.length > 0) throw new ApiError(409, "DUPLICATE_NAME", rule.clash(name.trim()));
}

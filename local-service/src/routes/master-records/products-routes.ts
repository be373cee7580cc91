import type { z } from "zod";
import { productCodeForm, productHeadForm, type ReparentChecks } from "@vornhal/model/records/productForms";
import {
  productCodeAddRequest,
  productCodeTransferHeadRequest,
  productCodeUpdateRequest,
  productHeadAddRequest,
  productHeadUpdateRequest,
} from "@vornhal/model/requests";
import { ApiError, notFound } from "../../http/api-error.ts";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { isLive } from "../deleted-records.ts";
import { nameRules, requireUniqueName } from "./unique-names.ts";
import { breakdownOf, referencing } from "../where-used-routes.ts";

type HeadFields = z.output<typeof productHeadForm>;
type CodeFields = z.output<typeof productCodeForm>;

const ids = (value: unknown): string[] => (Array.isArray(value) ? value.map(String) : []);
const without = (list: readonly string[], removed: ReadonlySet<string>) => list.filter((id) => !removed.has(id));
const lower = (list: readonly string[]) => list.map((id) => id.toLowerCase());

function recordOfFirm(ctx: ServiceContext, kind: string, id: string, firmId: string, what: string): StoredRecord {
  const record = ctx.store.get(kind, id);
  if (!record || record.firmId !== firmId) throw notFound(what);
  return record;
}

/** Every id must name a record of the firm; a form cannot point at nothing. */
function requireExisting(ctx: ServiceContext, kind: string, list: readonly string[], firmId: string, message: string): void {
  for (const id of list) {
    const record = ctx.store.get(kind, id);
    if (!record || record.firmId !== firmId) throw new ApiError(400, "UNKNOWN_REFERENCE", message);
  }
}

function headFieldsOf(ctx: ServiceContext, fields: HeadFields, firmId: string) {
  const allowedUnit = [...new Set(lower(fields.allowedUnit))];
  const allowedMakes = [...new Set(lower(fields.allowedMakes))];
  requireExisting(ctx, "ProductUnit", allowedUnit, firmId, "One of the chosen units does not exist.");
  requireExisting(ctx, "Make", allowedMakes, firmId, "One of the chosen makes does not exist.");
  return {
    name: fields.name,
    externalDisplayHead: fields.externalDisplayHead,
    allowedUnit,
    allowedMakes,
    defaultDescription: fields.defaultDescription,
    defaultHSNcode: fields.defaultHSNcode,
    isHSNcodeSameForAllCodes: fields.isHSNcodeSameForAllCodes,
    defaultTaxRate: fields.defaultTaxRate,
    isTaxRateSameForAllCodes: fields.isTaxRateSameForAllCodes,
  };
}

type HeadRules = ReturnType<typeof headFieldsOf>;

const codesOfHead = (ctx: ServiceContext, firmId: string, headId: string) => ctx.store.list("ProductCode", firmId, (code) => code.head === headId);

/** Makes whose code lists name one of `codeIds`: the makes those codes are used with. */
const makesUsing = (ctx: ServiceContext, firmId: string, codeIds: ReadonlySet<string>) =>
  ctx.store.list("Make", firmId, (make) => isLive(make) && ids(make.productCodes).some((id) => codeIds.has(id)));

/**
 * The refusals of a head update, in the order the client resolves them:
 * - units removed while a code of the head uses them: 409 UNIT_IN_USE, never overridden;
 * - a fixed HSN or tax rate that some codes do not follow: 400 CASCADE_REQUIRED;
 * - makes removed while a make lists a code of the head: 409 MEMBER_IN_USE.
 * The last two give way to `allowCascade`. One `allowCascade` answers every risk of the
 * refusal it follows, so a refusal names all of them: a cascade refusal also carries the
 * makes in use (`removedSet`, `breakdown`), and the client has the user agree to both.
 */
function checkHeadUpdate(ctx: ServiceContext, firmId: string, old: StoredRecord, next: HeadRules, allowCascade: boolean) {
  const codes = codesOfHead(ctx, firmId, old._id);

  const removedUnits = without(ids(old.allowedUnit), new Set(next.allowedUnit));
  const unitsInUse = removedUnits.filter((unit) => codes.some((code) => ids(code.allowedUnit).includes(unit)));
  if (unitsInUse.length > 0) {
    const removedSet = [...unitsInUse, ...removedUnits.filter((unit) => !unitsInUse.includes(unit))];
    throw new ApiError(409, "UNIT_IN_USE", "Product codes of this head still use the removed unit(s). Remove the unit from those codes first.", {
      removedSet,
      breakdown: breakdownOf(referencing(ctx, firmId, "ProductUnit", new Set(unitsInUse))),
    });
  }

  const hsnDiffers = next.isHSNcodeSameForAllCodes && codes.some((code) => code.hsnCode !== next.defaultHSNcode);
  const taxDiffers = next.isTaxRateSameForAllCodes && codes.some((code) => code.defaultTaxRate !== next.defaultTaxRate);

  const removedMakes = without(ids(old.allowedMakes), new Set(next.allowedMakes));
  const codeIds = new Set(codes.map((code) => code._id));
  const usingMakes = new Set(makesUsing(ctx, firmId, codeIds).map((make) => make._id));
  const makesInUse = removedMakes.filter((make) => usingMakes.has(make));
  const makeConflict =
    makesInUse.length > 0 ? { removedSet: makesInUse, breakdown: breakdownOf(referencing(ctx, firmId, "Make", new Set(makesInUse))) } : {};

  if (allowCascade) return { codes, hsnDiffers, taxDiffers };
  if (hsnDiffers || taxDiffers) {
    throw new ApiError(400, "CASCADE_REQUIRED", "Product codes of this head would take the new HSN code / tax rate. Confirm to update them.", {
      hsn: hsnDiffers,
      tax: taxDiffers,
      ...makeConflict,
    });
  }
  if (makesInUse.length > 0) {
    throw new ApiError(409, "MEMBER_IN_USE", "Product codes of this head are still used with the removed make(s).", makeConflict);
  }
  return { codes, hsnDiffers, taxDiffers };
}

/** The checks a code fails against the head it would move to. */
function reparentChecks(
  ctx: ServiceContext,
  firmId: string,
  codeId: string,
  code: { allowedUnit: string[]; hsnCode: unknown; defaultTaxRate: unknown },
  head: StoredRecord,
) {
  const headUnits = new Set(ids(head.allowedUnit));
  const headMakes = new Set(ids(head.allowedMakes));
  const missing = makesUsing(ctx, firmId, new Set([codeId])).filter((make) => !headMakes.has(make._id));
  const checks: ReparentChecks = {
    allowedUnit: code.allowedUnit.some((unit) => !headUnits.has(unit)),
    allowedMakes: missing.map((make) => make._id),
    hsn: head.isHSNcodeSameForAllCodes === true && code.hsnCode !== head.defaultHSNcode,
    tax: head.isTaxRateSameForAllCodes === true && code.defaultTaxRate !== head.defaultTaxRate,
  };
  const failed = checks.allowedUnit || checks.allowedMakes!.length > 0 || checks.hsn || checks.tax;
  if (!failed) return;
  throw new ApiError(409, "HEAD_REPARENT_BLOCKED", "The product code cannot move to that head.", {
    failedChecks: checks,
    missingMakes: missing.map((make) => ({ name: make.name })),
    breakdown: breakdownOf(referencing(ctx, firmId, "ProductCode", new Set([codeId]))),
  });
}

/** A code's fields under its head: only the head's units, and the head's HSN / tax rate where it fixes them. */
function codeFieldsUnder(ctx: ServiceContext, fields: CodeFields, head: StoredRecord, firmId: string) {
  const allowedUnit = [...new Set(lower(fields.allowedUnit))];
  requireExisting(ctx, "ProductUnit", allowedUnit, firmId, "One of the chosen units does not exist.");
  const headUnits = new Set(ids(head.allowedUnit));
  if (allowedUnit.some((unit) => !headUnits.has(unit))) {
    throw new ApiError(400, "UNIT_NOT_ALLOWED", "A chosen unit is not allowed by the product head.");
  }
  const hsnFixed = head.isHSNcodeSameForAllCodes === true;
  const taxFixed = head.isTaxRateSameForAllCodes === true;
  return {
    name: fields.name,
    head: head._id,
    allowedUnit,
    defaultDescription: fields.defaultDescription,
    hsnCode: hsnFixed ? head.defaultHSNcode : fields.hsnCode,
    isHsnSameAlways: hsnFixed || fields.isHsnSameAlways,
    defaultTaxRate: taxFixed ? head.defaultTaxRate : fields.defaultTaxRate,
    isTaxRateSameAlways: taxFixed || fields.isTaxRateSameAlways,
  };
}

/** Adds and updates of product heads and codes, with the conflict refusals their pages resolve. */
export function productsRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: productHeadAddRequest,
      access: { kind: "session", permissions: ["database.addProductHead"] },
      handle: ({ body, session }) => {
        const firmId = session.firmId;
        const fields = headFieldsOf(ctx, parseBody(productHeadAddRequest.body, body), firmId);
        requireUniqueName(ctx, nameRules.productHead, firmId, fields.name);
        const head = ctx.store.insert("ProductHead", { firmId, ...fields, attachments: [] });
        return ok(head, "Product head added");
      },
    }),
    signedInRoute({
      request: productHeadUpdateRequest,
      access: { kind: "session", permissions: ["database.editProductHead"] },
      handle: ({ body, session }) => {
        const firmId = session.firmId;
        const request = parseBody(productHeadUpdateRequest.body, body);
        const old = recordOfFirm(ctx, "ProductHead", request._id, firmId, "Product head");
        const next = headFieldsOf(ctx, request, firmId);
        const { codes, hsnDiffers, taxDiffers } = checkHeadUpdate(ctx, firmId, old, next, request.allowCascade === true);
        requireUniqueName(ctx, nameRules.productHead, firmId, next.name, { exceptId: old._id });
        for (const code of codes) {
          const patch: Record<string, unknown> = {};
          if (hsnDiffers) Object.assign(patch, { hsnCode: next.defaultHSNcode, isHsnSameAlways: true });
          if (taxDiffers) Object.assign(patch, { defaultTaxRate: next.defaultTaxRate, isTaxRateSameAlways: true });
          if (Object.keys(patch).length > 0) ctx.store.update("ProductCode", code._id, patch);
        }
        return ok(ctx.store.update("ProductHead", old._id, next), "Product head updated");
      },
    }),
    signedInRoute({
      request: productCodeAddRequest,
      access: { kind: "session", permissions: ["database.addProductCode"] },
      handle: ({ body, session }) => {
        const firmId = session.firmId;
        const fields = parseBody(productCodeAddRequest.body, body);
        const head = recordOfFirm(ctx, "ProductHead", fields.head.toLowerCase(), firmId, "Product head");
        const checked = codeFieldsUnder(ctx, fields, head, firmId);
        requireUniqueName(ctx, nameRules.productCode, firmId, fields.name, { sameValues: { head: head._id } });
        const code = ctx.store.insert("ProductCode", { firmId, ...checked, attachments: [] });
        return ok(code, "Product code added");
      },
    }),
    signedInRoute({
      request: productCodeUpdateRequest,
      access: { kind: "session", permissions: ["database.editProductCode"] },
      handle: ({ body, session }) => {
        const firmId = session.firmId;
        const request = parseBody(productCodeUpdateRequest.body, body);
        const old = recordOfFirm(ctx, "ProductCode", request._id, firmId, "Product code");
        const head = recordOfFirm(ctx, "ProductHead", request.head.toLowerCase(), firmId, "Product head");
        if (head._id !== old.head) {
          reparentChecks(ctx, firmId, old._id, { ...request, allowedUnit: lower(request.allowedUnit) }, head);
        }
        const checked = codeFieldsUnder(ctx, request, head, firmId);
        requireUniqueName(ctx, nameRules.productCode, firmId, request.name, { exceptId: old._id, sameValues: { head: head._id } });
        return ok(ctx.store.update("ProductCode", old._id, checked), "Product code updated");
      },
    }),
    signedInRoute({
      request: productCodeTransferHeadRequest,
      access: { kind: "session", permissions: ["database.editProductCode"] },
      handle: ({ body, session }) => {
        const firmId = session.firmId;
        const { codeId, fromHeadId, toHeadId } = parseBody(productCodeTransferHeadRequest.body, body);
        if (fromHeadId === toHeadId) throw new ApiError(400, "SAME_HEAD", "Source and destination heads must be different.");
        const code = recordOfFirm(ctx, "ProductCode", codeId, firmId, "Product code");
        recordOfFirm(ctx, "ProductHead", fromHeadId, firmId, "Product head");
        const destination = recordOfFirm(ctx, "ProductHead", toHeadId, firmId, "Product head");
        if (code.head !== fromHeadId) throw new ApiError(400, "HEAD_MISMATCH", "The product code is not under the source head.");
        reparentChecks(
          ctx,
          firmId,
          codeId,
          { allowedUnit: ids(code.allowedUnit), hsnCode: code.hsnCode, defaultTaxRate: code.defaultTaxRate },
          destination,
        );
        requireUniqueName(ctx, nameRules.productCode, firmId, String(code.name ?? ""), { exceptId: codeId, sameValues: { head: toHeadId } });
        return ok(ctx.store.update("ProductCode", codeId, { head: toHeadId }), "Product code transferred");
      },
    }),
  ];
}

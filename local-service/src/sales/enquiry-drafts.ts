import { productLineName, productLineProblems, productLineProblemText } from "@vornhal/model/records/productLineRules";
import { enquiryDraftUpdateRequest, enquiryFormSchema } from "@vornhal/model/records/enquiryRecords";
import type { z } from "zod";
import { ApiError } from "../http/api-error.ts";
import type { ServiceContext } from "../service-context.ts";
import { newObjectId } from "../store/object-id.ts";
import type { StoredRecord } from "../store/record-store.ts";
import { filesNamedBy, releaseFiles } from "../files/file-references.ts";
import { requireListableFiles } from "../routes/listable-files.ts";
import { requireOwnIds } from "../routes/master-records/party-writes.ts";
import { idList } from "../routes/sales/enquiry-documents.ts";
import { parseEnquiryBody } from "./enquiry-form-checks.ts";
import { insertEnquiry } from "./enquiry-writes.ts";

/** Enquiries saved part-filled, to be continued and converted later. */
export const draftKind = "EnquiryDraft";

/** Drafts belong to whoever may record enquiries: the drafts modal and the continue page are their editors. */
export const draftEditors = ["enquiry.add"] as const;

type DraftUpdate = z.output<typeof enquiryDraftUpdateRequest>;
type Line = Record<string, unknown>;

const present = (...ids: Array<string | undefined>) => ids.filter((id): id is string => id !== undefined);

/** A draft may leave things unchosen, but what it names must be the firm's own, and its files ones the user may list. */
function checkDraftReferences(ctx: ServiceContext, firmId: string, draft: DraftUpdate, user: StoredRecord, stored: StoredRecord): void {
  const lines = draft.products;
  const references: Array<[kind: string, ids: string[], what: string]> = [
    ["Customer", present(draft.idOfCustomer), "customer"],
    ["ContactPerson", present(draft.idOfContactPerson), "contact person"],
    ["EnquiryFolder", present(draft.idOfEnquiryFolder), "enquiry folder"],
    ["ProductHead", present(...lines.map((line) => line.productCategory)), "product category"],
    ["ProductCode", present(...lines.map((line) => line.idOfProductCode)), "product code"],
    ["ProductUnit", present(...lines.map((line) => line.unit)), "unit"],
    ["Make", lines.flatMap((line) => line.make), "make"],
  ];
  for (const [kind, ids, what] of references) requireOwnIds(ctx, kind, firmId, ids, what);
  requireListableFiles(ctx, user, draft.attachments, idList(stored.attachments));
}

const isBlank = (value: unknown) => value === undefined || value === null || (typeof value === "string" && value.trim() === "");
const numberOr0 = (value: unknown) => (typeof value === "number" && Number.isFinite(value) ? value : 0);

/** What a draft still lacks to become an enquiry, in the form's words; the first is refused. */
function missingForEnquiry(draft: StoredRecord): string | undefined {
  const header: Array<[string, string]> = [
    ["idOfCustomer", "Customer is required."],
    ["idOfContactPerson", "Contact Person is required."],
    ["dateOfEnquiry", "Date of Enquiry is required."],
    ["modeOfEnquiry", "Mode of Enquiry is required."],
  ];
  const missing = header.filter(([field]) => isBlank(draft[field])).map(([, message]) => message);
  const lines = Array.isArray(draft.products) ? (draft.products as Line[]) : [];
  lines.forEach((line, index) => {
    for (const problem of productLineProblems(line, { kind: "enquiry", category: false, make: false })) {
      if (problem.code === "missing") missing.push(`${productLineName(index)}: ${productLineProblemText(problem)}`);
    }
  });
  return missing[0];
}

/** The enquiry form a stored draft amounts to: missing numbers count as 0, a missing description as empty. */
function formOfDraft(draft: StoredRecord) {
  const lines = Array.isArray(draft.products) ? (draft.products as Line[]) : [];
  return parseEnquiryBody(enquiryFormSchema, {
    idOfCustomer: draft.idOfCustomer,
    idOfContactPerson: draft.idOfContactPerson,
    idOfEnquiryFolder: draft.idOfEnquiryFolder,
    dateOfEnquiry: draft.dateOfEnquiry,
    enquiryNo: draft.enquiryNo ?? "",
    modeOfEnquiry: draft.modeOfEnquiry,
    attachments: draft.attachments ?? [],
    products: lines.map((line) => ({
      productCategory: line.productCategory,
      idOfProductCode: line.idOfProductCode,
      unit: line.unit,
      make: Array.isArray(line.make) ? line.make : [],
      description: typeof line.description === "string" ? line.description : "",
      quantity: numberOr0(line.quantity),
      pricePerUnit: numberOr0(line.pricePerUnit),
      hsnCode: numberOr0(line.hsnCode),
      discountInPercentage: numberOr0(line.discountInPercentage),
      taxRateInPercentage: numberOr0(line.taxRateInPercentage),
    })),
  });
}

/** Saves the continue page's form over a stored draft: the form's values are the whole draft, what it leaves out is cleared. */
export function updateDraft(ctx: ServiceContext, draft: StoredRecord, update: DraftUpdate, user: StoredRecord): StoredRecord {
  const { _id: _draftId, ...values } = update;
  checkDraftReferences(ctx, draft.firmId, update, user, draft);
  const saved = ctx.store.update(draftKind, draft._id, {
    idOfCustomer: values.idOfCustomer,
    idOfContactPerson: values.idOfContactPerson,
    idOfEnquiryFolder: values.idOfEnquiryFolder,
    dateOfEnquiry: values.dateOfEnquiry,
    modeOfEnquiry: values.modeOfEnquiry,
    enquiryNo: values.enquiryNo,
    universalNote: values.universalNote ?? draft.universalNote,
    attachments: values.attachments,
    products: values.products.map((line) => ({ _id: newObjectId(), ...line })),
    updatedBy: user._id,
  })!;
  releaseFiles(
    ctx,
    idList(draft.attachments).filter((id) => !idList(values.attachments).includes(id)),
  );
  return saved;
}

/** Removes a draft, and the files no other record names. */
export function removeDraft(ctx: ServiceContext, draft: StoredRecord): void {
  ctx.store.remove(draftKind, draft._id);
  releaseFiles(ctx, filesNamedBy(ctx, [draft]));
}

/** Turns a stored draft into a pending enquiry (refused with the first thing it still lacks), then removes the draft. */
export function convertDraft(ctx: ServiceContext, draft: StoredRecord, user: StoredRecord): StoredRecord {
  const missing = missingForEnquiry(draft);
  if (missing) throw new ApiError(400, "INVALID_ENQUIRY", missing);
  const enquiry = insertEnquiry(ctx, draft.firmId, formOfDraft(draft), user, idList(draft.attachments));
  removeDraft(ctx, draft);
  return enquiry;
}

import type { EnquiryForm } from "@vornhal/model/records/enquiryRecords";
import { grantsAny } from "../auth/permissions.ts";
import { ApiError } from "../http/api-error.ts";
import type { ServiceContext } from "../service-context.ts";
import { newObjectId } from "../store/object-id.ts";
import type { StoredRecord } from "../store/record-store.ts";
import { permissionsOf } from "../users/user-records.ts";
import { releaseFiles } from "../files/file-references.ts";
import { requireListableFiles } from "../routes/listable-files.ts";
import { idList } from "../routes/sales/enquiry-documents.ts";
import { withKeptLineIds } from "../routes/sales/kept-line-ids.ts";
import { checkEnquiryReferences } from "./enquiry-form-checks.ts";
import { requireEnquiryNotQueued } from "./enquiry-queue-lock.ts";
import { reviseEnquiry } from "./enquiry-revisions.ts";
import { enquiryKind } from "./enquiry-store.ts";

/** What the user chose on the form, as stored: each line gets its own identifier and drops the head it was picked under. */
function storedFormFields({ idOfEnquiryFolder, products, ...header }: EnquiryForm) {
  return {
    ...header,
    idOfEnquiryFolder,
    products: products.map(({ productCategory: _head, ...line }) => ({ _id: newObjectId(), ...line })),
  };
}

/**
 * A new pending enquiry of the firm, created by `user`, from a checked form; its files are those
 * `listedBefore` (a draft's) or ones the user may open where they are kept.
 */
export function insertEnquiry(
  ctx: ServiceContext,
  firmId: string,
  form: EnquiryForm,
  user: StoredRecord,
  listedBefore: readonly string[] = [],
): StoredRecord {
  checkEnquiryReferences(ctx, firmId, form);
  requireListableFiles(ctx, user, form.attachments, listedBefore);
  const userId = user._id;
  const { idOfEnquiryFolder, ...fields } = storedFormFields(form);
  return ctx.store.insert(enquiryKind, {
    firmId,
    ...fields,
    ...(idOfEnquiryFolder ? { idOfEnquiryFolder } : {}),
    currentStatus: "pending",
    currentVersion: 1,
    additionalCharges: [],
    commisionList: [],
    isQueued: false,
    createdBy: userId,
    updatedBy: userId,
  });
}

/** An edit sends a submitted (revised) or poArrived enquiry back to pending; other states stay. */
const statusAfterEdit = (status: unknown) => (status === "submitted" || status === "poArrived" ? "pending" : status);

/** A poArrived enquiry is edited only by those who may change an enquiry whose order arrived. */
function requireMayEdit(user: StoredRecord, enquiry: StoredRecord): void {
  if (enquiry.currentStatus === "poArrived" && !grantsAny(permissionsOf(user), ["enquiry.editAlreadyOrderArrived"])) {
    throw new ApiError(403, "FORBIDDEN", "The purchase order of this enquiry has arrived: you may not edit it.");
  }
}

/**
 * Edits an enquiry through its form, as a new revision. The form's data is the whole new state:
 * a folder left out is cleared. Status, version and authorship stay the service's, whatever the
 * form says of them.
 */
export function editEnquiry(ctx: ServiceContext, enquiry: StoredRecord, form: EnquiryForm, user: StoredRecord): StoredRecord {
  requireEnquiryNotQueued(enquiry);
  requireMayEdit(user, enquiry);
  checkEnquiryReferences(ctx, enquiry.firmId, form);
  requireListableFiles(ctx, user, form.attachments, idList(enquiry.attachments));
  const fields = storedFormFields(form);
  const change = { ...fields, products: withKeptLineIds(enquiry.products, fields.products), currentStatus: statusAfterEdit(enquiry.currentStatus) };
  const revised = reviseEnquiry(ctx, enquiry, change, user._id);
  // Files the edit dropped go, unless a product or another record still names them.
  releaseFiles(
    ctx,
    idList(enquiry.attachments).filter((id) => !idList(form.attachments).includes(id)),
  );
  return revised;
}

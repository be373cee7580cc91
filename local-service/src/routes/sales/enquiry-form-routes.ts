import type { EnquiryForm } from "@vornhal/model/records/enquiryRecords";
import { enquiryAddRequest, enquiryCopyRequest, enquiryEditRequest } from "@vornhal/model/requests";
import { ApiError } from "../../http/api-error.ts";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { grantsAny } from "../../auth/permissions.ts";
import type { ServiceContext } from "../../service-context.ts";
import { newObjectId } from "../../store/object-id.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { permissionsOf } from "../../users/user-records.ts";
import { releaseFiles } from "../../files/file-references.ts";
import { requireListableFiles } from "../listable-files.ts";
import { requireOwnRecord } from "../master-records/party-writes.ts";
import { idList } from "./enquiry-documents.ts";
import { reviseEnquiry } from "./enquiry-edit-log.ts";
import { checkEnquiryReferences, parseEnquiryBody } from "./enquiry-form-checks.ts";
import { requireEnquiryNotQueued } from "./enquiry-queue-lock.ts";
import { enquiryKind, orderKind } from "./enquiry-store.ts";
import { enquiryViewCompanions } from "./enquiry-view-shape.ts";
import { withKeptLineIds } from "./kept-line-ids.ts";

/** What the user chose on the form, as stored: each line gets its own identifier and drops the head it was picked under. */
export function storedFormFields({ idOfEnquiryFolder, products, ...header }: EnquiryForm) {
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
export function insertEnquiry(ctx: ServiceContext, firmId: string, form: EnquiryForm, user: StoredRecord, listedBefore: readonly string[] = []): StoredRecord {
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

/** A stored document without its firm, with the names the form shows. */
function copySource(ctx: ServiceContext, record: StoredRecord): Record<string, unknown> {
  const { firmId: _firmId, ...fields } = record;
  return { ...fields, ...enquiryViewCompanions(ctx.store, record, fields) };
}

/** Adding, editing (revising) and copying an enquiry through its form. */
export function enquiryFormRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: enquiryAddRequest,
      access: { kind: "session", permissions: ["enquiry.add"] },
      handle: ({ body, session, user }) => {
        const enquiry = insertEnquiry(ctx, session.firmId, parseEnquiryBody(enquiryAddRequest.body, body), user);
        return ok({ _id: enquiry._id }, "Enquiry saved successfully");
      },
    }),
    signedInRoute({
      request: enquiryEditRequest,
      access: { kind: "session", permissions: ["enquiry.edit"] },
      handle: ({ body, session, user }) => {
        const { _id, newEnquiryData } = parseEnquiryBody(enquiryEditRequest.body, body);
        const enquiry = requireOwnRecord(ctx, enquiryKind, session.firmId, _id, "Enquiry");
        requireEnquiryNotQueued(enquiry);
        requireMayEdit(user, enquiry);
        checkEnquiryReferences(ctx, session.firmId, newEnquiryData);
        requireListableFiles(ctx, user, newEnquiryData.attachments, idList(enquiry.attachments));
        // The form's data is the whole new state: a folder left out is cleared. Status,
        // version and authorship stay the service's, whatever the body says of them.
        const fields = storedFormFields(newEnquiryData);
        const change = { ...fields, products: withKeptLineIds(enquiry.products, fields.products), currentStatus: statusAfterEdit(enquiry.currentStatus) };
        const revised = reviseEnquiry(ctx, enquiry, change, user._id);
        // Files the edit dropped go, unless a product or another record still names them.
        releaseFiles(ctx, idList(enquiry.attachments).filter((id) => !idList(newEnquiryData.attachments).includes(id)));
        return ok({ _id: revised._id, currentVersion: revised.currentVersion }, "Enquiry updated successfully");
      },
    }),
    signedInRoute({
      request: enquiryCopyRequest,
      access: { kind: "session", permissions: ["enquiry.add"] },
      handle: ({ body, session }) => {
        const { _id, ref } = parseEnquiryBody(enquiryCopyRequest.body, body);
        const source = ref === "order" ? requireOwnRecord(ctx, orderKind, session.firmId, _id, "Order") : requireOwnRecord(ctx, enquiryKind, session.firmId, _id, "Enquiry");
        return ok(copySource(ctx, source));
      },
    }),
  ];
}

import { editLogsBody, enquiryEditLogsRequest } from "@vornhal/model/requests";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { RecordStore, StoredRecord } from "../../store/record-store.ts";
import { userKind } from "../../users/user-records.ts";
import { requireOwnRecord } from "../master-records/party-writes.ts";
import { enquiryEditLogKind, enquiryKind, recordsOfEnquiry } from "../../sales/enquiry-store.ts";
import { partyCompanions, populatedLine } from "./enquiry-view-shape.ts";

type Fields = Record<string, unknown>;

/** A `get-logs` request: the list of a record's logs, or one log by its id. */
export const logsRequest = editLogsBody;

const text = (value: unknown) => (typeof value === "string" ? value : "");
const asFields = (value: unknown): Fields => (value !== null && typeof value === "object" && !Array.isArray(value) ? (value as Fields) : {});

function editorOf(store: RecordStore, log: StoredRecord): { name: string } | null {
  const user = typeof log.updatedBy === "string" ? store.get(userKind, log.updatedBy) : undefined;
  return user && user.firmId === log.firmId ? { name: text(user.name) || text(user.username) } : null;
}

/** An enquiry as it stood in a log, with the names the history shows beside its stored identifiers. */
function readableSnapshot(store: RecordStore, firmId: string, stored: unknown): Fields {
  const snapshot = asFields(stored);
  const folder = typeof snapshot.idOfEnquiryFolder === "string" ? store.get("EnquiryFolder", snapshot.idOfEnquiryFolder) : undefined;
  const lines = Array.isArray(snapshot.products) ? snapshot.products : [];
  return {
    ...snapshot,
    ...partyCompanions(store, { ...snapshot, _id: text(snapshot._id), firmId }),
    nameOfEnquiryFolder: folder && folder.firmId === firmId ? text(folder.name) : text(snapshot.nameOfEnquiryFolder) || null,
    products: lines.map((line) => {
      const shown = populatedLine(store, firmId, asFields(line));
      const makes = (shown.makeDetails as { name: string | null }[]).map((make) => make.name).filter(Boolean);
      return {
        idOfProductCode: shown.idOfProductCode,
        nameOfProductCode: shown.nameOfProductCode,
        nameOfProductHead: shown.nameOfProductHead,
        quantity: shown.quantity,
        unit: shown.nameOfUnit ?? shown.unit ?? null,
        pricePerUnit: shown.pricePerUnit,
        discountInPercentage: shown.discountInPercentage,
        taxRateInPercentage: shown.taxRateInPercentage,
        hsnCode: shown.hsnCode,
        makeNames: makes,
        description: shown.description,
      };
    }),
  };
}

/** A log as the revision tabs list it: its version, time and the editor's name. */
export const editLogEntry = (store: RecordStore, log: StoredRecord) => ({
  _id: log._id,
  version: log.version,
  updatedAt: log.updatedAt,
  updatedBy: editorOf(store, log),
});

/** The edit logs of an enquiry, newest first, and one log with the enquiry before and after that edit. */
export function enquiryEditLogRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: enquiryEditLogsRequest,
      access: { kind: "session", permissions: ["enquiry.view"] },
      handle: ({ body, session }) => {
        const request = parseBody(enquiryEditLogsRequest.body, body);
        if (request.type === "list") {
          const enquiry = requireOwnRecord(ctx, enquiryKind, session.firmId, request._id, "Enquiry");
          const logs = recordsOfEnquiry(ctx, enquiryEditLogKind, enquiry).sort(
            (a, b) => Number(b.version) - Number(a.version) || Number(b.updatedAt) - Number(a.updatedAt),
          );
          return ok(logs.map((log) => editLogEntry(ctx.store, log)));
        }
        const log = requireOwnRecord(ctx, enquiryEditLogKind, session.firmId, request._id, "Edit log");
        return ok({
          ...editLogEntry(ctx.store, log),
          enquiryId: log.enquiryId,
          oldSnapshot: readableSnapshot(ctx.store, session.firmId, log.oldSnapshot),
          newSnapshot: readableSnapshot(ctx.store, session.firmId, log.newSnapshot),
        });
      },
    }),
  ];
}

import {
  defaultDocumentNumberFormat,
  defaultPoNumberFormat,
  defaultRfqNumberFormat,
  documentNumberFormatSchema,
  poNumberFormatSchema,
  readNumberFormat,
  rfqNumberFormatSchema,
} from "@vornhal/model/numbering";
import type { z } from "zod";
import { defineNumberConfigRequests, numberingModeField, quotationNumberConfigRequests, type NumberConfigRequests } from "@vornhal/model/requests";
import type { PermissionPath } from "../../auth/permissions.ts";
import type { RecordStore } from "../../store/record-store.ts";
import type { DocumentCounterName } from "../../store/document-counters.ts";

/** A number configuration kept in a record of its own: its format (and, for POs, the numbering mode). */
export interface NumberConfigKind {
  /** Its read, format save and counter reset. */
  readonly requests: NumberConfigRequests;
  readonly recordKind: string;
  readonly counter: DocumentCounterName;
  readonly schema: z.ZodObject;
  readonly defaults: object;
  /** Who may change the format and reset the counter, besides administrators. */
  readonly writers: readonly PermissionPath[];
  readonly savedMessage: string;
  /** Purchase orders may be numbered by hand: their configuration holds `autoMode` beside the format. */
  readonly hasAutoMode?: boolean;
}

export const quotationNumberConfig: NumberConfigKind = {
  requests: quotationNumberConfigRequests,
  recordKind: "QuotationNumberConfig",
  counter: "quotation",
  schema: documentNumberFormatSchema,
  defaults: defaultDocumentNumberFormat,
  writers: ["firm.manageQuotationPersonalisation"],
  savedMessage: "Quotation number format saved",
};

export const rfqNumberConfig: NumberConfigKind = {
  requests: defineNumberConfigRequests("/api/v1/procurement/rfq-number-config", rfqNumberFormatSchema),
  recordKind: "RfqNumberConfig",
  counter: "rfq",
  schema: rfqNumberFormatSchema,
  defaults: defaultRfqNumberFormat,
  writers: ["firm.manageProcurementPersonalisation"],
  savedMessage: "RFQ number format saved",
};

export const poNumberConfig: NumberConfigKind = {
  requests: defineNumberConfigRequests("/api/v1/records/po-number-config", poNumberFormatSchema, numberingModeField),
  recordKind: "PoNumberConfig",
  counter: "purchaseOrder",
  schema: poNumberFormatSchema,
  defaults: defaultPoNumberFormat,
  writers: ["firm.manageProcurementPersonalisation"],
  savedMessage: "PO number format saved",
  hasAutoMode: true,
};

const configRecord = (store: RecordStore, firmId: string, kind: NumberConfigKind) => store.list(kind.recordKind, firmId)[0];

/** The firm's stored configuration, a missing or damaged field read as its default; `autoMode` is true unless set false. */
export function readNumberConfig(store: RecordStore, firmId: string, kind: NumberConfigKind): { format: object; autoMode: boolean } {
  const stored = configRecord(store, firmId, kind);
  return { format: readNumberFormat(kind.schema, kind.defaults, stored?.format), autoMode: stored?.autoMode !== false };
}

export function writeNumberConfig(store: RecordStore, firmId: string, kind: NumberConfigKind, changes: { format: object; autoMode?: boolean }): void {
  const existing = configRecord(store, firmId, kind);
  const patch = changes.autoMode === undefined ? { format: changes.format } : changes;
  if (existing) store.update(kind.recordKind, existing._id, patch);
  else store.insert(kind.recordKind, { firmId, ...patch });
}

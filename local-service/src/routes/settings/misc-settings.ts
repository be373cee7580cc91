import { defaultDeliveryNumberFormat, deliveryNumberFormatSchema, readNumberFormat, readNumberMode } from "@vornhal/model/numbering";
import type { MiscSettingsUpdate } from "@vornhal/model/miscSettings";
import type { RecordStore } from "../../store/record-store.ts";

/** One record a firm with its miscellaneous settings. */
const miscSettingsKind = "FirmMiscSettings";

const defaults = {
  purchasePriceMarkupPercent: 0,
  deliveryReceiptAttachmentRequired: true,
  stockArrivalAttachmentRequired: true,
  autoSendOrderAcknowledgment: false,
  autoSendDeliveryReceiptOnApproval: false,
  autoSendArrivalReceiptOnApproval: false,
};

const settingsRecord = (store: RecordStore, firmId: string) => store.list(miscSettingsKind, firmId)[0];

/** The firm's settings, each missing key at its default and the numbering read leniently. */
export function readMiscSettings(store: RecordStore, firmId: string): Record<string, unknown> {
  const { _id, firmId: _firm, createdAt: _created, updatedAt: _updated, ...stored } = settingsRecord(store, firmId) ?? { _id: "", firmId };
  return {
    ...defaults,
    ...stored,
    sampleNumberMode: readNumberMode(stored.sampleNumberMode),
    sampleNumberFormat: readNumberFormat(deliveryNumberFormatSchema, defaultDeliveryNumberFormat, stored.sampleNumberFormat),
    challanNumberMode: readNumberMode(stored.challanNumberMode),
    challanNumberFormat: readNumberFormat(deliveryNumberFormatSchema, defaultDeliveryNumberFormat, stored.challanNumberFormat),
  };
}

/** Stores the keys of a change; every other key keeps its value. */
export function updateMiscSettings(store: RecordStore, firmId: string, changes: MiscSettingsUpdate): void {
  const existing = settingsRecord(store, firmId);
  if (existing) store.update(miscSettingsKind, existing._id, changes);
  else store.insert(miscSettingsKind, { firmId, ...changes });
}

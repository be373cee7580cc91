import { z } from "zod";
import { miscSettingsUpdateSchema } from "../miscSettings";
import { counterValueSchema, deliveryNumberFormatSchema, numberModes } from "../numbering";
import { defineFileRequest, defineRequest, type RequestPath } from "./serviceRequest";

/** A counter set by hand: the number the next document counts on from. */
export const resetCounterBody = z.object({ value: counterValueSchema });
const counterReply = z.object({ counter: z.number() });

/** The counter of a document numbered through the firm's miscellaneous settings: its read and its reset. */
const deliveryCounterRequests = (basePath: RequestPath) =>
  Object.freeze({
    counter: defineRequest(`${basePath}/counter`, { body: z.object({}), reply: counterReply }),
    resetCounter: defineRequest(`${basePath}/reset-counter`, { body: resetCounterBody, reply: counterReply }),
  });
export type DeliveryCounterRequests = ReturnType<typeof deliveryCounterRequests>;

export const sampleDeliveryNumberRequests = deliveryCounterRequests("/api/v1/records/sample-delivery-number");
export const deliveryNoteNumberRequests = deliveryCounterRequests("/api/v1/records/delivery-note-number");

const numberMode = z.enum(numberModes);

/** The firm's miscellaneous settings, each missing key at its default; stored keys the client does not read pass through. */
export const miscSettings = z.looseObject({
  purchasePriceMarkupPercent: z.number(),
  deliveryReceiptAttachmentRequired: z.boolean(),
  stockArrivalAttachmentRequired: z.boolean(),
  autoSendOrderAcknowledgment: z.boolean(),
  autoSendDeliveryReceiptOnApproval: z.boolean(),
  autoSendArrivalReceiptOnApproval: z.boolean(),
  sampleNumberMode: numberMode,
  sampleNumberFormat: deliveryNumberFormatSchema,
  challanNumberMode: numberMode,
  challanNumberFormat: deliveryNumberFormatSchema,
});
export type MiscSettings = z.output<typeof miscSettings>;

export const miscSettingsGetRequest = defineRequest("/api/v1/firms/misc-settings/get", { body: z.object({}), reply: miscSettings });
export const miscSettingsUpdateRequest = defineRequest("/api/v1/firms/misc-settings/update", { body: miscSettingsUpdateSchema, reply: miscSettings });

/** The firm's logo, as the shell shows it. */
export const firmLogoRequest = defineFileRequest("/api/v1/firms/logo-stream", { body: z.object({}) });

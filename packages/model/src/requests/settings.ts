import { z } from "zod";
import { miscSettingsUpdateSchema } from "../miscSettings";
import { counterValueSchema, deliveryNumberFormatSchema, documentNumberFormatSchema, numberModes } from "../numbering";
import { defineFileRequest, defineRequest, type RequestPath } from "./serviceRequest";

/** A counter set by hand: the number the next document counts on from. */
export const resetCounterBody = z.object({ value: counterValueSchema });
const counterReply = z.object({ counter: z.number() });

/**
 * The requests of one number configuration kept in a record of its own, under `basePath`:
 * its read (format, counter and, where the kind has one, the numbering mode), a format save
 * and a counter reset.
 */
export function defineNumberConfigRequests<Format extends z.ZodObject, Mode extends z.ZodRawShape = Record<never, never>>(
  basePath: RequestPath,
  format: Format,
  mode: Mode = {} as Mode,
) {
  return Object.freeze({
    get: defineRequest(`${basePath}/get`, {
      body: z.object({}),
      reply: z.object({ format, counter: z.number(), autoMode: z.boolean().optional() }),
    }),
    updateFormat: defineRequest(`${basePath}/update-format`, {
      body: z.object({ format }).extend(mode),
      reply: z.object({ format, autoMode: z.boolean() }),
    }),
    resetCounter: defineRequest(`${basePath}/reset-counter`, { body: resetCounterBody, reply: counterReply }),
  });
}
export type NumberConfigRequests = ReturnType<typeof defineNumberConfigRequests>;

/** The numbering mode a configuration saves beside its format, where documents may be numbered by hand. */
export const numberingModeField = { autoMode: z.boolean({ error: "Numbering mode must be true or false" }).optional() };

export const quotationNumberConfigRequests = defineNumberConfigRequests("/api/v1/records/quotation-number-config", documentNumberFormatSchema);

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

/** The firm's rules on which uploads need a file, as the forms that upload read them. */
export const attachmentRequirementsRequest = defineRequest("/api/v1/firms/attachment-requirements", {
  body: z.object({}),
  reply: z.object({
    deliveryReceiptAttachmentRequired: z.boolean(),
    stockArrivalAttachmentRequired: z.boolean(),
    challanNumberMode: numberMode,
    sampleNumberMode: numberMode,
  }),
});

/** Which customer and supplier mails the firm sends by itself. */
export const automationFlags = z.object({
  autoSendOrderAcknowledgment: z.boolean(),
  autoSendDeliveryReceiptOnApproval: z.boolean(),
  autoSendArrivalReceiptOnApproval: z.boolean(),
});
export type AutomationFlags = z.infer<typeof automationFlags>;

export const automationFlagsRequest = defineRequest("/api/v1/firms/automation-flags", { body: z.object({}), reply: automationFlags });

/** The firm's logo, as the shell shows it. */
export const firmLogoRequest = defineFileRequest("/api/v1/firms/logo-stream", { body: z.object({}) });

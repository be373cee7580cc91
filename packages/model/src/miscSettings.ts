import { z } from "zod";
import { deliveryNumberFormatSchema, numberModes } from "./numbering";

const maxMarkupPercent = 1_000_000;
const flag = (name: string) => z.boolean({ error: `${name} must be true or false` });
const numberMode = (what: string) => z.enum(numberModes, { error: `${what} numbering mode must be auto or manual` });

/**
 * A change to the firm's miscellaneous settings: any of its keys, each checked; the keys
 * a change leaves out keep their stored values.
 */
export const miscSettingsUpdateSchema = z
  .object({
    purchasePriceMarkupPercent: z
      .number({ error: "Markup percent must be a number" })
      .min(0, { error: `Markup percent must be between 0 and ${maxMarkupPercent}` })
      .max(maxMarkupPercent, { error: `Markup percent must be between 0 and ${maxMarkupPercent}` })
      .transform((value) => Math.round(value * 100) / 100),
    deliveryReceiptAttachmentRequired: flag("Delivery receipt attachment rule"),
    stockArrivalAttachmentRequired: flag("Stock arrival attachment rule"),
    autoSendOrderAcknowledgment: flag("Order acknowledgment automation"),
    autoSendDeliveryReceiptOnApproval: flag("Delivery receipt automation"),
    autoSendArrivalReceiptOnApproval: flag("Arrival receipt automation"),
    sampleNumberMode: numberMode("Sample delivery"),
    sampleNumberFormat: deliveryNumberFormatSchema,
    challanNumberMode: numberMode("Delivery note"),
    challanNumberFormat: deliveryNumberFormatSchema,
  })
  .partial();
export type MiscSettingsUpdate = z.output<typeof miscSettingsUpdateSchema>;

import { z } from "zod";

/** What a mail is sent for; each use case has its own sending rule. */
export const mailUseCases = [
  "quotationSend",
  "purchaseOrderSend",
  "followupCustomer",
  "followupSupplier",
  "deliveryReceiptSend",
  "arrivalReceiptSend",
  "orderAcknowledgmentSend",
  "generic",
] as const;
export type MailUseCase = (typeof mailUseCases)[number];

export const sendingModes = ["fixed", "firm-any", "user-own", "hybrid"] as const;
export type SendingMode = (typeof sendingModes)[number];

/** Which accounts a sender may use for one use case. */
export interface SendingRule {
  readonly mode: SendingMode;
  readonly fixedAccountId: string | null;
  readonly allowedFirmAccountIds: readonly string[];
  readonly allowPersonal: boolean;
}

/** The rule of a use case with none stored. */
export const defaultSendingRule: SendingRule = { mode: "user-own", fixedAccountId: null, allowedFirmAccountIds: [], allowPersonal: true };

/** `email/resolve`. */
export const resolveSendingAccountsRequest = z.object({ useCase: z.enum(mailUseCases, { error: "Unknown use case" }) });

/** An account as `email/resolve` offers it. */
export interface SendingAccount {
  readonly _id: string;
  readonly emailAddress: string;
  readonly provider: string;
  readonly fromName: string;
  readonly isValid: boolean;
  readonly ownerType: "firm" | "user";
}

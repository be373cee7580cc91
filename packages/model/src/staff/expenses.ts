import { z } from "zod";
import { dateValue, longText, moneyAmount, requiredText, shortText } from "../common";
import { objectId } from "../objectId";
import { reviewFields } from "./attendance";

/** "YYYY-MM". */
export const MONTH_YEAR_PATTERN = /^\d{4}-\d{2}$/;

export const expenseCategorySchema = z.object({
  name: requiredText("Category name is required"),
  requiresReceipt: z.boolean().default(false),
  maxAmountWithoutReceipt: moneyAmount.min(0).optional(),
  isActive: z.boolean().default(true),
  createdBy: objectId,
});
export type ExpenseCategory = z.infer<typeof expenseCategorySchema>;

export const expenseVoucherSchema = z.object({
  userId: objectId,
  date: dateValue,
  categoryId: objectId,
  title: requiredText(),
  amount: moneyAmount.positive(),
  invoiceNumber: shortText().optional(),
  attachments: z.array(z.string()).default(() => []),
  description: longText().default(""),
  linkedTravelId: objectId.optional(),
  status: z.enum(["pending", "approved", "rejected", "paid"]).default("pending"),
  ...reviewFields,
});
export type ExpenseVoucher = z.infer<typeof expenseVoucherSchema>;

export const expenseAdvanceSchema = z.object({
  userId: objectId,
  amount: moneyAmount.positive(),
  date: dateValue,
  reason: requiredText(),
  givenBy: objectId,
  attachments: z.array(z.string()).default(() => []),
  status: z.enum(["open", "settled", "returned"]).default("open"),
  notes: longText().default(""),
});
export type ExpenseAdvance = z.infer<typeof expenseAdvanceSchema>;

export const expensePaymentSchema = z.object({
  userId: objectId,
  amount: moneyAmount.positive(),
  date: dateValue,
  message: longText().optional(),
  attachments: z.array(z.string()).min(1, { error: "At least 1 attachment is required" }),
  paidBy: objectId,
  paymentType: z.enum(["balance", "salary", "advance_settle"]).default("balance"),
  forMonthYear: z.string().regex(MONTH_YEAR_PATTERN, { error: "forMonthYear must be YYYY-MM" }).optional(),
  linkedVoucherIds: z.array(objectId).default(() => []),
  linkedTravelIds: z.array(objectId).default(() => []),
  linkedAdvanceId: objectId.optional(),
});
export type ExpensePayment = z.infer<typeof expensePaymentSchema>;

export const petrolRateRevisionSchema = z.object({
  ratePerKm: moneyAmount.min(0),
  effectiveFrom: dateValue,
  reason: longText().default(""),
  changedBy: objectId,
});
export type PetrolRateRevision = z.infer<typeof petrolRateRevisionSchema>;

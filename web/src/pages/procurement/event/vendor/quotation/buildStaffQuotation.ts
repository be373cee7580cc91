import { dayCount } from "@vornhal/model/common";
import {
  INVALID_RATE_MESSAGE,
  NO_LINES_MESSAGE,
  staffQuotationLineSchema,
  type StaffQuotationInput,
} from "@vornhal/model/records/sourcingStaffQuotation";
import { figureProblem } from "@/shared/forms";
import type { EventLineItem, QuotationFormState } from "./quotationFormState";

/** The entry upper-cased and cut to three letters; "INR" when nothing was typed. */
export const normaliseCurrency = (text: string): string => text.trim().toUpperCase().slice(0, 3) || "INR";

/** The picked day ("YYYY-MM-DD") at 12:00 local time, so every time zone reads the same day; null for none. */
export function middayOfDay(text: string): number | null {
  const match = /^(\d{4})-(\d{2})-(\d{2})$/.exec(text);
  return match ? new Date(Number(match[1]), Number(match[2]) - 1, Number(match[3]), 12).getTime() : null;
}

const wholeOrNull = (text: string): number | null => (text.trim() === "" ? null : Math.max(0, Math.trunc(Number(text))));

/** A rate as typed: a number the quotation's rate rule takes (at least 0, within the model's bounds), else undefined. */
export function typedRate(text: string): number | undefined {
  if (text.trim() === "") return undefined;
  const rate = Number(text);
  return staffQuotationLineSchema.shape.rate.safeParse(rate).success ? rate : undefined;
}

export type BuildResult = { ok: true; quotation: StaffQuotationInput } | { ok: false; message: string };

/** The quotation to submit from the form, or why it cannot be submitted. */
export function buildStaffQuotation(state: QuotationFormState, lines: readonly EventLineItem[]): BuildResult {
  const built: StaffQuotationInput["lines"] = [];
  for (const line of lines) {
    const entry = state.lines[line._id];
    if (!entry) continue;
    const rate = entry.isNoBid ? 0 : typedRate(entry.rate);
    if (rate === undefined) return { ok: false, message: INVALID_RATE_MESSAGE };
    built.push({
      lineItemId: line._id,
      rate,
      taxRatePercent: entry.taxRatePercent,
      discountPercent: Number(entry.discountPercent) || 0,
      deliveryDays: null,
      remarks: entry.remarks,
      isNoBid: entry.isNoBid,
    });
  }
  if (built.length === 0) return { ok: false, message: NO_LINES_MESSAGE };
  const deliveryDays = wholeOrNull(state.deliveryDays);
  const validityDays = wholeOrNull(state.validityDays);
  const daysProblem = figureProblem(dayCount, deliveryDays, "Delivery (days)") ?? figureProblem(dayCount, validityDays, "Validity (days)");
  if (daysProblem) return { ok: false, message: daysProblem };
  return {
    ok: true,
    quotation: {
      currency: normaliseCurrency(state.currency),
      paymentTerms: state.paymentTerms,
      deliveryDays,
      validityDays,
      notes: state.notes,
      attachments: state.attachments.map((file) => file.id),
      quotationNo: state.quotationNo,
      dateOfOffer: middayOfDay(state.dateOfOffer),
      lines: built,
    },
  };
}

import type { SupplierQuotationView } from "@vornhal/model/records";
import { useEffect, useRef } from "react";
import { useLocation, useNavigate } from "react-router-dom";
import type { VendorDetail, VendorQuotation } from "./vendorDetailRequests";

/** What the AI inbox hands over in the router state when it sends the user here. */
export type AiPrefill = {
  currency?: string;
  notes?: string;
  lines?: SupplierQuotationView["lines"];
  quotationNo?: string;
  paymentTerms?: string;
  deliveryDays?: number | null;
  validityDays?: number | null;
  dateOfOffer?: number | null;
  attachmentFiles?: Array<{ _id: string; filename?: string; size?: number | null; mimeType?: string }>;
};

const prefillOf = (state: unknown): AiPrefill | undefined => {
  const prefill = (state as { aiPrefill?: unknown } | null | undefined)?.aiPrefill;
  return prefill && typeof prefill === "object" ? (prefill as AiPrefill) : undefined;
};

/** The prefill as a quotation the staff form can start from. */
export function prefillQuotation(prefill: AiPrefill): VendorQuotation {
  const files = prefill.attachmentFiles ?? [];
  return {
    submittedAt: Date.now(),
    submittedVia: "staff",
    submittedByName: null,
    currency: prefill.currency ?? "INR",
    paymentTerms: prefill.paymentTerms ?? "",
    deliveryDays: prefill.deliveryDays ?? null,
    validityDays: prefill.validityDays ?? null,
    quotationNo: prefill.quotationNo ?? "",
    dateOfOffer: prefill.dateOfOffer ?? null,
    notes: prefill.notes ?? "",
    attachments: files.map((file) => file._id) as VendorQuotation["attachments"],
    lines: prefill.lines ?? [],
    attachmentFiles: files.map((file) => ({ _id: file._id, filename: file.filename ?? "", size: file.size ?? null, mimeType: file.mimeType ?? "" })),
  };
}

/**
 * Once per page instance, when the router state carries an AI prefill and the vendor has
 * loaded: the history entry is replaced by the same address without state (so going back
 * here never opens the form again), then `open` runs with the prefill.
 */
export function useAiPrefill(detail: VendorDetail | undefined, open: (prefill: AiPrefill) => void) {
  const location = useLocation();
  const navigate = useNavigate();
  const used = useRef(false);
  const prefill = prefillOf(location.state);

  useEffect(() => {
    if (used.current || !prefill || !detail) return;
    used.current = true;
    void navigate(`${location.pathname}${location.search}${location.hash}`, { replace: true, state: null });
    open(prefill);
  }, [detail, prefill, location.pathname, location.search, location.hash, navigate, open]);
}

import { useEffect, useState } from "react";
import { sendRequest } from "@/core/service";
import { purchaseOrderDefaultTermsRequest, quotationDefaultTermsRequest } from "@vornhal/model/requests";

const defaultTermsRequests = {
  "quotation-personalisation": quotationDefaultTermsRequest,
  "purchase-order-personalisation": purchaseOrderDefaultTermsRequest,
};

export type DefaultTermsKind = keyof typeof defaultTermsRequests;

/**
 * The firm's default terms for a new record, or null while they are asked for.
 * A failure or blank answer gives "" so the form keeps its own start value.
 */
export function useFirmDefaultTerms(kind: DefaultTermsKind, wanted: boolean): string | null {
  const [terms, setTerms] = useState<string | null>(wanted ? null : "");
  useEffect(() => {
    if (!wanted) return;
    let active = true;
    void sendRequest(defaultTermsRequests[kind], {}).then((result) => {
      if (!active) return;
      const text = result.ok ? result.data.defaultTerms : "";
      if (!result.ok) console.error("[defaultTerms] Failed to load default terms:", result.message);
      setTerms(text.trim() ? text : "");
    });
    return () => {
      active = false;
    };
  }, [kind, wanted]);
  return terms;
}

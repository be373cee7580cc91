import { useEffect, useState } from "react";
import { apiClient, callService } from "@/core/service";

export type DefaultTermsKind = "quotation-personalisation" | "purchase-order-personalisation";

/**
 * The firm's default terms for a new record, or null while they are asked for.
 * A failure or blank answer gives "" so the form keeps its own start value.
 */
export function useFirmDefaultTerms(kind: DefaultTermsKind, wanted: boolean): string | null {
  const [terms, setTerms] = useState<string | null>(wanted ? null : "");
  useEffect(() => {
    if (!wanted) return;
    let active = true;
    void callService<{ defaultTerms?: unknown }>(apiClient.post(`/api/v1/records/${kind}/default-terms`, {})).then((result) => {
      if (!active) return;
      const text = result.ok && typeof result.data?.defaultTerms === "string" ? result.data.defaultTerms : "";
      if (!result.ok) console.error("[defaultTerms] Failed to load default terms:", result.message);
      setTerms(text.trim() ? text : "");
    });
    return () => {
      active = false;
    };
  }, [kind, wanted]);
  return terms;
}

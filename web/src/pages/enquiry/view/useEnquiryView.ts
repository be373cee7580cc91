import type { EnquiryRead } from "@vornhal/model";
import { useCallback, useEffect, useState } from "react";
import { globalLoader } from "@/core/loader";
import { showToast } from "@/shared/kit";
import { readEnquiry } from "@/features/sales/readEnquiry";

export const LOAD_FAILED = "Error fetching data, please try again later";

export type EnquiryViewState = {
  /** Undefined until the enquiry has loaded. */
  enquiry: EnquiryRead | undefined;
  /** Reads the enquiry again (after a modal that may have changed it). */
  reload: () => void;
};

/** Reads one enquiry under the loader, again whenever `reload` is called. */
export function useEnquiryView(id: string): EnquiryViewState {
  const [enquiry, setEnquiry] = useState<EnquiryRead>();
  const [round, setRound] = useState(0);
  const reload = useCallback(() => setRound((n) => n + 1), []);
  useEffect(() => {
    let active = true;
    const token = globalLoader.show("Loading Enquiry Data...");
    readEnquiry(id)
      .then((read) => {
        if (!read.ok) throw new Error(read.message);
        if (active) setEnquiry(read.data);
      })
      .catch((error: unknown) => {
        console.error("Error fetching enquiry ::", error);
        if (active) showToast(LOAD_FAILED, { variant: "danger" });
      })
      .finally(() => globalLoader.hide(token));
    return () => {
      active = false;
    };
  }, [id, round]);
  return { enquiry: enquiry?._id === id ? enquiry : undefined, reload };
}

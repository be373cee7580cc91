import { useEffect, useState } from "react";
import { apiClient, callService } from "@/core/service";

/** The firm's switches for mails the service sends by itself. */
export type AutomationFlag = "autoSendOrderAcknowledgment" | "autoSendDeliveryReceiptOnApproval" | "autoSendArrivalReceiptOnApproval";

/** Whether the firm sends this mail by itself: asked once; false until answered and when the request fails. */
export function useAutomationFlag(flag: AutomationFlag): boolean {
  const [automated, setAutomated] = useState(false);
  useEffect(() => {
    let active = true;
    void callService<Partial<Record<AutomationFlag, unknown>>>(apiClient.post("/api/v1/firms/automation-flags", {})).then((result) => {
      if (active && result.ok) setAutomated(result.data?.[flag] === true);
    });
    return () => {
      active = false;
    };
  }, [flag]);
  return automated;
}

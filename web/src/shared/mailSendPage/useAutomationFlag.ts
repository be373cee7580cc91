import { useEffect, useState } from "react";
import { automationFlagsRequest, type AutomationFlags } from "@vornhal/model/requests";
import { sendRequest } from "@/core/service";

/** The firm's switches for mails the service sends by itself. */
export type AutomationFlag = keyof AutomationFlags;

/** Whether the firm sends this mail by itself: asked once; false until answered and when the request fails. */
export function useAutomationFlag(flag: AutomationFlag): boolean {
  const [automated, setAutomated] = useState(false);
  useEffect(() => {
    let active = true;
    void sendRequest(automationFlagsRequest, {}).then((result) => {
      if (active && result.ok) setAutomated(result.data[flag]);
    });
    return () => {
      active = false;
    };
  }, [flag]);
  return automated;
}

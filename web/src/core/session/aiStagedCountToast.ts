import { toast } from "@heroui/react";
import { apiClient } from "../service/apiClient";

export function stagedCountMessage(total: number): string {
  return `${total}${total === 1 ? " email" : " emails"} processed by AI — review them in the AI inbox.`;
}

/** Tells the reviewer how many mails the assistant has staged; silent on failure or none. */
export async function announceAiStagedCount(): Promise<void> {
  try {
    const response = await apiClient.post<{ data?: { total?: unknown } }>("/api/v1/ai/staged/counts", {});
    const total = response.data?.data?.total;
    if (typeof total === "number" && total > 0) toast(stagedCountMessage(total));
  } catch {
    // the count is a hint; nothing to report
  }
}

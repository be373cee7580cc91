import { toast } from "@heroui/react";
import { aiStagedCountsRequest } from "@vornhal/model/requests";
import { sendRequest } from "../service/sendRequest";

export function stagedCountMessage(total: number): string {
  return `${total}${total === 1 ? " email" : " emails"} processed by AI — review them in the AI inbox.`;
}

/** Tells the reviewer how many mails the assistant has staged; silent on failure or none. */
export async function announceAiStagedCount(): Promise<void> {
  // The count is a hint: a failure has nothing to report.
  const reply = await sendRequest(aiStagedCountsRequest, {});
  if (reply.ok && reply.data.total > 0) toast(stagedCountMessage(reply.data.total));
}

import type { LifecycleEntryView } from "@vornhal/model/records/sourcingEvent";
import { eventLifecycleRequest } from "@vornhal/model/requests";
import { sendRequest } from "@/core/service";

export const LIFECYCLE_LOAD_FAILED = "Failed to load history";

export type LifecycleRead = { ok: true; entries: LifecycleEntryView[] } | { ok: false; message: string };

/** The audit trail of an event, or of one of its vendors. */
export async function fetchLifecycle(eventId: string, vendorInvitationId?: string): Promise<LifecycleRead> {
  const body = vendorInvitationId ? { eventId, vendorInvitationId } : { eventId };
  const result = await sendRequest(eventLifecycleRequest, body, { fallback: LIFECYCLE_LOAD_FAILED });
  if (!result.ok) return { ok: false, message: result.message };
  return { ok: true, entries: result.data.entries };
}

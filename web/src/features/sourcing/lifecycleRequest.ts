import type { LifecycleEntryView } from "@vornhal/model/records/sourcingEvent";
import { apiClient, callService } from "@/core/service";

export const LIFECYCLE_LOAD_FAILED = "Failed to load history";

export type LifecycleRead = { ok: true; entries: LifecycleEntryView[] } | { ok: false; message: string };

/** The audit trail of an event, or of one of its vendors. */
export async function fetchLifecycle(eventId: string, vendorInvitationId?: string): Promise<LifecycleRead> {
  const body = vendorInvitationId ? { eventId, vendorInvitationId } : { eventId };
  const result = await callService<{ entries?: unknown }>(apiClient.post("/api/v1/procurement/event/lifecycle", body), LIFECYCLE_LOAD_FAILED);
  if (!result.ok) return { ok: false, message: result.message };
  return { ok: true, entries: Array.isArray(result.data?.entries) ? (result.data.entries as LifecycleEntryView[]) : [] };
}

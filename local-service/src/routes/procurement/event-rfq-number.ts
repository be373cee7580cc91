import { formatRfqNumber } from "@vornhal/model/numbering";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { firmCalendarDayOf } from "../../util/firm-day.ts";
import { readNumberConfig, rfqNumberConfig } from "../settings/number-configs.ts";

/** A stored time (epoch milliseconds or ISO text) as epoch milliseconds, or null. */
export function timeOf(value: unknown): number | null {
  if (typeof value === "number" && Number.isFinite(value)) return value;
  if (typeof value === "string") {
    const parsed = Date.parse(value);
    return Number.isFinite(parsed) ? parsed : null;
  }
  return null;
}

/**
 * The event's RFQ number without a vendor letter, dated on the firm's day of its release; null before the
 * release has taken a number.
 */
export function eventRfqNumber(ctx: ServiceContext, event: StoredRecord): string | null {
  const base = (event.rfqNo as { base?: unknown } | null | undefined)?.base;
  if (typeof base !== "number" || !Number.isInteger(base)) return null;
  const format = readNumberConfig(ctx.store, event.firmId, rfqNumberConfig).format;
  const dated = timeOf(event.releasedAt) ?? timeOf(event.createdAt) ?? Date.now();
  return formatRfqNumber(format, base, -1, firmCalendarDayOf(dated));
}

import type { DataResult } from "@/core/service";
import { showToast } from "@/shared/kit";
import type { ReparentChecks } from "@vornhal/model/records/productForms";
import { openWhereUsedModal, type OpenWhereUsedOptions, type WhereUsedBreakdown } from "@/features/whereUsed";

type RefusalData = { removedSet?: unknown; breakdown?: WhereUsedBreakdown; failedChecks?: ReparentChecks } | undefined;

/** "Move blocked: " and the failed checks' messages, or null when no check failed. */
export function moveBlockedText(checks: ReparentChecks | undefined): string | null {
  if (!checks) return null;
  const messages: string[] = [];
  if (checks.allowedUnit) messages.push("Some units used by this code are not allowed by the new category.");
  const makes = Array.isArray(checks.allowedMakes) ? checks.allowedMakes.length : 0;
  if (makes > 0) messages.push(`${makes} make(s) referenced by this code are not allowed by the new category.`);
  if (checks.hsn) messages.push("The new category enforces a different HSN code.");
  if (checks.tax) messages.push("The new category enforces a different tax rate.");
  return messages.length > 0 ? `Move blocked: ${messages.join(" ")}` : null;
}

/**
 * Reads a refused code update for the user: a unit still in use and a move the new head
 * does not allow both open the where-used list (block); anything else is a toast.
 */
export async function explainCodeRefusal(
  reply: Extract<DataResult<unknown>, { ok: false }>,
  code: { id: string; name: string },
  openWhereUsed: (options: OpenWhereUsedOptions) => Promise<void> = openWhereUsedModal,
): Promise<void> {
  const data = reply.data as RefusalData;
  if (reply.status === 409 && reply.code === "UNIT_IN_USE") {
    const removed = Array.isArray(data?.removedSet) ? String(data.removedSet[0] ?? "") : "";
    await openWhereUsed({
      target: "ProductUnit",
      id: removed,
      name: code.name ? `the removed unit on "${code.name}"` : "the removed unit",
      mode: "block",
      initialBreakdown: data?.breakdown,
    });
    return;
  }
  if (reply.status === 409 && reply.code === "HEAD_REPARENT_BLOCKED") {
    const blocked = moveBlockedText(data?.failedChecks);
    if (blocked) showToast(blocked, { variant: "danger" });
    await openWhereUsed({
      target: "ProductCode",
      id: code.id,
      name: code.name || "this product code",
      mode: "block",
      initialBreakdown: data?.breakdown,
    });
    return;
  }
  console.error("Failed to update product code:", reply.message);
  showToast(reply.message, { variant: "danger" });
}

import type { ServiceResult } from "@/core/service";
import { showToast } from "@/shared/kit";
import { openWhereUsedModal, type OpenWhereUsedOptions, type WhereUsedBreakdown } from "@/features/whereUsed";
import { underLoader } from "../shared/products/underLoader";

export const UPDATE_FAILED = "Failed to update product head.";
export const UPDATE_AFTER_CONFIRMATION_FAILED = "Failed to update product head after confirmation.";

export type HeadUpdateSteps = {
  /** Sends the update; `allowCascade` only on a confirmed retry. The fallback is the text for a reply without message. */
  send: (allowCascade: boolean, fallback: string) => Promise<ServiceResult<unknown>>;
  /** Asks "I understand the risk"; true when confirmed. */
  confirmCascade: () => Promise<boolean>;
  openWhereUsed?: (options: OpenWhereUsedOptions) => Promise<void>;
};

type ConflictData = { removedSet?: unknown; breakdown?: WhereUsedBreakdown } | undefined;

const firstRemoved = (data: ConflictData) => (Array.isArray(data?.removedSet) ? String(data.removedSet[0] ?? "") : "");

/**
 * Saves a head and turns each refusal into the user's decision:
 * a unit still in use blocks (where-used list), a make still in use warns and may
 * be overridden, and a fixed HSN / tax rate that changes codes asks for a confirmed cascade.
 * Resolves true when the head was saved; a refused save leaves the form as it was.
 */
export async function saveProductHead({ send, confirmCascade, openWhereUsed = openWhereUsedModal }: HeadUpdateSteps): Promise<boolean> {
  const reply = await underLoader("Updating Product Head...", () => send(false, UPDATE_FAILED));
  if (reply.ok) {
    showToast("Product head updated successfully!", { variant: "success" });
    return true;
  }
  const data = reply.data as ConflictData;

  if (reply.status === 409 && reply.code === "UNIT_IN_USE") {
    await openWhereUsed({
      target: "ProductUnit",
      id: firstRemoved(data),
      name: "the removed unit(s)",
      mode: "block",
      initialBreakdown: data?.breakdown,
    });
    return false;
  }

  if (reply.status === 409 && reply.code === "MEMBER_IN_USE") {
    let saved = false;
    await openWhereUsed({
      target: "Make",
      id: firstRemoved(data),
      name: "the removed make(s)",
      mode: "warn",
      initialBreakdown: data?.breakdown,
      onProceed: async () => {
        const retry = await underLoader("Updating Product Head...", () => send(true, UPDATE_AFTER_CONFIRMATION_FAILED));
        if (retry.ok) {
          saved = true;
          showToast("Product head updated successfully!", { variant: "success" });
        } else {
          showToast(retry.message, { variant: "danger" });
        }
      },
    });
    return saved;
  }

  if (reply.status === 400 && reply.code === "CASCADE_REQUIRED") {
    if (!(await confirmCascade())) return false;
    const retry = await underLoader("Updating Product Head & Cascading...", () => send(true, UPDATE_AFTER_CONFIRMATION_FAILED));
    if (retry.ok) {
      showToast("Product head and related items updated successfully!", { variant: "success" });
      return true;
    }
    showToast(retry.message, { variant: "danger" });
    return false;
  }

  console.error("Failed to update product head:", reply.message);
  showToast(reply.message, { variant: "danger" });
  return false;
}

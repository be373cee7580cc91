import type { DataResult } from "@/core/service";
import { showToast } from "@/shared/kit";
import { openWhereUsedModal, type OpenWhereUsedOptions, type WhereUsedBreakdown } from "@/features/whereUsed";
import { underLoader } from "@/core/loader";

export const UPDATE_FAILED = "Failed to update product head.";
export const UPDATE_AFTER_CONFIRMATION_FAILED = "Failed to update product head after confirmation.";

export type HeadUpdateSteps = {
  /** Sends the update; `allowCascade` only on a confirmed retry. The fallback is the text for a reply without message. */
  send: (allowCascade: boolean, fallback: string) => Promise<DataResult<unknown>>;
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

  /** The make warning; proceeding runs `resend`. Resolves true when the resend saved. */
  const warnAboutMakes = async (resend: () => Promise<boolean>) => {
    let saved = false;
    await openWhereUsed({
      target: "Make",
      id: firstRemoved(data),
      name: "the removed make(s)",
      mode: "warn",
      initialBreakdown: data?.breakdown,
      onProceed: async () => {
        saved = await resend();
      },
    });
    return saved;
  };

  const resendConfirmed = async (loaderText: string, successText: string) => {
    const retry = await underLoader(loaderText, () => send(true, UPDATE_AFTER_CONFIRMATION_FAILED));
    if (retry.ok) {
      showToast(successText, { variant: "success" });
      return true;
    }
    showToast(retry.message, { variant: "danger" });
    return false;
  };

  if (reply.status === 409 && reply.code === "MEMBER_IN_USE") {
    return warnAboutMakes(() => resendConfirmed("Updating Product Head...", "Product head updated successfully!"));
  }

  if (reply.status === 400 && reply.code === "CASCADE_REQUIRED") {
    if (!(await confirmCascade())) return false;
    const cascade = () => resendConfirmed("Updating Product Head & Cascading...", "Product head and related items updated successfully!");
    // One resend answers every risk the refusal named: a make still in use must be agreed to as well.
    return firstRemoved(data) ? warnAboutMakes(cascade) : cascade();
  }

  console.error("Failed to update product head:", reply.message);
  showToast(reply.message, { variant: "danger" });
  return false;
}

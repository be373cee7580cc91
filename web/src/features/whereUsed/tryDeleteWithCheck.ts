import { globalLoader } from "@/core/loader";
import { readServiceError } from "@/core/service";
import { showToast } from "@/shared/kit";
import { openWhereUsedModal } from "./openWhereUsedModal";
import type { AlternativeAction, WhereUsedBreakdown, WhereUsedMode } from "./whereUsedTypes";

export const CHILD_RECORD_CODES = ["HAS_CHILD_CODES", "GODOWN_HAS_ROOMS", "ROOM_HAS_RACKS", "CUSTOMER_HAS_CONTACT_PERSONS"] as const;
export const REFERENCE_CODES = ["HAS_REFERENCES", "HEAD_REPARENT_BLOCKED"] as const;
export const HISTORY_REFERENCE_CODES = ["MEMBER_IN_USE", "SUPPLIER_MEMBER_IN_USE"] as const;

export const CHILD_RECORDS_FALLBACK = "Cannot delete — resolve the listed items first.";

export type TryDeleteOptions = {
  target: string;
  id: string;
  name: string;
  /** The page's delete request; it must reject on failure (as `requireRequest` does). */
  callDelete: () => Promise<unknown>;
  /** The same request with `allowCascade` set, run when the user proceeds. */
  callDeleteWithCascade?: () => Promise<unknown>;
  onAlternativeAction?: AlternativeAction;
};

const includes = (codes: readonly string[], code: string) => codes.includes(code);

type RefusalData = { breakdown?: WhereUsedBreakdown; mode?: WhereUsedMode } | undefined;

async function underLoader(title: string, work: () => Promise<unknown>): Promise<void> {
  const token = globalLoader.show(title);
  try {
    await work();
  } finally {
    globalLoader.hide(token);
  }
}

const isMode = (value: unknown): value is WhereUsedMode => value === "warn" || value === "informational" || value === "block";

/**
 * Sends the page's delete; a 409 refusal either names what blocks it (a toast) or opens
 * the where-used breakdown, from which a confirmed cascade may repeat the delete.
 * Every other error is thrown back to the caller unchanged.
 */
export async function tryDeleteWithCheck(options: TryDeleteOptions): Promise<{ deleted: boolean }> {
  const { target, id, name, callDelete, callDeleteWithCascade, onAlternativeAction } = options;
  try {
    await callDelete();
    return { deleted: true };
  } catch (error) {
    const failure = readServiceError(error, "");
    const code = failure.code;
    if (failure.status !== 409 || !code) throw error;

    if (includes(CHILD_RECORD_CODES, code)) {
      globalLoader.hide();
      showToast(failure.message || CHILD_RECORDS_FALLBACK, { variant: "danger" });
      return { deleted: false };
    }
    const historyKept = includes(HISTORY_REFERENCE_CODES, code);
    if (!historyKept && !includes(REFERENCE_CODES, code)) throw error;

    globalLoader.hide();
    const data = failure.data as RefusalData;
    const mode: WhereUsedMode = isMode(data?.mode) ? data.mode : historyKept ? "warn" : "block";
    let deleted = false;
    await openWhereUsedModal({
      target,
      id,
      name,
      mode,
      initialBreakdown: data?.breakdown,
      onProceed: callDeleteWithCascade
        ? () =>
            underLoader("Processing...", async () => {
              await callDeleteWithCascade();
              deleted = true;
            })
        : undefined,
      onAlternativeAction: onAlternativeAction
        ? { label: onAlternativeAction.label, run: () => underLoader("Processing...", async () => onAlternativeAction.run()) }
        : undefined,
    });
    return { deleted };
  }
}

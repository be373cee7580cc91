import { apiClient, callService } from "@/core/service";

/** The firm's PO numbering as the entry forms see it: automatic with the number a new order would show, or manual. */
export type PoNumberPeek = { autoMode: boolean; previewed: string };

export const manualPoNumbering: PoNumberPeek = { autoMode: false, previewed: "" };

/**
 * Asks the service for its numbering mode and the next number, which it does not reserve.
 * Anything but a clear automatic answer, a failure included, means manual numbering.
 */
export async function peekNextPoNumber(): Promise<PoNumberPeek> {
  const result = await callService<{ autoMode?: unknown; previewed?: unknown } | null>(
    apiClient.post("/api/v1/records/po-number-config/peek-next", {}),
  );
  if (!result.ok || result.data?.autoMode !== true) return manualPoNumbering;
  return { autoMode: true, previewed: typeof result.data.previewed === "string" ? result.data.previewed : "" };
}

import { poNumberPeekRequest } from "@vornhal/model/requests";
import { sendRequest } from "@/core/service";

/** The firm's PO numbering as the entry forms see it: automatic with the number a new order would show, or manual. */
export type PoNumberPeek = { autoMode: boolean; previewed: string };

export const manualPoNumbering: PoNumberPeek = { autoMode: false, previewed: "" };

/**
 * Asks the service for its numbering mode and the next number, which it does not reserve.
 * Anything but a clear automatic answer, a failure included, means manual numbering.
 */
export async function peekNextPoNumber(): Promise<PoNumberPeek> {
  const result = await sendRequest(poNumberPeekRequest, {});
  if (!result.ok || !result.data.autoMode) return manualPoNumbering;
  return { autoMode: true, previewed: result.data.previewed };
}

import { finalCloseCodes, replacedCloseReason, socketCloseCodes } from "@vornhal/model/socket";

/**
 * What the session gate does when the service closes the socket:
 * - "replaced": another window of the same user took over; the session ends here.
 * - "signed-out": the user signed out.
 * - "elsewhere": the user signed in elsewhere.
 * - "end": the socket ends and nothing else changes (4003, 4004).
 * - "reconnect": any other close opens the socket again after the back-off.
 */
export type CloseReaction = "replaced" | "signed-out" | "elsewhere" | "end" | "reconnect";

export function reactionToClose(code: number, reason: string): CloseReaction {
  if (code === socketCloseCodes.replaced && reason === replacedCloseReason) return "replaced";
  if (code === socketCloseCodes.signedOut) return "signed-out";
  if (code === socketCloseCodes.signedInElsewhere) return "elsewhere";
  if (finalCloseCodes.includes(code)) return "end";
  return "reconnect";
}

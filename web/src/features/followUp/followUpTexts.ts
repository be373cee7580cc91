/** "follow-up" for one, "follow-ups" for any other count. */
export const followUpWord = (count: number) => (count === 1 ? "follow-up" : "follow-ups");

/** The toast after a bulk send: "2 follow-ups queued (1 skipped)". */
export function queuedMessage(queued: number, skipped: number): string {
  return `${queued} ${followUpWord(queued)} queued${skipped > 0 ? ` (${skipped} skipped)` : ""}`;
}

/** "Follow-up" or "Follow-ups", as in the send dialog's title and button. */
export const capitalFollowUps = (count: number) => (count > 1 ? "Follow-ups" : "Follow-up");

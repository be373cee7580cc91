/** Replaces the page's address (no history entry); kept apart so tests can observe it. */
export function replacePageLocation(url: string): void {
  window.location.replace(url);
}

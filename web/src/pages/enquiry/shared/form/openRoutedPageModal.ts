import { matchPageModal, showPageAsModal } from "@/core/modals";

/** Opens the page routed at `address` as a page modal (the pencils of the form's labels). */
export function openRoutedPageModal(address: string): void {
  const match = matchPageModal(address);
  if (!match) {
    console.error("[openRoutedPageModal] no page is routed at", address);
    return;
  }
  void showPageAsModal(async () => ({ default: match.component }));
}

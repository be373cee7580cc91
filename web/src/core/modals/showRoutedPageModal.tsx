import { showModalImperative } from "./imperativeModals";
import { matchPageModal } from "./pageModalRegistry";
import { RoutedPageModal } from "./RoutedPageModal";

/**
 * Opens the page routed at `address` as a page modal, with its route parameters and
 * query read from that address. False when no page is routed there.
 */
export function showRoutedPageModal(address: string): boolean {
  const match = matchPageModal(address);
  if (!match) {
    console.error("[showPageAsModal] no page is routed at", address);
    return false;
  }
  void showModalImperative(() => <RoutedPageModal match={match} />, { size: "cover", isPageModal: true });
  return true;
}

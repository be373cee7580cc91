import { getBoundModalStack, showModalImperative } from "./imperativeModals";
import type { ModalStackApi } from "./modalTypes";
import { matchPageModal } from "./pageModalRegistry";
import { RoutedPageModal } from "./RoutedPageModal";

/**
 * Opens the page routed at `address` as a page modal, with its route parameters and
 * query read from that address; settles when that modal closes. False when no page is
 * routed there. A component that opens it while mounting passes its own stack
 * (`useModal()`), which it has before the provider has bound the global one.
 */
export function showRoutedPageModal(
  address: string,
  stack: Pick<ModalStackApi, "showModal"> | null = getBoundModalStack(),
): Promise<unknown> | false {
  const match = matchPageModal(address);
  if (!match) {
    console.error("[showPageAsModal] no page is routed at", address);
    return false;
  }
  const render = () => <RoutedPageModal match={match} />;
  const options = { size: "cover", isPageModal: true } as const;
  return stack ? stack.showModal(render, options) : showModalImperative(render, options);
}

import { closeAllModalsAndNavigate } from "../modals/imperativeModals";

/**
 * Opens an in-app address from outside any component. It goes through the router of the
 * mounted modal provider, which closes open modals first (a synthetic history event would be
 * taken for the Back button by an open modal and the page would not change). Without a
 * provider the address is simply loaded.
 */
export function navigateInApp(address: string): void {
  if (!closeAllModalsAndNavigate(address)) window.location.assign(address);
}

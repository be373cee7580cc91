/**
 * Moves the browser router to an in-app address from outside any component: the
 * router listens for "popstate", so a pushed entry plus that event is a navigation.
 */
export function navigateInApp(address: string): void {
  window.history.pushState({}, "", address);
  window.dispatchEvent(new PopStateEvent("popstate", { state: window.history.state }));
}

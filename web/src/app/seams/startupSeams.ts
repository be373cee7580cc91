/**
 * Seams for start-up steps whose modules are not built yet: desktop
 * notifications, the browser build-freshness check and the service worker.
 * Each is a no-op until its module lands.
 */
export function startDesktopNotifications(): void {}
export function versionCheck(): void {}
export function registerServiceWorker(): void {}

export { registerServiceWorker, SERVICE_WORKER_URL } from "./registerServiceWorker";
export { versionCheck, createVersionChecker, VERSION_CHECK_INTERVAL_MS } from "./versionCheck";

export { RootErrorBoundary } from "./RootErrorBoundary";
export { CrashDialog, CRASH_TITLE, CRASH_TEXT } from "./CrashDialog";
export { reportClientCrash, buildCrashReport, type ClientCrashReport } from "./reportClientCrash";
export { restartClient, restartAddress } from "./restartClient";

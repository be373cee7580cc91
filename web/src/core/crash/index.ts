export { RootErrorBoundary } from "./RootErrorBoundary";
export { CrashDialog } from "./CrashDialog";
export { CRASH_TITLE, CRASH_TEXT } from "./crashTexts";
export { reportClientCrash, buildCrashReport, type ClientCrashReport } from "./reportClientCrash";
export { restartClient, restartAddress } from "./restartClient";

export { detectDesktopShell, hasBridgeInternals, isDesktopShell } from "./isDesktopShell";
export {
  invokeHost,
  invokePlugin,
  listenHostEvent,
  hostCommands,
  appService,
  updaterService,
  processService,
  openerService,
  pathService,
  shellService,
  windowOperation,
  NOT_IN_DESKTOP_HOST,
  type HostEvent,
} from "./bridge";
export { checkManifestUpdate, installerFileName, type ManifestCheckResult, type UpdateManifest } from "./checkManifestUpdate";
export { UpdateChecker } from "./UpdateChecker";
export { UpdateAvailableDialog } from "./UpdateAvailableDialog";
export { updateCheckerStore } from "./updateCheckerStore";
export { windowStateStore } from "./windowStateStore";

import { globalLoader } from "../loader/globalLoader";
import { versionRequest } from "@vornhal/model/requests";
import { sendRequest } from "../service/sendRequest";
import { ServiceError } from "../service/serviceReply";
import { CLIENT_VERSION } from "../service/clientVersion";
import { isVersionNewer } from "@vornhal/model/versionCompare";
import { appService, hostCommands, openerService, processService, updaterService, type BuiltinUpdate, type UpdaterProgressEvent } from "./bridge";
import { checkManifestUpdate, type ManifestCheckResult } from "./checkManifestUpdate";
import { isDesktopShell } from "./isDesktopShell";
import { updateAddresses } from "./updateAddresses";
import { installsByItself, updateCheckerStore, type UpdateInformation } from "./updateCheckerStore";

/** Everything the checker reaches outside itself; tests replace parts of it. */
export type UpdateCheckerDeps = {
  desktop: boolean;
  appVersion: () => Promise<string>;
  builtinCheck: () => Promise<BuiltinUpdate | null>;
  builtinDownloadAndInstall: (rid: number, onEvent: (event: UpdaterProgressEvent) => void) => Promise<void>;
  checkManifest: (runningVersion: string) => Promise<ManifestCheckResult | null>;
  /** The client version the service considers current. */
  serviceVersion: () => Promise<string>;
  downloadAndRunInstaller: (url: string, filename: string, signature: string) => Promise<unknown>;
  openUrl: (url: string) => Promise<unknown>;
  restart: () => Promise<unknown>;
  exit: (code: number) => Promise<unknown>;
  downloadPage: string;
  webApp: string;
};

async function probeServiceVersion(): Promise<string> {
  const result = await sendRequest(versionRequest, {});
  if (!result.ok) throw new ServiceError(result);
  return result.extras.currentVersion;
}

export const defaultUpdateCheckerDeps: UpdateCheckerDeps = {
  desktop: isDesktopShell,
  appVersion: appService.version,
  builtinCheck: updaterService.check,
  builtinDownloadAndInstall: updaterService.downloadAndInstall,
  checkManifest: (running) => checkManifestUpdate(running),
  serviceVersion: probeServiceVersion,
  downloadAndRunInstaller: hostCommands.downloadAndRunInstaller,
  openUrl: openerService.openUrl,
  restart: processService.restart,
  exit: (code) => processService.exit(code),
  downloadPage: updateAddresses.downloadPage,
  webApp: updateAddresses.webApp,
};

export type UpdateChecker = {
  /** One check; skipped while another runs and once update information is held. */
  check: () => Promise<void>;
  /** The install step of the held source; at most one at a time. */
  install: () => Promise<void>;
};

/** The checker over the shared store; `UpdateChecker` mounts one. */
export function createUpdateChecker(overrides: Partial<UpdateCheckerDeps> = {}): UpdateChecker {
  const deps: UpdateCheckerDeps = { ...defaultUpdateCheckerDeps, ...overrides };
  const store = updateCheckerStore;
  let checking = false;
  let installing = false;

  const hold = (info: UpdateInformation) => {
    store.setState({ info });
    if (installsByItself(info.source) && store.getState().phase === "idle") void install();
  };

  const fail = (step: string, error: unknown) => {
    console.error(`[UpdateChecker] ${step}`, error);
    store.setState({ phase: "error" });
    installing = false;
  };

  async function check(): Promise<void> {
    if (!deps.desktop || checking || store.getState().info) return;
    checking = true;
    try {
      const current = await deps.appVersion();
      let builtin: BuiltinUpdate | null = null;
      try {
        builtin = await deps.builtinCheck();
      } catch (error) {
        console.error("[UpdateChecker] built-in updater check failed:", error);
      }
      if (builtin) {
        hold({ version: builtin.version, currentVersion: current, notes: builtin.body ?? undefined, source: "builtin", builtinRid: builtin.rid });
        return;
      }
      const manual = await deps.checkManifest(current);
      if (manual?.kind === "update") {
        hold({
          version: manual.version,
          currentVersion: current,
          notes: manual.notes,
          source: "manual",
          manualUrl: manual.url,
          manualFilename: manual.filename,
          manualSignature: manual.signature,
        });
        return;
      }
      if (manual?.kind === "platform-unavailable") {
        hold({ version: manual.version, currentVersion: current, notes: manual.notes, source: "platform-unavailable" });
        return;
      }
      let serviceVersion = "";
      try {
        serviceVersion = await deps.serviceVersion();
      } catch (error) {
        console.warn("[UpdateChecker] backend version probe failed:", error);
      }
      if (serviceVersion && (isVersionNewer(serviceVersion, current) || isVersionNewer(serviceVersion, CLIENT_VERSION))) {
        hold({ version: serviceVersion, currentVersion: current, source: "external", manualUrl: deps.downloadPage });
      }
    } catch (error) {
      console.error("[UpdateChecker] check failed:", error);
    } finally {
      checking = false;
      globalLoader.hide();
    }
  }

  async function install(): Promise<void> {
    const { info } = store.getState();
    if (!deps.desktop || !info || installing) return;
    switch (info.source) {
      case "builtin": {
        installing = true;
        store.setState({ phase: "downloading", downloadedBytes: 0, totalBytes: null });
        try {
          await deps.builtinDownloadAndInstall(info.builtinRid ?? 0, (event) => {
            if (event.event === "Started") store.setState({ totalBytes: event.data?.contentLength ?? null });
            else if (event.event === "Progress") store.setState((s) => ({ downloadedBytes: s.downloadedBytes + (event.data?.chunkLength ?? 0) }));
            else if (event.event === "Finished") store.setState({ phase: "installing" });
          });
          await deps.restart();
        } catch (error) {
          fail("install failed:", error);
        }
        return;
      }
      case "manual": {
        const { manualUrl, manualFilename, manualSignature } = info;
        if (!manualUrl || !manualFilename || !manualSignature) return;
        installing = true;
        store.setState({ phase: "downloading" });
        try {
          await deps.downloadAndRunInstaller(manualUrl, manualFilename, manualSignature);
          store.setState({ phase: "installing" });
          await deps.exit(0);
        } catch (error) {
          fail("manual install failed:", error);
        }
        return;
      }
      case "platform-unavailable": {
        installing = true;
        try {
          await deps.openUrl(deps.webApp);
          await deps.exit(0);
        } catch (error) {
          fail("web redirect failed:", error);
        }
        return;
      }
      case "external": {
        installing = true;
        try {
          await deps.openUrl(info.manualUrl ?? deps.downloadPage);
          await deps.exit(0);
        } catch (error) {
          fail("external open failed:", error);
        }
        return;
      }
    }
  }

  return { check, install };
}

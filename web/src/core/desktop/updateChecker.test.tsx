import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { versionedApiClient } from "../service/apiClient";
import { FORCE_UPDATE_EVENT } from "../service/forceUpdate";
import { scriptedAdapter } from "../service/testAdapter";
import { closeAllModals } from "../modals";
import { renderWithModalStack } from "../modals/modalTestHarness";
import { installFakeBridge, removeFakeBridge } from "./fakeBridge.testing";
import { UpdateAvailableDialog } from "./UpdateAvailableDialog";
import { UpdateChecker } from "./UpdateChecker";
import { createUpdateChecker } from "./updateChecker";
import { updateCheckerStore } from "./updateCheckerStore";

const SIGNATURE = "dW50cnVzdGVkIGNvbW1lbnQ6IHRlc3Q=";
const manifest = (version: string, entry?: { url?: string; signature?: string }) =>
  JSON.stringify({ version, notes: "Faster start-up.\nFixes.", platforms: entry ? { "windows-x86_64": entry } : {} });

/** A desktop host running 1.1.77 whose built-in updater finds nothing. */
function desktopHost(manifestText: string, extra: Record<string, (args: Record<string, unknown>) => unknown> = {}) {
  return installFakeBridge({
    "plugin:app|version": () => "1.1.77",
    "plugin:updater|check": () => null,
    fetch_update_manifest: () => manifestText,
    get_platform_key: () => "windows-x86_64",
    download_and_run_installer: () => null,
    "plugin:process|exit": () => null,
    "plugin:process|restart": () => null,
    "plugin:opener|open_url": () => null,
    ...extra,
  });
}

const probe = vi.fn(async () => "1.1.77");
const checker = (overrides = {}) =>
  createUpdateChecker({ desktop: true, serviceVersion: probe, downloadPage: "http://svc/app/download", webApp: "http://web/", ...overrides });

beforeEach(() => {
  updateCheckerStore.setState({ info: null, phase: "idle", downloadedBytes: 0, totalBytes: null });
  probe.mockClear();
  vi.spyOn(console, "error").mockImplementation(() => undefined);
  vi.spyOn(console, "warn").mockImplementation(() => undefined);
});

afterEach(() => {
  removeFakeBridge();
  vi.restoreAllMocks();
});

describe("update check", () => {
  it("lets the service probe decide when the manifest lists the running version", async () => {
    const bridge = desktopHost(manifest("1.1.77", { url: "http://svc/setup.exe", signature: SIGNATURE }));
    await checker().check();
    expect(bridge.commands()).toEqual(["plugin:app|version", "plugin:updater|check", "fetch_update_manifest"]);
    expect(String(bridge.argsOf("fetch_update_manifest")[0]?.url)).toMatch(/\/downloads\/update\.json\?_=\d+$/);
    expect(probe).toHaveBeenCalledTimes(1);
    expect(updateCheckerStore.getState().info).toBeNull();
  });

  it("gives platform-unavailable for an entry with a URL but an empty signature, offering the web app", async () => {
    const bridge = desktopHost(manifest("1.2.0", { url: "http://svc/setup.exe", signature: "" }));
    const updates = checker();
    await updates.check();
    expect(updateCheckerStore.getState().info).toMatchObject({ source: "platform-unavailable", version: "1.2.0", currentVersion: "1.1.77" });
    expect(bridge.commands()).not.toContain("download_and_run_installer");

    render(<UpdateAvailableDialog onAction={() => void updates.install()} />);
    expect(screen.getByText(/no desktop build for your platform yet/)).toBeInTheDocument();
    expect(screen.getByText("Desktop builds for your platform are currently under development.")).toBeInTheDocument();
    fireEvent.click(screen.getByRole("button", { name: "Open Web App" }));
    await waitFor(() => expect(bridge.commands()).toContain("plugin:process|exit"));
    expect(bridge.argsOf("plugin:opener|open_url")).toEqual([{ url: "http://web/" }]);
  });

  it("names the installer after the version when the URL ends in a slash, installs it and exits", async () => {
    const bridge = desktopHost(manifest("1.2.0", { url: "https://svc/downloads/?build=7", signature: SIGNATURE }));
    await checker().check();
    await waitFor(() => expect(bridge.argsOf("plugin:process|exit")).toEqual([{ code: 0 }]));
    expect(bridge.argsOf("download_and_run_installer")).toEqual([
      { url: "https://svc/downloads/?build=7", filename: "vornhal-1.2.0-installer", signature: SIGNATURE },
    ]);
    expect(updateCheckerStore.getState().phase).toBe("installing");
  });

  it("takes the file name from the last segment without its query", async () => {
    const bridge = desktopHost(manifest("1.2.0", { url: "https://svc/files/Vornhal_1.2.0_setup.exe?sig=1#x", signature: SIGNATURE }));
    await checker().check();
    await waitFor(() => expect(bridge.argsOf("download_and_run_installer")[0]?.filename).toBe("Vornhal_1.2.0_setup.exe"));
  });

  it("turns to the service when the manifest is broken, and says 1.1.78 from the service is no longer supported", async () => {
    const bridge = desktopHost("<html>not json</html>");
    const { adapter } = scriptedAdapter(() => ({ status: 200, data: { success: true, message: "", data: {}, currentVersion: "1.1.78" } }));
    const previous = versionedApiClient.defaults.adapter;
    versionedApiClient.defaults.adapter = adapter;
    try {
      const updates = createUpdateChecker({ desktop: true, downloadPage: "http://svc/app/download" });
      await updates.check();
      expect(updateCheckerStore.getState().info).toMatchObject({ source: "external", version: "1.1.78", manualUrl: "http://svc/app/download" });
      expect(console.warn).toHaveBeenCalledWith("[UpdateChecker] manual fallback check failed:", expect.anything());

      render(<UpdateAvailableDialog onAction={() => void updates.install()} />);
      expect(screen.getByText("Your version is no longer supported. Please reinstall the latest build.")).toBeInTheDocument();
      fireEvent.click(screen.getByRole("button", { name: "Open Download Page" }));
      await waitFor(() => expect(bridge.argsOf("plugin:process|exit")).toEqual([{ code: 0 }]));
      expect(bridge.argsOf("plugin:opener|open_url")).toEqual([{ url: "http://svc/app/download" }]);
    } finally {
      versionedApiClient.defaults.adapter = previous;
    }
  });

  it("installs a built-in update with progress, then restarts", async () => {
    const bridge = desktopHost(manifest("1.1.77"), {
      "plugin:updater|check": () => ({ rid: 4, version: "1.2.0", body: "Notes" }),
      "plugin:updater|download_and_install": (args) => {
        const channel = String(args.onEvent);
        bridge.emit(channel, { event: "Started", data: { contentLength: 10 } });
        bridge.emit(channel, { event: "Progress", data: { chunkLength: 4 } });
        bridge.emit(channel, { event: "Progress", data: { chunkLength: 6 } });
        bridge.emit(channel, { event: "Finished" });
        return null;
      },
    });
    await checker().check();
    await waitFor(() => expect(bridge.commands()).toContain("plugin:process|restart"));
    expect(bridge.argsOf("plugin:updater|download_and_install")[0]).toMatchObject({ rid: 4 });
    expect(updateCheckerStore.getState()).toMatchObject({ phase: "installing", downloadedBytes: 10, totalBytes: 10 });
    expect(bridge.commands()).not.toContain("fetch_update_manifest");
  });
});

describe("UpdateChecker", () => {
  it("shows Retry after a refused installer, and retries without the dialog", async () => {
    let refuse = true;
    const bridge = desktopHost(manifest("1.2.0", { url: "http://svc/setup.exe", signature: SIGNATURE }), {
      download_and_run_installer: () => {
        if (refuse) throw "signature verification failed: the signature does not match";
        return null;
      },
    });
    renderWithModalStack("/", <UpdateChecker deps={{ desktop: true, serviceVersion: probe }} />);
    const retry = await screen.findByRole("button", { name: "Retry" });
    expect(screen.getByText("A new version of Vornhal is ready.")).toBeInTheDocument();
    expect(screen.getByText("1.1.77 → 1.2.0")).toBeInTheDocument();
    expect(updateCheckerStore.getState().phase).toBe("error");
    refuse = false;
    fireEvent.click(retry);
    await waitFor(() => expect(bridge.argsOf("plugin:process|exit")).toEqual([{ code: 0 }]));
    expect(bridge.argsOf("download_and_run_installer")).toHaveLength(2);
    await waitFor(() => expect(screen.queryByText("Update Available")).not.toBeInTheDocument());
  });

  it("shows the dialog again when a navigation closes the open modals while it is due", async () => {
    desktopHost(manifest("1.2.0", { url: "http://svc/setup.exe", signature: SIGNATURE }), {
      download_and_run_installer: () => {
        throw "signature verification failed: the signature does not match";
      },
    });
    renderWithModalStack("/", <UpdateChecker deps={{ desktop: true, serviceVersion: probe }} />);
    await screen.findByRole("button", { name: "Retry" });
    // The session gate's first navigation to the sign-in address, as it comes after the failure.
    act(() => closeAllModals());
    expect(await screen.findByRole("button", { name: "Retry" })).toBeInTheDocument();
    expect(updateCheckerStore.getState().phase).toBe("error");
  });

  it("starts no second check when the force-update event arrives during a check", async () => {
    let finishCheck: (value: null) => void = () => undefined;
    const bridge = desktopHost(manifest("1.1.77"), {
      "plugin:updater|check": () => (bridge.commands().length > 3 ? null : new Promise((resolve) => (finishCheck = resolve))),
    });
    renderWithModalStack("/", <UpdateChecker deps={{ desktop: true, serviceVersion: probe }} />);
    await waitFor(() => expect(bridge.commands()).toContain("plugin:updater|check"));
    act(() => {
      window.dispatchEvent(new Event(FORCE_UPDATE_EVENT));
    });
    await act(async () => finishCheck(null));
    await waitFor(() => expect(probe).toHaveBeenCalledTimes(1));
    expect(bridge.commands().filter((command) => command === "plugin:updater|check")).toHaveLength(1);

    // Once idle again, the event does check at once.
    act(() => {
      window.dispatchEvent(new Event(FORCE_UPDATE_EVENT));
    });
    await waitFor(() => expect(probe).toHaveBeenCalledTimes(2));
  });

  it("makes no bridge call in a browser", async () => {
    const bridge = desktopHost(manifest("9.9.9", { url: "http://svc/setup.exe", signature: SIGNATURE }));
    renderWithModalStack("/", <UpdateChecker />);
    act(() => {
      window.dispatchEvent(new Event(FORCE_UPDATE_EVENT));
    });
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(bridge.invoke).not.toHaveBeenCalled();
  });
});

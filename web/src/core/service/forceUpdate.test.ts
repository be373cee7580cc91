// @vitest-environment jsdom
import { scriptedAdapter } from "./testAdapter";

vi.mock("./pageLocation", () => ({ replacePageLocation: vi.fn() }));

type BrowserFacilities = { unregister: ReturnType<typeof vi.fn>; deleteCache: ReturnType<typeof vi.fn> };

function stubBrowserFacilities(): BrowserFacilities {
  const unregister = vi.fn(async () => true);
  const deleteCache = vi.fn(async () => true);
  vi.stubGlobal("caches", { keys: vi.fn(async () => ["workbox-precache", "runtime"]), delete: deleteCache });
  Object.defineProperty(navigator, "serviceWorker", {
    configurable: true,
    value: { getRegistrations: vi.fn(async () => [{ unregister }]) },
  });
  return { unregister, deleteCache };
}

afterEach(() => {
  vi.clearAllMocks();
  vi.unstubAllGlobals();
  vi.resetModules();
  delete (window as unknown as Record<string, unknown>).__VORNHAL_INTERNALS__;
});

it("purges and reloads once in a browser for two 426 replies in a row", async () => {
  const { unregister, deleteCache } = stubBrowserFacilities();
  sessionStorage.setItem("draft", "x");
  const { versionedApiClient } = await import("./apiClient");
  const { replacePageLocation } = await import("./pageLocation");
  versionedApiClient.defaults.adapter = scriptedAdapter(() => ({ status: 426 })).adapter;

  await Promise.allSettled([versionedApiClient.post("/api/version"), versionedApiClient.post("/api/version")]);
  await vi.waitFor(() => expect(replacePageLocation).toHaveBeenCalled());
  await versionedApiClient.post("/api/version").catch(() => undefined);
  await new Promise((resolve) => setTimeout(resolve, 0));

  expect(unregister).toHaveBeenCalledTimes(1);
  expect(deleteCache).toHaveBeenCalledTimes(2);
  expect(sessionStorage.getItem("draft")).toBeNull();
  expect(replacePageLocation).toHaveBeenCalledTimes(1);
  const target = new URL(vi.mocked(replacePageLocation).mock.calls[0]![0]);
  expect(Number(target.searchParams.get("v"))).toBeGreaterThan(0);
});

it("still reloads when the clean-up steps fail", async () => {
  vi.stubGlobal("caches", { keys: vi.fn(async () => Promise.reject(new Error("denied"))) });
  Object.defineProperty(navigator, "serviceWorker", {
    configurable: true,
    value: { getRegistrations: vi.fn(async () => Promise.reject(new Error("denied"))) },
  });
  const { forceUpdate } = await import("./forceUpdate");
  const { replacePageLocation } = await import("./pageLocation");
  await forceUpdate();
  expect(replacePageLocation).toHaveBeenCalledTimes(1);
});

it("raises the page event inside the desktop shell, once per call, without reloading", async () => {
  (window as unknown as Record<string, unknown>).__VORNHAL_INTERNALS__ = {};
  const { forceUpdate, FORCE_UPDATE_EVENT } = await import("./forceUpdate");
  const { replacePageLocation } = await import("./pageLocation");
  const heard = vi.fn();
  window.addEventListener(FORCE_UPDATE_EVENT, heard);
  await forceUpdate();
  await forceUpdate();
  window.removeEventListener(FORCE_UPDATE_EVENT, heard);
  expect(heard).toHaveBeenCalledTimes(2);
  expect(replacePageLocation).not.toHaveBeenCalled();
});

import { isVersionNewer } from "@vornhal/model/versionCompare";
import { hostCommands } from "./bridge";
import { updateAddresses } from "./updateAddresses";

/** The update manifest as the service publishes it. */
export type UpdateManifest = {
  version?: unknown;
  notes?: unknown;
  platforms?: Record<string, { url?: unknown; signature?: unknown } | undefined>;
};

export type ManifestCheckResult =
  | { kind: "platform-unavailable"; version: string; notes?: string }
  | { kind: "update"; manifest: UpdateManifest; version: string; notes?: string; url: string; filename: string; signature: string };

export type ManifestBridge = Pick<typeof hostCommands, "fetchUpdateManifest" | "getPlatformKey">;

const text = (value: unknown): string => (typeof value === "string" ? value : "");

/** The last "/" segment of the address without its query, or "vornhal-<version>-installer" when empty. */
export function installerFileName(url: string, version: string): string {
  const path = url.split(/[?#]/, 1)[0] ?? "";
  const last = path.slice(path.lastIndexOf("/") + 1);
  return last || `vornhal-${version}-installer`;
}

/**
 * The update manifest's answer for this platform: nothing when it lists no newer
 * version (or anything fails), "platform-unavailable" when the platform has no
 * complete entry, else the installer to fetch.
 */
export async function checkManifestUpdate(
  runningVersion: string,
  bridge: ManifestBridge = hostCommands,
  manifestUrl: string = updateAddresses.manifest,
): Promise<ManifestCheckResult | null> {
  try {
    const body = await bridge.fetchUpdateManifest(`${manifestUrl}?_=${Date.now()}`);
    const manifest = JSON.parse(body) as UpdateManifest;
    const version = text(manifest?.version);
    if (!version || !isVersionNewer(version, runningVersion)) return null;
    const notes = typeof manifest.notes === "string" ? manifest.notes : undefined;
    const key = await bridge.getPlatformKey();
    const entry = manifest.platforms?.[key];
    const url = text(entry?.url);
    const signature = text(entry?.signature);
    if (!url || !signature) return { kind: "platform-unavailable", version, notes };
    return { kind: "update", manifest, version, notes, url, filename: installerFileName(url, version), signature };
  } catch (error) {
    console.warn("[UpdateChecker] manual fallback check failed:", error);
    return null;
  }
}

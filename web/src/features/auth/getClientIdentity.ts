import type { ClientIdentity } from "@vornhal/model/auth";
import { isDesktopShell } from "@/core/desktop/isDesktopShell";
import { appService, hostCommands } from "@/core/desktop/bridge";

export type { ClientIdentity };

const EMPTY_IDENTITY: ClientIdentity = { hostname: "", username: "", appVersion: "" };

const text = (value: unknown): string => (typeof value === "string" ? value : "");

/**
 * The machine signing in, as the desktop host describes it. Any failure gives an
 * empty identity (the current host has no `get_device_identity`, so today the
 * identity is always empty).
 */
export async function getClientIdentity(desktop: boolean = isDesktopShell): Promise<ClientIdentity> {
  if (!desktop) return { ...EMPTY_IDENTITY };
  try {
    const [device, appVersion] = await Promise.all([hostCommands.getDeviceIdentity(), appService.version()]);
    return { hostname: text(device?.hostname), username: text(device?.username), appVersion: text(appVersion) };
  } catch {
    return { ...EMPTY_IDENTITY };
  }
}

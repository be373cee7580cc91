import { toast } from "@heroui/react";
import { isDesktopShell } from "@/core/desktop/isDesktopShell";
import { apiBase } from "@/core/service/apiBase";
import { openerService } from "@/core/desktop/bridge";

/** The public site: the service's address with a leading "app." dropped from the host. */
export function serviceWebsiteUrl(base: string): string {
  const url = new URL(base);
  return `${url.protocol}//${url.host.replace(/^app\./, "")}/`;
}

/** Opens the public web site: in the system browser inside the desktop host, in this tab otherwise. */
export async function openServiceWebsite(desktop: boolean = isDesktopShell): Promise<void> {
  if (!desktop) {
    window.location.assign(serviceWebsiteUrl(window.location.origin));
    return;
  }
  const address = serviceWebsiteUrl(apiBase.api);
  try {
    await openerService.openUrl(address);
  } catch {
    toast.danger(`Couldn't open your browser. Visit ${address} manually.`);
  }
}

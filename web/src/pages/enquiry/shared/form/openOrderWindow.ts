import { isDesktopShell, openerService } from "@/core/desktop";
import { updateAddresses } from "@/core/desktop/updateAddresses";

const OBJECT_ID = /^[0-9a-f]{24}$/i;

/** The web application's address of a sales order, or nothing for an identifier that is not one. */
export function orderAddress(id: string, webApp = updateAddresses.webApp): string | undefined {
  if (!OBJECT_ID.test(id)) return undefined;
  return new URL(`enquiry/orders/${id}`, webApp.endsWith("/") ? webApp : `${webApp}/`).toString();
}

/**
 * Opens a sales order in a new window. Inside the desktop host the page's own origin is the
 * local asset scheme, which no browser can open, so the web application's address is used.
 */
export async function openOrderWindow(id: string): Promise<void> {
  if (!OBJECT_ID.test(id)) {
    console.error("[openOrderWindow] not an order identifier:", id);
    return;
  }
  if (isDesktopShell) {
    const address = orderAddress(id);
    try {
      if (address) {
        await openerService.openUrl(address);
        return;
      }
    } catch (error) {
      console.error("[openOrderWindow] the opener failed:", error);
    }
  }
  window.open(`/enquiry/orders/${id}`, "_blank", "noopener");
}

/** Which part of the client an address opens. */
export type ClientEntry = "restore" | "add-as-extension" | "clip" | "quotation-fill" | "supplier" | "staff";

const RESTORE_LINK = /^\/restore\/[^/]+$/;

export function chooseEntry(pathname: string): ClientEntry {
  if (RESTORE_LINK.test(pathname)) return "restore";
  if (pathname === "/add-as-extension") return "add-as-extension";
  if (pathname === "/clip") return "clip";
  if (pathname === "/quotation-fill") return "quotation-fill";
  if (pathname === "/supplier" || pathname.startsWith("/supplier/")) return "supplier";
  return "staff";
}

/**
 * Where "/quotation-fill" sends a supplier: the portal's redirect page with the
 * same token. The token is encoded again, so a decoded "&" or "#" in it cannot
 * add parameters to the portal's address.
 */
export function quotationFillTarget(search: string): string {
  const token = new URLSearchParams(search).get("token") ?? "";
  return `/supplier/redirect?token=${encodeURIComponent(token)}`;
}

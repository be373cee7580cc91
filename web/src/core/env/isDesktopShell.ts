// The desktop test lives with the bridge; this path stays for existing imports.
export { detectDesktopShell, isDesktopShell } from "../desktop/isDesktopShell";

import type { ReactNode } from "react";

/** Seam: the application's context menu is not built yet; the browser's own menu shows. */
export function AppContextMenuScope({ children }: { children?: ReactNode }) {
  return <>{children}</>;
}

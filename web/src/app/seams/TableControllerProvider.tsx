import type { ReactNode } from "react";

/** Seam: the table-controller provider of the data table is not built yet. */
export function TableControllerProvider({ children }: { children?: ReactNode }) {
  return <>{children}</>;
}

import type { ReactNode } from "react";
import { PageShell } from "@/shared/kit";
import { hasPermission, usePerm } from "@/shared/permissions";

export type CartEntryShellProps = { title: string; children: ReactNode };

/** The frame of the two cart-entry pages; without `procurement.addToCart` it says so instead. */
export function CartEntryShell({ title, children }: CartEntryShellProps) {
  const permissions = usePerm();
  const allowed = hasPermission(permissions, "admin.isAdmin") || hasPermission(permissions, "procurement.addToCart");
  return <PageShell title={title}>{allowed ? children : <p className="text-muted">You don't have permission to add to the RFQ cart.</p>}</PageShell>;
}

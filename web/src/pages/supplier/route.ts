import { lazy } from "react";

/** The supplier portal, at this address and below it, outside the staff application. */
export const route = {
  path: "/supplier",
  component: lazy(() => import("./SupplierPortalShell")),
};

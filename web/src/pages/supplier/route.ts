import { lazyPage } from "@/core/routes";

/** The supplier portal, at this address and below it, outside the staff application. */
export const route = {
  path: "/supplier",
  component: lazyPage(() => import("./SupplierPortalShell")),
};

import { lazyPage } from "@/core/routes";

/** The web clipper's page, opened at its own address outside the staff application. */
export const route = {
  path: "/clip",
  component: lazyPage(() => import("./ClipPage")),
};

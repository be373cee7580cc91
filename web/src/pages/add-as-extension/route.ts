import { lazyPage } from "@/core/routes";

/** Installs the web clipper as a browser extension; opened at its own address outside the staff application. */
export const route = {
  path: "/add-as-extension",
  component: lazyPage(() => import("./InstallWebPage")),
};

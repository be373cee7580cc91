import { lazyPage, type RouteEntry } from "@/core/routes";

const SupplierContactPersonsPage = lazyPage(() => import("./SupplierContactPersonsPage"));

/** A supplier's contact persons. */
export const route: RouteEntry = {
  path: "/data-entry/suppliers/contact-person/:id",
  component: SupplierContactPersonsPage,
  hideLoader: false,
};

import { lazyPage, type RouteEntry } from "@/core/routes";

const CustomerContactPersonsPage = lazyPage(() => import("./CustomerContactPersonsPage"));

/** A customer's contact persons. */
export const route: RouteEntry = {
  path: "/data-entry/customers/contact-person/:id",
  component: CustomerContactPersonsPage,
  hideLoader: false,
};

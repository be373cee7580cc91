import { lazy } from "react";
import { type RouteEntry } from "@/core/routes";

const SupplierContactPersonsPage = lazy(() => import("./SupplierContactPersonsPage"));

/** A supplier's contact persons. */
export const route: RouteEntry = {
  path: "/data-entry/suppliers/contact-person/:id",
  component: SupplierContactPersonsPage,
  hideLoader: false,
};

import { lazy } from "react";
import { type RouteEntry } from "@/core/routes";

const ProductCodesPage = lazy(() => import("./ProductCodesPage"));

/** A product head's product codes. */
export const route: RouteEntry = {
  path: "/data-entry/products/product-code/:id",
  component: ProductCodesPage,
  hideLoader: false,
};

import { lazyPage, type RouteEntry } from "@/core/routes";

const ProductCodesPage = lazyPage(() => import("./ProductCodesPage"));

/** A product head's product codes. */
export const route: RouteEntry = {
  path: "/data-entry/products/product-code/:id",
  component: ProductCodesPage,
  hideLoader: false,
};

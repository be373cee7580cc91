import { can, lazyPage, type RouteEntry } from "@/core/routes";

const OrderAddToCartPage = lazyPage(() => import("./OrderAddToCartPage"));

/** Adds a sales order's items to the cart. */
export const route: RouteEntry = {
  path: "/procurement/order-add/:orderId",
  title: "Add Order to Cart",
  component: OrderAddToCartPage,
  showInNav: false,
  permissionCheck: can("procurement.addToCart"),
};

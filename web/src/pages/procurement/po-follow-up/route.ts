import { can, lazyPage, type RouteEntry } from "@/core/routes";

const PoFollowUpPage = lazyPage(() => import("./PoFollowUpPage"));

/** Purchase-order follow-up (not listed in the navigation). */
export const route: RouteEntry = {
  path: "/procurement/po-follow-up",
  title: "PO Follow-Up",
  component: PoFollowUpPage,
  showInNav: false,
  permissionCheck: can("procurement.viewAlreadyPlacedPurchaseOrders"),
};

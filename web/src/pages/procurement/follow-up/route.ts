import { can, lazyPage, type RouteEntry } from "@/core/routes";

const VendorFollowUpPage = lazyPage(() => import("./VendorFollowUpPage"));

/** Vendor follow-up (not listed in the navigation). */
export const route: RouteEntry = {
  path: "/procurement/follow-up",
  title: "Vendor Follow-Up",
  component: VendorFollowUpPage,
  showInNav: false,
  permissionCheck: can("procurement.viewAlreadyPlacedEnquiries"),
};

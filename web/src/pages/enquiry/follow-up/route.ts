import { can, lazyPage, type RouteEntry } from "@/core/routes";

const CustomerFollowUpPage = lazyPage(() => import("./CustomerFollowUpPage"));

/** Customer follow-up (not listed in the navigation). */
export const route: RouteEntry = {
  path: "/enquiry/follow-up",
  title: "Customer Follow-Up",
  component: CustomerFollowUpPage,
  showInNav: false,
  permissionCheck: can("enquiry.view"),
};

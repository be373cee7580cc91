import { lazyPage, type RouteEntry } from "@/core/routes";

const EnquiryView = lazyPage(() => import("./EnquiryView"));

/** One enquiry's details. */
export const route: RouteEntry = {
  path: "/enquiry/view/:id",
  component: EnquiryView,
  hideLoader: false,
};

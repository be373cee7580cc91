import { lazyPage, type RouteEntry } from "@/core/routes";

const EnquiryDetailsPage = lazyPage(() => import("./EnquiryDetailsPage"));

/** One enquiry's details. */
export const route: RouteEntry = {
  path: "/enquiry/view/:id",
  component: EnquiryDetailsPage,
  hideLoader: false,
};

import { lazyPage, type RouteEntry } from "@/core/routes";

const CopyEnquiryPage = lazyPage(() => import("./CopyEnquiryPage"));

/** Copies an enquiry into a new one. */
export const route: RouteEntry = {
  path: "/enquiry/copy/:id",
  component: CopyEnquiryPage,
  hideLoader: false,
};

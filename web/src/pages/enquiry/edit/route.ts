import { lazyPage, type RouteEntry } from "@/core/routes";

const EditEnquiryPage = lazyPage(() => import("./EditEnquiryPage"));

/** Edits an enquiry. */
export const route: RouteEntry = {
  path: "/enquiry/edit/:id",
  component: EditEnquiryPage,
  hideLoader: false,
};

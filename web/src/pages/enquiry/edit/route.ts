import { lazy } from "react";
import { type RouteEntry } from "@/core/routes";

const EditEnquiryPage = lazy(() => import("./EditEnquiryPage"));

/** Edits an enquiry. */
export const route: RouteEntry = {
  path: "/enquiry/edit/:id",
  component: EditEnquiryPage,
  hideLoader: false,
};

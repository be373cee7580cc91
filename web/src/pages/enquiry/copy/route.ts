import { lazy } from "react";
import { type RouteEntry } from "@/core/routes";

const CopyEnquiryPage = lazy(() => import("./CopyEnquiryPage"));

/** Copies an enquiry into a new one. */
export const route: RouteEntry = {
  path: "/enquiry/copy/:id",
  component: CopyEnquiryPage,
  hideLoader: false,
};

import { lazy } from "react";
import { type RouteEntry } from "@/core/routes";

const EnquiryDetailsPage = lazy(() => import("./EnquiryDetailsPage"));

/** One enquiry's details. */
export const route: RouteEntry = {
  path: "/enquiry/view/:id",
  component: EnquiryDetailsPage,
  hideLoader: false,
};

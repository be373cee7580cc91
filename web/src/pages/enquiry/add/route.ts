import { lazy } from "react";
import { Plus } from "lucide-react";
import { can, navIcon, type RouteEntry } from "@/core/routes";

const AddEnquiryPage = lazy(() => import("./AddEnquiryPage"));

/** Add Enquiry, under Sales. */
export const route: RouteEntry = {
  path: "/enquiry/add",
  title: "Add Enquiry",
  icon: navIcon(Plus),
  component: AddEnquiryPage,
  showInNav: true,
  permissionCheck: can("enquiry.add"),
};

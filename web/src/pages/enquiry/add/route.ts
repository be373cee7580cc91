import { Plus } from "lucide-react";
import { can, lazyPage, navIcon, type RouteEntry } from "@/core/routes";

const AddEnquiryPage = lazyPage(() => import("./AddEnquiryPage"));

/** Add Enquiry, under Sales. */
export const route: RouteEntry = {
  path: "/enquiry/add",
  title: "Add Enquiry",
  icon: navIcon(Plus),
  component: AddEnquiryPage,
  showInNav: true,
  permissionCheck: can("enquiry.add"),
};

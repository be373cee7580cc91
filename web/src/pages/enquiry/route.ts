import { lazy } from "react";
import { Eye } from "lucide-react";
import { can, navIcon, type RouteEntry } from "@/core/routes";

const EnquiryBankPage = lazy(() => import("./EnquiryBankPage"));

/** The enquiry bank: Sales → View. */
export const route: RouteEntry = {
  path: "/enquiry",
  title: "View",
  icon: navIcon(Eye),
  component: EnquiryBankPage,
  showInNav: true,
  hideLoader: false,
  permissionCheck: can("enquiry.view"),
};

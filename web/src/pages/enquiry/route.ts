import { Eye } from "lucide-react";
import { can, lazyPage, navIcon, type RouteEntry } from "@/core/routes";

const EnquiryBankPage = lazyPage(() => import("./enquiry-bank/EnquiryBankPage"));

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

import { FileText } from "lucide-react";
import { can, lazyPage, navIcon, type RouteEntry } from "@/core/routes";

const ProcurementEnquiriesPage = lazyPage(() => import("./ProcurementEnquiriesPage"));

/** Procurement enquiries, under Procurement. */
export const route: RouteEntry = {
  path: "/procurement/enquiries",
  title: "Enquiries",
  icon: navIcon(FileText),
  component: ProcurementEnquiriesPage,
  showInNav: true,
  hideLoader: false,
  permissionCheck: can("procurement.viewAlreadyPlacedEnquiries"),
  refusal: "You don't have permission to view procurement enquiries.",
};

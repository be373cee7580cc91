import { lazyPage, type RouteEntry } from "@/core/routes";

const VendorDetailPage = lazyPage(() => import("./VendorDetailPage"));

/** One vendor's reply to a procurement enquiry. */
export const route: RouteEntry = {
  path: "/procurement/event/:eventId/vendor/:invitationId",
  component: VendorDetailPage,
  hideLoader: false,
};

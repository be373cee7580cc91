import type { RouteEntry } from "@/core/routes";
import { navTable } from "./navTable";
import { pages } from "./pageModules";

/** Pages reached by address or from other pages, never listed in the navigation. */
const extraRoutes: readonly RouteEntry[] = [
  { path: "/", component: pages.Dashboard },
  { path: "/help", component: pages.Help, noModal: true },
  { path: "/enquiry/view/:id", component: pages.EnquiryDetails, hideLoader: false },
  { path: "/enquiry/edit/:id", component: pages.EditEnquiry, hideLoader: false },
  { path: "/enquiry/copy/:id", component: pages.CopyEnquiry, hideLoader: false },
  { path: "/enquiry/draft/continue/:id", component: pages.ContinueDraft, hideLoader: false },
  { path: "/enquiry/orders/:id", component: pages.SalesOrderView, hideLoader: false, noModal: true },
  { path: "/data-entry/customers/contact-person/:id", component: pages.CustomerContactPersons, hideLoader: false },
  { path: "/data-entry/products/product-code/:id", component: pages.ProductCodes, hideLoader: false },
  { path: "/data-entry/suppliers/contact-person/:id", component: pages.SupplierContactPersons, hideLoader: false },
  { path: "/data-entry/warehouses/rooms/:godownId", component: pages.RoomManagement, hideLoader: false },
  { path: "/inventory/in-stock/add", component: pages.AddEntry },
  { path: "/inventory/in-stock/edit/:arrivalId", component: pages.EditEntry, hideLoader: false },
  { path: "/inventory/stock/sample-delivery/add", component: pages.SampleDeliveryAdd },
  { path: "/inventory/stock/sample-delivery/edit/:id", component: pages.SampleDeliveryAdd },
  { path: "/inventory/stock/delivery-challan/add", component: pages.DeliveryChallanAdd },
  { path: "/inventory/stock/delivery-challan/edit/:id", component: pages.DeliveryChallanAdd },
  { path: "/procurement/event/:eventId/vendor/:invitationId", component: pages.VendorDetail, hideLoader: false },
  { path: "/procurement/purchase-orders/add", component: pages.PurchaseOrderAdd, hideLoader: false },
  { path: "/procurement/purchase-orders/generate/:eventId/:invitationId", component: pages.PurchaseOrderGenerate, hideLoader: false },
  { path: "/procurement/purchase-orders/edit/:id", component: pages.PurchaseOrderEdit, hideLoader: false },
  { path: "/procurement/purchase-orders/copy/:id", component: pages.PurchaseOrderCopy, hideLoader: false },
  { path: "/procurement/purchase-orders/append/:poId/:eventId/:invitationId", component: pages.PurchaseOrderAppend, hideLoader: false },
  { path: "/procurement/purchase-orders/from-source/:sourceType/:sourceId/:supplierId", component: pages.PurchaseOrderFromSource, hideLoader: false },
  {
    path: "/procurement/purchase-orders/from-source/:sourceType/:sourceId/:supplierId/:draftPoId",
    component: pages.PurchaseOrderFromSource,
    hideLoader: false,
  },
  { path: "/procurement/purchase-orders/view/:id", component: pages.PurchaseOrderView, hideLoader: false },
];

/** Every routed page: the navigation table followed by the extra routes. */
export const routeList: readonly RouteEntry[] = [...navTable, ...extraRoutes];

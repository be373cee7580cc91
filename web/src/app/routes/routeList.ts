import type { RouteEntry } from "@/core/routes";
import * as dashboard from "@/pages/dashboard/route";
import * as customerContactPersons from "@/pages/data-entry/customers/contact-person/route";
import * as productCodes from "@/pages/data-entry/products/product-code/route";
import * as supplierContactPersons from "@/pages/data-entry/suppliers/contact-person/route";
import * as warehouseRooms from "@/pages/data-entry/warehouses/rooms/route";
import * as enquiryCopy from "@/pages/enquiry/copy/route";
import * as continueDraft from "@/pages/enquiry/draft/continue/route";
import * as enquiryEdit from "@/pages/enquiry/edit/route";
import * as salesOrder from "@/pages/enquiry/orders/[id]/route";
import * as enquiryView from "@/pages/enquiry/view/route";
import * as help from "@/pages/help/route";
import * as inStockAdd from "@/pages/inventory/in-stock/add/route";
import * as inStockEdit from "@/pages/inventory/in-stock/edit/route";
import * as deliveryNoteEntry from "@/pages/inventory/stock/delivery-challan/add/route";
import * as sampleDeliveryEntry from "@/pages/inventory/stock/sample-delivery/add/route";
import * as vendorDetail from "@/pages/procurement/event/vendor/route";
import * as purchaseOrderAdd from "@/pages/procurement/purchase-orders/add/route";
import * as purchaseOrderAppend from "@/pages/procurement/purchase-orders/append/route";
import * as purchaseOrderCopy from "@/pages/procurement/purchase-orders/copy/route";
import * as purchaseOrderEdit from "@/pages/procurement/purchase-orders/edit/route";
import * as purchaseOrderFromSource from "@/pages/procurement/purchase-orders/from-source/route";
import * as purchaseOrderGenerate from "@/pages/procurement/purchase-orders/generate/route";
import * as purchaseOrderView from "@/pages/procurement/purchase-orders/view/route";
import { navTable } from "./navTable";

/** Pages reached by address or from other pages, never listed in the navigation. */
const extraRoutes: readonly RouteEntry[] = [
  dashboard.homeRoute,
  help.route,
  enquiryView.route,
  enquiryEdit.route,
  enquiryCopy.route,
  continueDraft.route,
  salesOrder.route,
  customerContactPersons.route,
  productCodes.route,
  supplierContactPersons.route,
  warehouseRooms.route,
  inStockAdd.route,
  inStockEdit.route,
  sampleDeliveryEntry.route,
  sampleDeliveryEntry.editRoute,
  deliveryNoteEntry.route,
  deliveryNoteEntry.editRoute,
  vendorDetail.route,
  purchaseOrderAdd.route,
  purchaseOrderGenerate.route,
  purchaseOrderEdit.route,
  purchaseOrderCopy.route,
  purchaseOrderAppend.route,
  purchaseOrderFromSource.route,
  purchaseOrderFromSource.draftRoute,
  purchaseOrderView.route,
];

/** Every routed page: the navigation table followed by the extra routes. */
export const routeList: readonly RouteEntry[] = [...navTable, ...extraRoutes];

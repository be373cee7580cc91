import { BadgeIndianRupee, Brain, Database, ShoppingCart, Users, Warehouse } from "lucide-react";
import type { RouteEntry } from "@/core/routes";
import * as aiBlacklist from "@/pages/ai/blacklist/route";
import * as aiConnect from "@/pages/ai/connect/route";
import * as aiControls from "@/pages/ai/controls/route";
import * as aiInbox from "@/pages/ai/route";
import * as aiUsage from "@/pages/ai/usage/route";
import * as dashboard from "@/pages/dashboard/route";
import * as customers from "@/pages/data-entry/customers/route";
import * as products from "@/pages/data-entry/products/route";
import * as suppliers from "@/pages/data-entry/suppliers/route";
import * as utilities from "@/pages/data-entry/utilities/route";
import * as enquiryAdd from "@/pages/enquiry/add/route";
import * as enquiryFollowUp from "@/pages/enquiry/follow-up/route";
import * as orderAcknowledgment from "@/pages/enquiry/order-acknowledgment/route";
import * as salesOrders from "@/pages/enquiry/orders/route";
import * as enquiryBank from "@/pages/enquiry/route";
import * as attendance from "@/pages/human-resources/attendance/route";
import * as expenses from "@/pages/human-resources/expences/route";
import * as hrSettings from "@/pages/human-resources/settings/route";
import * as assemblyCost from "@/pages/inventory/assembly-cost/route";
import * as sendDeliveryReceipts from "@/pages/inventory/delivery-recipt/send/route";
import * as deliveryReceipts from "@/pages/inventory/delivery-recipt/route";
import * as sendArrivalReceipts from "@/pages/inventory/in-stock/arrival-receipt-send/route";
import * as inStock from "@/pages/inventory/in-stock/route";
import * as deliveryNotes from "@/pages/inventory/stock/delivery-challan/route";
import * as pendingTransfer from "@/pages/inventory/stock/pending-transfer/route";
import * as stock from "@/pages/inventory/stock/route";
import * as sampleDeliveries from "@/pages/inventory/stock/sample-delivery/route";
import * as addToCart from "@/pages/procurement/add/route";
import * as rfqCart from "@/pages/procurement/cart/route";
import * as procurementEnquiries from "@/pages/procurement/enquiries/route";
import * as vendorFollowUp from "@/pages/procurement/follow-up/route";
import * as orderAddToCart from "@/pages/procurement/order-add/route";
import * as poFollowUp from "@/pages/procurement/po-follow-up/route";
import * as purchaseOrders from "@/pages/procurement/purchase-orders/route";
import * as settings from "@/pages/settings/route";
import { groupIcon, navGroup } from "./navGroup";

/** Every page the navigation may list, in navigation order; each page's route.ts says how it is listed. */
export const navTable: readonly RouteEntry[] = [
  dashboard.route,
  navGroup({ path: "/enquiry", title: "Sales", icon: groupIcon(BadgeIndianRupee) }, [
    enquiryAdd.route,
    enquiryBank.route,
    enquiryFollowUp.route,
    salesOrders.route,
    orderAcknowledgment.route,
  ]),
  navGroup({ path: "/procurement", title: "Procurement", icon: groupIcon(ShoppingCart) }, [
    addToCart.route,
    orderAddToCart.route,
    rfqCart.route,
    procurementEnquiries.route,
    purchaseOrders.route,
    vendorFollowUp.route,
    poFollowUp.route,
  ]),
  navGroup({ path: "inventory", title: "Inventory", icon: groupIcon(Warehouse) }, [
    stock.route,
    pendingTransfer.route,
    assemblyCost.route,
    sampleDeliveries.route,
    deliveryNotes.route,
    inStock.route,
    deliveryReceipts.route,
    sendDeliveryReceipts.route,
    sendArrivalReceipts.route,
  ]),
  navGroup({ path: "human-resources", title: "Human Resources", icon: groupIcon(Users) }, [attendance.route, expenses.route, hrSettings.route]),
  navGroup({ path: "/data-entry", title: "Data Entry", icon: groupIcon(Database) }, [
    products.route,
    customers.route,
    suppliers.route,
    utilities.route,
  ]),
  navGroup({ path: "/ai", title: "AI", icon: groupIcon(Brain) }, [
    aiInbox.route,
    aiConnect.route,
    aiUsage.route,
    aiControls.route,
    aiBlacklist.route,
  ]),
  settings.route,
];

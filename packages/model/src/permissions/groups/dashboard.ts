import { flag } from "../catalogueEntries";

const needsView = ["dashboard.view"];

export const dashboardPermissions = {
  view: flag(
    "Open Dashboard",
    "Unlocks the main dashboard page. Individual dashboard widgets (counts, totals) each have their own permission and only show when this is ON.",
  ),
  Pending: flag(
    "Pending Enquiries Widget",
    "Shows the count of enquiries still waiting for a quotation on the dashboard. Needs dashboard access.",
    needsView,
  ),
  Enquiry: flag("Total Enquiries Widget", "Shows the total number of enquiries received in the selected period. Needs dashboard access.", needsView),
  POValue: flag(
    "Order Value Widget",
    "Shows the value of customer orders received in the selected period. Reveals sales figures, so grant it to people who may see them. Needs dashboard access.",
    needsView,
  ),
  Customers: flag(
    "Customers & Products Dashboard Widgets",
    "Shows the customer and product cards and charts of the dashboard: top customers, top products and their trends. Needs dashboard access.",
    needsView,
  ),
  Inventory: flag(
    "Inventory & Suppliers Dashboard Widgets",
    "Shows the stock and supplier cards and charts of the dashboard, including stock value. Needs dashboard access.",
    needsView,
  ),
  HR: flag(
    "HR Dashboard Widgets",
    "Shows the attendance, leave and expense cards of the dashboard for the whole firm. Needs dashboard access.",
    needsView,
  ),
  salesReport: flag(
    "Sales Report (detailed)",
    "Opens the detailed sales report with enquiry, quotation and order figures by period and by person. Needs dashboard access.",
    needsView,
  ),
  customerReport: flag(
    "Customer Report (detailed)",
    "Opens the detailed customer report: business per customer, conversion and ageing. Needs dashboard access.",
    needsView,
  ),
  productReport: flag(
    "Product Report (detailed)",
    "Opens the detailed product report: quantities and values sold and quoted per product head and code. Needs dashboard access.",
    needsView,
  ),
  supplyChainReport: flag(
    "Supply Chain Report (detailed)",
    "Opens the detailed inventory and supply-chain report: stock movements, stock value and pending arrivals. Needs dashboard access.",
    needsView,
  ),
  procurementReport: flag(
    "Procurement Report (detailed)",
    "Opens the vendor scorecard with response rates, prices and delivery performance of suppliers. Needs dashboard access.",
    needsView,
  ),
  hrReport: flag(
    "HR Report (detailed)",
    "Opens the detailed staff report with attendance, leave and expenses of every user. Contains personal data; grant it to HR staff only. Needs dashboard access.",
    needsView,
  ),
} as const;

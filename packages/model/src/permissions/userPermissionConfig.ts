import { adminGroupPermissions } from "./groups/admin";
import { aiPermissions } from "./groups/ai";
import { attendencePermissions } from "./groups/attendence";
import { dashboardPermissions } from "./groups/dashboard";
import { databasePermissions } from "./groups/database";
import { deliveryPermissions } from "./groups/delivery";
import { enquiryPermissions } from "./groups/enquiry";
import { expensePermissions } from "./groups/expense";
import { firmPermissions } from "./groups/firm";
import { inventoryPermissions } from "./groups/inventory";
import { procurementPermissions } from "./groups/procurement";
import { salesPermissions } from "./groups/sales";
import type { PermissionCatalogue } from "./catalogueTypes";
import { validatePermissionCatalogue } from "./validateCatalogue";

/**
 * The permission catalogue: every group and key of a user's permission tree, in
 * the order the user editor lists them. Group and key names are shared with the
 * service and are written exactly as it knows them (`attendence`,
 * `sendReciptToCustomer`, ...).
 */
export const userPermissionConfig = {
  dashboard: dashboardPermissions,
  enquiry: enquiryPermissions,
  database: databasePermissions,
  inventory: inventoryPermissions,
  delivery: deliveryPermissions,
  procurement: procurementPermissions,
  sales: salesPermissions,
  attendence: attendencePermissions,
  expense: expensePermissions,
  firm: firmPermissions,
  ai: aiPermissions,
  admin: adminGroupPermissions,
} as const satisfies PermissionCatalogue;

validatePermissionCatalogue(userPermissionConfig);
deepFreeze(userPermissionConfig);

function deepFreeze(value: object): void {
  for (const child of Object.values(value)) {
    if (child !== null && typeof child === "object") deepFreeze(child);
  }
  Object.freeze(value);
}

export type UserPermissionConfig = typeof userPermissionConfig;
export type PermissionGroup = keyof UserPermissionConfig;

import { maySeeWarehouses } from "@vornhal/model/permissions/locationRights";
import { hasPermission, type PermissionTreeInput } from "@vornhal/model/permissions";

export type UtilityTabKey = "manufacturers" | "units" | "warehouses";
export type UtilityTab = { key: UtilityTabKey; label: string };

const masterDataAllowed = (tree: PermissionTreeInput | undefined) =>
  hasPermission(tree, "admin.isAdmin") || hasPermission(tree, "database.editProductHead");

const tabs: Array<UtilityTab & { allowed: (tree: PermissionTreeInput | undefined) => boolean }> = [
  { key: "manufacturers", label: "Manufacturers", allowed: masterDataAllowed },
  { key: "units", label: "Product Units", allowed: masterDataAllowed },
  { key: "warehouses", label: "Warehouses", allowed: maySeeWarehouses },
];

/** The tabs the user may see, in their order. */
export const allowedUtilityTabs = (tree: PermissionTreeInput | undefined): UtilityTab[] =>
  tabs.filter((tab) => tab.allowed(tree)).map(({ key, label }) => ({ key, label }));

/** The tab the address asks for when it is allowed, else the first allowed one. */
export const selectedUtilityTab = (allowed: UtilityTab[], asked: string | null): UtilityTabKey | undefined =>
  allowed.find((tab) => tab.key === asked)?.key ?? allowed[0]?.key;

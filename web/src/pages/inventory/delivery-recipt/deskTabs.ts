import type { PartialPermissionTree, PermissionPath } from "@vornhal/model/permissions";
import { adminOr } from "@/core/routes";

export type DeskTab = "pending" | "pending-approvals" | "approvals";

type TabMeta = { key: DeskTab; label: string; right: PermissionPath };

/** The desk's tabs in their order, each with the right that lists it (administrators see all). */
const tabs: readonly TabMeta[] = [
  { key: "pending", label: "Pending Deliveries", right: "delivery.seePendingDeliveries" },
  { key: "pending-approvals", label: "Pending Approvals", right: "delivery.approveDeliverStockRequest" },
  { key: "approvals", label: "Delivery History", right: "delivery.seeDeliveryHistory" },
];

/** The tabs the user may see, in order. */
export const permittedTabs = (permissions: PartialPermissionTree | undefined) => tabs.filter((tab) => adminOr(tab.right)(permissions ?? {}));

/** The tab asked for when it is permitted, else the first permitted one (none when nothing is). */
export function resolveTab(requested: string | null, permitted: readonly { key: DeskTab }[]): DeskTab | undefined {
  return permitted.find((tab) => tab.key === requested)?.key ?? permitted[0]?.key;
}

import type { ComponentType } from "react";
import { useSearchParams } from "react-router-dom";
import { usePageReady } from "@/core/routes";
import { Manufacturers, UnitManagementModal } from "@/features/masterRecords";
import { PageShell, PageTabs } from "@/shared/kit";
import { usePerm } from "@/shared/permissions";
import { GodownsTab } from "./GodownsTab";
import { allowedUtilityTabs, selectedUtilityTab, type UtilityTabKey } from "./utilityTabs";

const tabBodies: Record<UtilityTabKey, ComponentType> = {
  manufacturers: Manufacturers,
  units: UnitManagementModal,
  warehouses: GodownsTab,
};

/** Utilities: the shared reference data, one tab each, only the selected tab mounted. */
export default function UtilitiesPage() {
  const allowed = allowedUtilityTabs(usePerm());
  const [params, setParams] = useSearchParams();
  const selected = selectedUtilityTab(allowed, params.get("tab"));
  // The manufacturers and warehouses lists take the route's loader over with their own first
  // load; the units tab and the page without tabs have none, so the route's goes now.
  usePageReady(selected === undefined || selected === "units");

  if (!selected) {
    return (
      <PageShell title="Utilities">
        <p className="text-muted">You don&apos;t have access to any utilities.</p>
      </PageShell>
    );
  }
  const select = (key: string) =>
    setParams(
      (previous) => {
        const next = new URLSearchParams(previous);
        next.set("tab", key);
        return next;
      },
      { replace: true },
    );
  const Body = tabBodies[selected];
  return (
    <PageShell
      title="Utilities"
      subtitle="Manage shared reference data — manufacturers, product units, and warehouses."
      tabs={<PageTabs tabs={allowed} active={selected} onChange={select} />}
    >
      <Body key={selected} />
    </PageShell>
  );
}

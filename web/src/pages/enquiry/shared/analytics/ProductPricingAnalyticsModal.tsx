import { motion } from "framer-motion";
import { useCallback, useEffect, useState, type ReactNode } from "react";
import { mergeClassNames } from "@/core/theme";
import { CloseFooter } from "@/shared/kit";
import type { LineAnalyticsActions } from "../form/lineModalRegistry";
import { useAnalyticsActions, type AnalyticsActionSets } from "./analyticsActions";
import type { AnalyticsQuery } from "./analyticsRequests";
import { AssemblyCostPanel } from "./AssemblyCostPanel";
import { CostTables } from "./CostTables";
import { HeadCodesPanel } from "./HeadCodesPanel";
import { PanelState } from "./PanelState";
import { QuoteTables } from "./QuoteTables";
import { LostCustomerPanel, LostOthersPanel, WonCustomerPanel, WonOthersPanel } from "./SalesPanels";
import { TrendsPanel } from "./TrendsPanel";
import { AnalyticsCacheContext, useProductAnalytics, type AnalyticsCache } from "./useProductAnalytics";
import { formatNumber } from "@/shared/format";

export type ProductPricingAnalyticsModalProps = {
  customerId: string;
  contactPersonId: string | null;
  productHeadId: string;
  productCodeId: string;
  productHeadName: string;
  productCodeName: string;
  customerName: string;
  actions: LineAnalyticsActions;
  close: () => void;
};

const TITLE = "Product Pricing Analytics";

type TabId =
  | "cost"
  | "related-codes"
  | "assembly-cost"
  | "price-received"
  | "related-inquiries"
  | "won-customer"
  | "won-others"
  | "lost-customer"
  | "lost-others"
  | "trends";
const tabs: Array<[TabId, string]> = [
  ["cost", "Cost"],
  ["related-codes", "Rel Cost"],
  ["assembly-cost", "Assm Cost"],
  ["price-received", "Price Rec"],
  ["related-inquiries", "Rel Enq"],
  ["won-customer", "Won (This)"],
  ["won-others", "Won (Others)"],
  ["lost-customer", "Lost (This)"],
  ["lost-others", "Lost (Others)"],
  ["trends", "Trends"],
];

function MissingContext({ close }: { close: () => void }) {
  return (
    <div className="flex flex-col gap-4 p-6">
      <h2 className="text-lg font-semibold">{TITLE}</h2>
      <p role="alert" className="text-warning">
        Set the customer and product code on this row first — analytics need both to compare history.
      </p>
      <CloseFooter onClose={close} />
    </div>
  );
}

function CostPanel({ query, act, onAssembly }: { query: AnalyticsQuery; act: AnalyticsActionSets; onAssembly: (has: boolean) => void }) {
  const state = useProductAnalytics("cost", query);
  const hasAssembly = state.data?.hasAssemblyCost === true;
  useEffect(() => {
    onAssembly(hasAssembly);
  }, [hasAssembly, onAssembly]);
  return (
    <PanelState state={state}>
      {(data) => (
        <div className="flex flex-col gap-3">
          <p className="text-sm">
            Current in stock: <span className="font-semibold">{formatNumber(data.currentStock)}</span>
          </p>
          <CostTables figures={data} act={act} />
        </div>
      )}
    </PanelState>
  );
}

function PriceReceivedPanel({ query, act }: { query: AnalyticsQuery; act: AnalyticsActionSets }) {
  const state = useProductAnalytics("price-received", query);
  return (
    <PanelState state={state}>
      {(data) => (
        <div className="flex flex-col gap-3">
          <QuoteTables figures={data} act={act} />
        </div>
      )}
    </PanelState>
  );
}

function AnalyticsTabs({ query, props }: { query: AnalyticsQuery; props: ProductPricingAnalyticsModalProps }) {
  const [tab, setTab] = useState<TabId>("cost");
  const [hasAssembly, setHasAssembly] = useState(false);
  const act = useAnalyticsActions(props.actions, props.close);
  // The assembly tab appears once the cost reply reported a bill of materials, and stays.
  const onAssembly = useCallback((has: boolean) => {
    if (has) setHasAssembly(true);
  }, []);
  const panels: Record<TabId, () => ReactNode> = {
    cost: () => <CostPanel query={query} act={act} onAssembly={onAssembly} />,
    "related-codes": () => <HeadCodesPanel kind="head-codes-purchase" headId={query.productHeadId} act={act} />,
    "assembly-cost": () => <AssemblyCostPanel productCodeId={props.productCodeId} />,
    "price-received": () => <PriceReceivedPanel query={query} act={act} />,
    "related-inquiries": () => <HeadCodesPanel kind="head-codes-quotation" headId={query.productHeadId} act={act} />,
    "won-customer": () => <WonCustomerPanel query={query} act={act} />,
    "won-others": () => <WonOthersPanel query={query} act={act} />,
    "lost-customer": () => <LostCustomerPanel query={query} act={act} />,
    "lost-others": () => <LostOthersPanel query={query} act={act} />,
    trends: () => <TrendsPanel query={query} />,
  };
  const shown = tabs.filter(([id]) => id !== "assembly-cost" || hasAssembly);
  return (
    <>
      <div role="tablist" className="flex flex-wrap gap-1 border-b border-border">
        {shown.map(([id, label]) => (
          <button
            key={id}
            type="button"
            role="tab"
            aria-selected={tab === id}
            className={mergeClassNames(
              "rounded-t-lg px-3 py-1.5 text-sm",
              tab === id ? "bg-default font-semibold" : "text-muted hover:bg-default/50",
            )}
            onClick={() => setTab(id)}
          >
            {label}
          </button>
        ))}
      </div>
      <motion.div
        key={tab}
        role="tabpanel"
        initial={{ opacity: 0, x: 20 }}
        animate={{ opacity: 1, x: 0 }}
        transition={{ duration: 0.5 }}
        className="min-h-0 flex-1 overflow-y-auto"
      >
        {panels[tab]()}
      </motion.div>
    </>
  );
}

/** A line's pricing history in ten tabs; chosen rates, descriptions and PO files go back to the line. */
export function ProductPricingAnalyticsModal(props: ProductPricingAnalyticsModalProps) {
  const [cache] = useState<AnalyticsCache>(() => new Map());
  const { customerId, contactPersonId, productHeadId, productCodeId } = props;
  if (!customerId || !productHeadId || !productCodeId) return <MissingContext close={props.close} />;
  const query: AnalyticsQuery = { customerId, contactPersonId: contactPersonId || null, productHeadId, productCodeId };
  const subtitle = [props.productHeadName, props.productCodeName, props.customerName ? `for ${props.customerName}` : ""].filter(Boolean).join(" · ");
  return (
    <AnalyticsCacheContext.Provider value={cache}>
      <div className="flex h-[70vh] flex-col gap-3 p-4">
        <header>
          <h2 className="text-lg font-semibold">{TITLE}</h2>
          {subtitle ? <p className="text-sm text-muted">{subtitle}</p> : null}
        </header>
        <AnalyticsTabs query={query} props={props} />
      </div>
    </AnalyticsCacheContext.Provider>
  );
}

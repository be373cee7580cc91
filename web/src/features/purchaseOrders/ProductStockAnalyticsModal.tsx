import { motion } from "framer-motion";
import { useState, type ReactNode } from "react";
import { CloseFooter, PageTabs } from "@/shared/kit";
import { AnalyticsError, AnalyticsSkeleton, type OpenPoFile } from "@/features/sales";
import { MovementChartsPanel } from "./MovementChartsPanel";
import { MovementsPanel } from "./MovementsPanel";
import { useStockAnalyticsActions } from "./stockAnalyticsActions";
import type { MovementFigures, PurchaseFigures, SalesFigures, StockAnalyticsTab, StockFigures } from "./stockAnalyticsTypes";
import { StockPanel } from "./StockPanel";
import { TradePanel } from "./TradePanel";
import { purchasePanel, salesPanel } from "./tradePanelSetups";
import { useStockAnalyticsTab } from "./useStockAnalyticsTab";

export type ProductStockAnalyticsModalProps = {
  productCodeId?: string | null;
  productCodeName?: string;
  productHeadId?: string | null;
  productHeadName?: string;
  onClose: () => void;
  /** Shows a PO document of an order opened from the sales tables. */
  openFile: OpenPoFile;
};

const TITLE = "Product Stock Analytics";

type ScreenTab = "stock" | "sales" | "purchase" | "movements" | "analytics";
const tabs: Array<{ key: ScreenTab; label: string }> = [
  { key: "stock", label: "Stock" },
  { key: "sales", label: "Sales" },
  { key: "purchase", label: "Purchase" },
  { key: "movements", label: "Movements" },
  { key: "analytics", label: "Analytics" },
];

/** The service tab each screen tab reads: the two movement views share one reply. */
const serviceTabOf = (tab: ScreenTab): StockAnalyticsTab => (tab === "movements" || tab === "analytics" ? "movement" : tab);

/** Placeholder tables while a tab loads: how many, with how many rows and columns. */
const skeletons: Record<ScreenTab, { tables: number; rows?: number; columns?: number }> = {
  stock: { tables: 1, rows: 5, columns: 6 },
  sales: { tables: 4 },
  purchase: { tables: 3 },
  movements: { tables: 1, rows: 12, columns: 6 },
  analytics: { tables: 1, rows: 8, columns: 5 },
};

function Header({ subtitle }: { subtitle: string }) {
  return (
    <header>
      <h2 className="text-lg font-semibold">{TITLE}</h2>
      {subtitle ? <p className="text-sm text-muted">{subtitle}</p> : null}
    </header>
  );
}

type TabState = { data?: unknown; error?: string; retry: () => void };

function TabContent({ props, tab, state }: { props: ProductStockAnalyticsModalProps; tab: ScreenTab; state: TabState }) {
  const actions = useStockAnalyticsActions(props.openFile);
  if (state.error) return <AnalyticsError message={state.error} onRetry={state.retry} />;
  if (state.data === undefined) return <AnalyticsSkeleton {...skeletons[tab]} />;
  const panels: Record<ScreenTab, () => ReactNode> = {
    stock: () => <StockPanel figures={state.data as StockFigures} codeName={props.productCodeName ?? ""} headName={props.productHeadName ?? ""} />,
    sales: () => <TradePanel {...salesPanel(state.data as SalesFigures, actions.viewSale)} />,
    purchase: () => <TradePanel {...purchasePanel(state.data as PurchaseFigures, actions.viewPurchase)} />,
    movements: () => <MovementsPanel figures={state.data as MovementFigures} />,
    analytics: () => <MovementChartsPanel figures={state.data as MovementFigures} />,
  };
  return <>{panels[tab]()}</>;
}

/** The tabs over one code; the figures (and their cache) belong here, so they outlive each tab's panel. */
function AnalyticsTabs({ props, productCodeId }: { props: ProductStockAnalyticsModalProps; productCodeId: string }) {
  const [tab, setTab] = useState<ScreenTab>("stock");
  const state = useStockAnalyticsTab<unknown>(productCodeId, serviceTabOf(tab));
  return (
    <>
      <PageTabs tabs={tabs} active={tab} onChange={(key) => setTab(key as ScreenTab)} />
      <motion.div
        key={tab}
        role="tabpanel"
        initial={{ opacity: 0, x: 20 }}
        animate={{ opacity: 1, x: 0 }}
        transition={{ duration: 0.5 }}
        className="min-h-0 flex-1 overflow-y-auto"
      >
        <TabContent props={props} tab={tab} state={state} />
      </motion.div>
    </>
  );
}

/** A product code's stock, sales, purchases and monthly movements, for a buyer writing a purchase-order line. */
export function ProductStockAnalyticsModal(props: ProductStockAnalyticsModalProps) {
  const subtitle = [props.productHeadName, props.productCodeName].filter(Boolean).join(" · ");
  if (!props.productCodeId) {
    return (
      <div className="flex flex-col gap-4 p-6">
        <Header subtitle={subtitle} />
        <p role="alert" className="text-warning">
          Select a product code first — analytics need a code to query.
        </p>
        <CloseFooter onClose={props.onClose} />
      </div>
    );
  }
  return (
    <div className="flex h-[80vh] flex-col gap-3 p-4">
      <Header subtitle={subtitle} />
      <AnalyticsTabs props={props} productCodeId={props.productCodeId} />
      <CloseFooter onClose={props.onClose} />
    </div>
  );
}

import { useNavigate } from "react-router-dom";
import { useModal } from "@/core/modals";
import { OrderViewModal, type AnalyticsRowAction, type OpenPoFile } from "@/features/sales";
import type { PurchaseRow, SaleRow } from "./stockAnalyticsTypes";

/** The row actions of the sales and purchase tables: the order's quick view, or the enquiry or purchase order without its menu. */
export function useStockAnalyticsActions(openFile: OpenPoFile) {
  const navigate = useNavigate();
  const { showModal } = useModal();
  const viewSale: AnalyticsRowAction<SaleRow> = {
    label: "View",
    onPress: (row) => {
      if (row._source === "order") {
        void showModal((resolve) => <OrderViewModal orderId={row._sourceId} close={() => resolve()} openFile={openFile} />, {
          size: "2xl",
          closeOnBackdropClick: true,
        });
      } else navigate(`/enquiry/view/${encodeURIComponent(row._sourceId)}?show-dropdown=false`);
    },
  };
  const viewPurchase: AnalyticsRowAction<PurchaseRow> = {
    label: "View PO",
    onPress: (row) => navigate(`/procurement/purchase-orders/view/${encodeURIComponent(row._sourceId)}?show-dropdown=false`),
  };
  return { viewSale, viewPurchase };
}

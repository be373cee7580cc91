import type { ModalResolve } from "@/core/modals";
import { onDemand } from "@/features/sales/onDemandModal";
import type { OpenPoFile } from "@/features/sales/poDocuments";
import { registerSourcingModal, type SourcingModalProps } from "@/features/sales/sourcingModalRegistry";

type RegisteredProps = SourcingModalProps["ProductStockAnalyticsModal"] & { res: ModalResolve };

/**
 * Lets a purchase-order line open a code's stock analytics by name, its code loaded when it first
 * opens; PO documents of the orders it shows open through `openFile`.
 */
export const registerProductStockAnalyticsModal = (openFile: OpenPoFile) =>
  registerSourcingModal(
    "ProductStockAnalyticsModal",
    onDemand<RegisteredProps>(async () => {
      const { ProductStockAnalyticsModal } = await import("./ProductStockAnalyticsModal");
      return function RegisteredStockAnalytics({ res, ...props }: RegisteredProps) {
        return <ProductStockAnalyticsModal {...props} onClose={() => res()} openFile={openFile} />;
      };
    }),
  );

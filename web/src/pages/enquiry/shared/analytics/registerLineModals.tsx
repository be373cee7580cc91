import { showModalImperative } from "@/core/modals";
import { fetchCustomerOption } from "@/shared/pickers";
import {
  registerLineAnalyticsModal,
  registerLineSupplierComparisonModal,
  type LineAnalyticsContext,
  type LineSupplierComparisonContext,
} from "../form/lineModalRegistry";

async function openAnalytics(context: LineAnalyticsContext) {
  // The modal (and its chart library) loads only when first opened.
  const [{ ProductPricingAnalyticsModal }, customer] = await Promise.all([
    import("./ProductPricingAnalyticsModal"),
    context.customerId ? fetchCustomerOption(context.customerId).catch(() => undefined) : Promise.resolve(undefined),
  ]);
  await showModalImperative(
    (resolve) => (
      <ProductPricingAnalyticsModal
        {...context}
        contactPersonId={context.contactPersonId || null}
        customerName={customer?.label ?? ""}
        close={() => resolve()}
      />
    ),
    { size: "2xl" },
  );
}

async function openSupplierComparison(context: LineSupplierComparisonContext) {
  const { LineSupplierComparisonModal } = await import("./LineSupplierComparisonModal");
  await showModalImperative(
    (resolve) => (
      <LineSupplierComparisonModal
        sourceEnquiryId={context.enquiryId}
        sourceEnquiryProductOid={context.productOid}
        idOfProductCode={context.productCodeId ?? ""}
        applyRate={context.applyRate}
        close={() => resolve()}
      />
    ),
    { size: "2xl", closeOnBackdropClick: true },
  );
}

/** Puts the pricing analytics and the supplier comparison where the enquiry form's line cards look for them. */
export function registerLineModals(): void {
  registerLineAnalyticsModal((context) => void openAnalytics(context));
  registerLineSupplierComparisonModal((context) => void openSupplierComparison(context));
}

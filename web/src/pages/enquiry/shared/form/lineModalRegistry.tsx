import { showModalImperative, type ModalResolve } from "@/core/modals";
import { Button } from "@/shared/kit";
import type { OrderReference } from "./poReference";

/** The callbacks a line's pricing analytics may use to change the line. */
export type LineAnalyticsActions = {
  applyRate: (rate: number) => void;
  applyRateAndDescription: (rate: number, description: string) => void;
  applyRatePlus20: (rate: number) => void;
  applyOrderReference: (rate: number, reference: OrderReference) => void;
  attachPoFiles: (fileIds: string[]) => void;
  openRecord: (kind: "enquiry" | "order", id: string) => void;
};

export type LineAnalyticsContext = {
  customerId: string;
  contactPersonId: string;
  productHeadId: string;
  productCodeId: string;
  productHeadName: string;
  productCodeName: string;
  actions: LineAnalyticsActions;
};

export type LineSupplierComparisonContext = { enquiryId: string; productOid: string; productCodeId?: string; applyRate: (rate: number) => void };

/** Opens a modal for a line; a later part of the sales pages registers the real ones. */
type LineModalOpener<T> = (context: T) => void;

const openers: {
  analytics?: LineModalOpener<LineAnalyticsContext>;
  supplierComparison?: LineModalOpener<LineSupplierComparisonContext>;
  enquiryQuickView?: LineModalOpener<string>;
} = {};

export const registerLineAnalyticsModal = (opener: LineModalOpener<LineAnalyticsContext>) => void (openers.analytics = opener);
export const registerLineSupplierComparisonModal = (opener: LineModalOpener<LineSupplierComparisonContext>) =>
  void (openers.supplierComparison = opener);

export const registerEnquiryQuickView = (opener: LineModalOpener<string>) => void (openers.enquiryQuickView = opener);

export const NOT_YET_AVAILABLE = "This view is not available yet.";

function NotYetAvailable({ resolve }: { resolve: ModalResolve }) {
  return (
    <div className="flex flex-col items-center gap-4 p-6 text-center">
      <p>{NOT_YET_AVAILABLE}</p>
      <Button onPress={() => resolve()}>OK</Button>
    </div>
  );
}

const showPlaceholder = () => void showModalImperative((resolve) => <NotYetAvailable resolve={resolve} />, { size: "sm" });

export function openLineAnalytics(context: LineAnalyticsContext): void {
  if (openers.analytics) openers.analytics(context);
  else showPlaceholder();
}

export function openLineSupplierComparison(context: LineSupplierComparisonContext): void {
  if (openers.supplierComparison) openers.supplierComparison(context);
  else showPlaceholder();
}

export function openEnquiryQuickView(id: string): void {
  if (openers.enquiryQuickView) openers.enquiryQuickView(id);
  else showPlaceholder();
}

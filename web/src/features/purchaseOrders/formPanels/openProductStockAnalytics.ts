import { openSourcingModal } from "@/features/sales/sourcingModalRegistry";

export type StockAnalyticsSubject = { productCodeId: string; productCodeName: string; productHeadId: string; productHeadName: string };

/** The product stock analytics of a line's code, opened by its registered name. */
export const openProductStockAnalytics = (subject: StockAnalyticsSubject) =>
  openSourcingModal("ProductStockAnalyticsModal", subject, { size: "2xl" });

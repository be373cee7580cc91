import { apiClient, callService } from "@/core/service";

export const NOTES_PAGE_SIZE = 10;

/** A delivery note as the desk's sections list it. */
export type DeliveryNoteRow = {
  _id: string;
  challanNumber?: string;
  customerName?: string;
  contactPersonName?: string;
  productNames?: string[];
  totalQuantity?: number;
  challanDate?: number | string | null;
  status?: string;
};

/** One page of delivery notes in the given statuses. */
export const fetchDeliveryNotes = (statuses: readonly string[], page: number) =>
  callService<{ docs?: DeliveryNoteRow[]; total?: number }>(
    apiClient.post("/api/v1/inventory/delivery-challan/list", { statuses, page, limit: NOTES_PAGE_SIZE }),
  );

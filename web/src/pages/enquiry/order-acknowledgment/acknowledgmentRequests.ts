import { acknowledgmentEnqueueRequest, acknowledgmentIgnoreRequest, type AcknowledgmentRow } from "@vornhal/model/requests";
import { sendRequest } from "@/core/service";

/** One order awaiting its acknowledgment, as `orders/acknowledgment/list` lists it. */
export type { AcknowledgmentRow };

export const enqueueAcknowledgment = (orderId: string, emailAccountId: string) =>
  sendRequest(acknowledgmentEnqueueRequest, { orderId, emailAccountId }, { fallback: "Failed to send acknowledgment" });

export const ignoreAcknowledgment = (orderId: string) => sendRequest(acknowledgmentIgnoreRequest, { orderId }, { fallback: "Failed to ignore" });

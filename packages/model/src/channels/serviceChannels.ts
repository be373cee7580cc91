import { z } from "zod";
import { time } from "../common";
import { requestLogEntrySchema } from "../firm";
import { defineKeyedChannel, definePlainChannel } from "./defineChannel";

const deviceClass = z.enum(["pc", "mobile"]);
export type DeviceClass = z.infer<typeof deviceClass>;

export const userEventChannel = definePlainChannel(
  "user-event",
  z.looseObject({
    event: z.enum(["join", "leave", "logout"]),
    data: z.looseObject({
      firmId: z.string(),
      userId: z.string(),
      sessionToken: z.string().optional(),
      sessionID: z.string().optional(),
      authToken: z.string().optional(),
      deviceClass: deviceClass.optional(),
    }),
  }),
);

export const requestLogsChannel = definePlainChannel("request-logs", requestLogEntrySchema.loose());

const dispatchJob = z.looseObject({ jobId: z.string(), firmId: z.string() });

/** A mail queue job to dispatch, one channel per queue. */
export const quotationQueueDispatchChannel = definePlainChannel("quotation-queue-dispatch", dispatchJob);
export const purchaseOrderQueueDispatchChannel = definePlainChannel("purchase-order-queue-dispatch", dispatchJob);
export const vendorDispatchQueueChannel = definePlainChannel("vendor-dispatch-queue", dispatchJob);
export const deliveryReceiptDispatchChannel = definePlainChannel("delivery-receipt-dispatch", dispatchJob);
export const arrivalReceiptDispatchChannel = definePlainChannel("arrival-receipt-dispatch", dispatchJob);
export const orderAcknowledgmentDispatchChannel = definePlainChannel("order-acknowledgment-dispatch", dispatchJob);

export interface FirmKey extends Record<string, string> {
  firmId: string;
}

function firmKeyed(name: string) {
  return ({ firmId }: FirmKey) => `${name}:${firmId}`;
}

export const enquiryFollowupSentChannel = defineKeyedChannel(
  "enquiry-followup-sent",
  z.looseObject({ jobId: z.string(), enquiryId: z.string(), sentAt: time }),
  firmKeyed("enquiry-followup-sent"),
);

export const poFollowupSentChannel = defineKeyedChannel(
  "po-followup-sent",
  z.looseObject({ jobId: z.string(), purchaseOrderId: z.string(), sentAt: time }),
  firmKeyed("po-followup-sent"),
);

export const vendorFollowupSentChannel = defineKeyedChannel(
  "vendor-followup-sent",
  z.looseObject({ jobId: z.string(), vendorInvitationId: z.string(), sentAt: time }),
  firmKeyed("vendor-followup-sent"),
);

export const firmRestoreActiveChannel = definePlainChannel(
  "firm-restore-active",
  z.looseObject({ firmId: z.string(), state: z.enum(["started", "ended"]) }),
);

export const notifEventChannel = definePlainChannel("notif:event", z.unknown());

export interface NotifPushKey extends Record<string, string> {
  firmId: string;
  userId: string;
  deviceClass: DeviceClass;
}

export const notifPushChannel = defineKeyedChannel(
  "notif:push",
  z.unknown(),
  ({ firmId, userId, deviceClass }: NotifPushKey) => `notif:push:${firmId}:${userId}:${deviceClass}`,
);

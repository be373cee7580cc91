import { followUpListRequest } from "@vornhal/model/requests";
import type { EnquiryRowLine } from "@/features/sales";

export type FollowUpLine = EnquiryRowLine;

/** An enquiry awaiting its customer's purchase order, as the follow-up list gives it. */
export type FollowUpRow = {
  _id: string;
  idOfCustomer?: string;
  nameOfCustomer?: string;
  idOfContactPerson?: string;
  nameOfContactPerson?: string;
  products?: FollowUpLine[];
  enquiryNo?: string;
  dateOfEnquiry?: number;
  quotationNo?: { base?: number; revision?: number } | null;
  revisionLabel?: string;
  offerlogs?: Array<{ offerSendDate?: number }>;
  followupSendDates?: number[];
};

export type { QueueFile, QueueItem, QueueUser } from "@/features/followUp";

export const followUpListSource = { request: followUpListRequest, failureMessage: "Failed to load follow-up list." };

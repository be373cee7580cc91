import { MailHistoryModal } from "@/features/followUp";
import { customerHistory } from "./customerFollowUpSetup";

/** Every follow-up of one enquiry: sent, queued or failed. */
export function FollowUpHistoryModal({ enquiryId, onClose }: { enquiryId: string; onClose: () => void }) {
  return <MailHistoryModal source={customerHistory(enquiryId)} onClose={onClose} />;
}

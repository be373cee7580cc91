import { enquiryEditLogRequest } from "@vornhal/model/requests";
import type { ModalResolve } from "@/core/modals";
import { EditHistory, type EditHistoryKind } from "@/shared/editHistory/EditHistory";
import { editLogRequests } from "@/shared/editHistory/editLogRequests";
import { diffEnquiryRevision, ENQUIRY_DATE_ROWS, type EnquirySnapshot } from "./enquiryEditDiff";

export type EnquiryEditHistoryProps = { id: string; res: ModalResolve };

const enquiryHistory: EditHistoryKind<EnquirySnapshot> = {
  requests: editLogRequests<EnquirySnapshot>(enquiryEditLogRequest),
  diffOf: diffEnquiryRevision,
  layout: { title: "Enquiry Details", dateRows: ENQUIRY_DATE_ROWS },
  emptyText: "No edit history for this enquiry.",
};

/** The edit logs of one enquiry as revision tabs, the chosen one compared before and after. */
export function EnquiryEditHistory({ id, res }: EnquiryEditHistoryProps) {
  return <EditHistory recordId={id} kind={enquiryHistory} onClose={() => res(undefined)} />;
}

import type { SendHistoryModalProps } from "@/shared/sourcing/SendHistoryModal";
import { onDemand } from "@/shared/sales/onDemandModal";
import { registerSourcingModal } from "@/shared/sales/sourcingModalRegistry";

/** Puts the send history, with the quotation queue's files opening in the file viewer, where the enquiry and order pages open it. */
export function registerSendHistoryModal(): void {
  registerSourcingModal(
    "SendHistoryModal",
    onDemand(async () => {
      const [{ SendHistoryModal }, { quotationQueueFiles }] = await Promise.all([import("@/shared/sourcing/SendHistoryModal"), import("./queueFiles")]);
      return function SendHistoryWithFiles(props: Omit<SendHistoryModalProps, "fileCalls">) {
        return <SendHistoryModal {...props} fileCalls={quotationQueueFiles} />;
      };
    }),
  );
}

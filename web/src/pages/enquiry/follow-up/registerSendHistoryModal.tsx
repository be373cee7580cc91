import type { SendHistoryModalProps } from "@/features/sourcing/SendHistoryModal";
import { onDemand } from "@/features/sales/onDemandModal";
import { registerSourcingModal } from "@/features/sales/sourcingModalRegistry";

/** Puts the send history, with the quotation queue's files opening in the file viewer, where the enquiry and order pages open it. */
export function registerSendHistoryModal(): void {
  registerSourcingModal(
    "SendHistoryModal",
    onDemand(async () => {
      const [{ SendHistoryModal }, { quotationQueueFiles }] = await Promise.all([
        import("@/features/sourcing/SendHistoryModal"),
        import("./queueFiles"),
      ]);
      return function SendHistoryWithFiles(props: Omit<SendHistoryModalProps, "fileCalls">) {
        return <SendHistoryModal {...props} fileCalls={quotationQueueFiles} />;
      };
    }),
  );
}

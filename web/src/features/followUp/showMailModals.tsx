import { showModalImperative } from "@/core/modals";
import { LatestMailModal, type LatestMailSource } from "./LatestMailModal";
import { MailHistoryModal, type MailHistorySource } from "./MailHistoryModal";

/** Opens a record's follow-up history (size xl). */
export const showMailHistory = (source: MailHistorySource) =>
  void showModalImperative((resolve) => <MailHistoryModal source={source} onClose={() => resolve()} />, { size: "xl" });

/** Opens a record's first or last delivered mail (size xl). */
export const showLatestMail = (source: LatestMailSource) =>
  void showModalImperative((resolve) => <LatestMailModal source={source} onClose={() => resolve()} />, { size: "xl" });

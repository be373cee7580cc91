export {
  FIRM_DEFAULT_NOTICE,
  LIST_FULL,
  isInList,
  toggleRecipient,
  type PerSendRecipients,
  type RecipientEntry,
  type ToggleResult,
} from "./recipientLists";
export { ManageRecipientsDialog, RecipientChips, type ContactSource, type ManageRecipientsDialogProps } from "./ManageRecipientsDialog";
export type { ContactRow, ContactSearch } from "./useContactSearch";

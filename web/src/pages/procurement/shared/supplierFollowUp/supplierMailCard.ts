import type { MailQueueCardProps, MailQueueFiles } from "@/features/followUp";

/** The follow-up history's cards: names fall back to the user name, files only when there are any, the error last. */
export const supplierHistoryCard = (files: MailQueueFiles): Omit<MailQueueCardProps, "item"> => ({
  usernameFallback: true,
  errorLast: true,
  files: { ...files, onlyWhenAny: true },
});

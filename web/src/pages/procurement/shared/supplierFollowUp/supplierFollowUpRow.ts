/** What every supplier follow-up row holds: the supplier, its contact, the lines and the mails so far. */
export type SupplierFollowUpRow = {
  _id: string;
  nameOfSupplier?: string;
  nameOfContactPerson?: string;
  products?: Array<{ _id?: string; nameOfProductCode?: string; quantity?: number }>;
  lastEmailSentAt?: number | null;
  followupSendDates?: number[];
};

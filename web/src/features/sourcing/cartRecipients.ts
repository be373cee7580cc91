/** One ticked contact person of a supplier: one invitation, one mail. */
export type CartRecipient = { supplierId: string; supplierName: string; contactPersonId: string; contactPersonName: string };

/** The ticked recipients of a cart line, keyed "<supplierId>:<contactPersonId>". */
export type RecipientMap = Readonly<Record<string, CartRecipient>>;

export const recipientKey = (supplierId: string, contactPersonId: string) => `${supplierId}:${contactPersonId}`;

/** The suppliers with at least one ticked contact. */
export const tickedSuppliers = (recipients: RecipientMap): Set<string> => new Set(Object.values(recipients).map((recipient) => recipient.supplierId));

export const withoutSupplier = (recipients: RecipientMap, supplierId: string): RecipientMap =>
  Object.fromEntries(Object.entries(recipients).filter(([, recipient]) => recipient.supplierId !== supplierId));

export const withRecipients = (recipients: RecipientMap, added: readonly CartRecipient[]): RecipientMap => ({
  ...recipients,
  ...Object.fromEntries(added.map((recipient) => [recipientKey(recipient.supplierId, recipient.contactPersonId), recipient])),
});

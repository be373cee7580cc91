/** The open RFQ cart as `procurement/cart/view` answers it. */
export type CartLine = { lineItemId: string; productCodeName: string; quantity: number; unitName: string; makes: Array<{ name: string }>; description: string };
/** One vendor invitation of the cart with the lines it asks for. */
export type CartSupplier = {
  invitationId: string;
  supplierId: string;
  supplierName: string;
  contactPersonName: string | null;
  contactPersonEmail: string | null;
  lines: CartLine[];
};
export type CartView = { eventId: string; closingDate: number | null; defaultRfqClosingDays: number; lineItemCount: number; suppliers: CartSupplier[] };

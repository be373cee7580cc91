export type AddressForm = { plotNo: string; street: string; city: string; state: string; country: string; postalCode: string };

const text = (value: unknown) => (typeof value === "string" ? value : "");

/** An address as the forms hold it: every part a text, the country "India" unless one is stored. */
export function addressForm(stored?: unknown): AddressForm {
  const address = stored !== null && typeof stored === "object" ? (stored as Record<string, unknown>) : {};
  return {
    plotNo: text(address.plotNo),
    street: text(address.street),
    city: text(address.city),
    state: text(address.state),
    country: text(address.country) || "India",
    postalCode: text(address.postalCode),
  };
}

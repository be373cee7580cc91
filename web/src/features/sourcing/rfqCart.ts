import type { CartLine, CartSupplier, CartView } from "@vornhal/model/requests";

/** The open RFQ cart as `procurement/cart/view` answers it. */
export type { CartLine, CartSupplier, CartView };

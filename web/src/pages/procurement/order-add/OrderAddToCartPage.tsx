import { useParams } from "react-router-dom";
import { CartEntryShell, SourceCartEntry } from "../shared/cart-entry";

/** Add Order to Cart: the lines of a sales order, one by one. */
export default function OrderAddToCartPage() {
  const { orderId = "" } = useParams();
  return (
    <CartEntryShell title="Add Order to Cart">
      <SourceCartEntry key={orderId} kind="order" id={orderId} />
    </CartEntryShell>
  );
}

import { CartLineForm } from "./CartLineForm";
import { useAddLine } from "./useAddLine";
import { useCartLine } from "./useCartLine";

/** One free line at a time into the cart. */
export function FreeCartEntry() {
  const line = useCartLine("free");
  const { busy, add } = useAddLine(line);
  return <CartLineForm line={line} addLabel="Add" busy={busy} onAdd={add} />;
}

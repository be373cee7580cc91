import { useSearchParams } from "react-router-dom";
import { CartEntryShell, FreeCartEntry, SourceCartEntry } from "../shared/cart-entry";

/** Add to Cart: a free line, or the lines of the enquiry named by `?fromEnquiry=`. */
export default function AddToCartPage() {
  const [params] = useSearchParams();
  const enquiryId = params.get("fromEnquiry");
  return (
    <CartEntryShell title="Add to Cart">
      {enquiryId ? <SourceCartEntry key={enquiryId} kind="enquiry" id={enquiryId} /> : <FreeCartEntry />}
    </CartEntryShell>
  );
}

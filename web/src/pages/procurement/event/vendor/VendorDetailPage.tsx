import { PagePlaceholder } from "@/core/routes";

/** Vendor: the route is in place; the page itself is still to be built. */
export default function VendorDetailPage() {
  return <PagePlaceholder title="Vendor" />;
}

import { PagePlaceholder } from "@/core/routes";

/** The supplier portal's shell: the entry is in place; the portal itself is still to be built. */
export default function SupplierPortalShell() {
  return (
    <div className="min-h-screen bg-neutral-50 dark:bg-neutral-950">
      <PagePlaceholder title="Supplier Portal" />
    </div>
  );
}

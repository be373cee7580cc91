import { PagePlaceholder } from "@/core/routes";

/** The firm-backup restore link lands here; the restore page itself is still to be built. */
export default function RestorePagePlaceholder() {
  return (
    <div className="min-h-screen bg-neutral-50 dark:bg-neutral-950">
      <PagePlaceholder title="Restore Firm Backup" />
    </div>
  );
}

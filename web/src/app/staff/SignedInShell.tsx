import { AppLayout } from "@/core/layout/AppLayout";
import { AppRoutes } from "@/core/routes/AppRoutes";
import { FileViewerHost } from "@/features/fileViewer/FileViewerHost";
import { registerRecordOpeners } from "../start/registerRecordOpeners";

// Record openers serve signed-in pages only: they register when this module first loads.
registerRecordOpeners();

/** What the session gate shows once signed in: background, file viewer, layout and pages. */
export default function SignedInShell() {
  return (
    <>
      <div className="fixed inset-0 -z-10 bg-neutral-100 dark:bg-neutral-950" aria-hidden />
      <FileViewerHost />
      <AppLayout>
        <AppRoutes />
      </AppLayout>
    </>
  );
}

import { AppLayout } from "@/core/layout/AppLayout";
import { registerPageModals } from "@/core/modals";
import { registerRouteTables } from "@/core/routes";
import { AppRoutes } from "@/core/routes/AppRoutes";
import { FileViewerHost } from "@/features/fileViewer/FileViewerHost";
import { navTable } from "../routes/navTable";
import { routeList } from "../routes/routeList";
import { registerRecordOpeners } from "../start/registerRecordOpeners";

// The route table, its page modals and the record openers serve signed-in pages only: they
// register when this module first loads, never on the way to the sign-in form.
registerRouteTables({ navTable, routeList });
registerPageModals(routeList);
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

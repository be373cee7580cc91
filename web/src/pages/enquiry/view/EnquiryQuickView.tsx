import { closeAllModalsAndNavigate } from "@/core/modals";
import { PageShell } from "@/shared/kit";
import { ActionMenu } from "@/features/sales/ActionMenu";
import type { MenuGroup } from "@/features/sales/actionMenuTypes";
import { EnquiryDetails } from "./EnquiryDetails";
import { useEnquiryView } from "./useEnquiryView";

/** The quick view's menu: its one entry leaves the modals for the enquiry's own page. */
const quickViewMenu: MenuGroup<"open-full-page">[] = [
  { id: "quick-view", entries: [{ id: "open-full-page", title: "Open in full page", description: "View this enquiry on its own page" }] },
];

/** The enquiry details in a modal, opened from other pages; one action opens the full page. */
export default function EnquiryQuickView({ id }: { id: string }) {
  const { enquiry, reload } = useEnquiryView(id);
  if (!enquiry) return null;
  return (
    <PageShell
      title="Enquiry Details"
      actions={<ActionMenu label="Enquiry actions" groups={quickViewMenu} onAction={() => closeAllModalsAndNavigate(`/enquiry/view/${id}`)} />}
    >
      <EnquiryDetails enquiry={enquiry} reload={reload} />
    </PageShell>
  );
}

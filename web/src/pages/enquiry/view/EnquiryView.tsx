import { useCallback } from "react";
import { useNavigate, useParams, useSearchParams } from "react-router-dom";
import { usePerm } from "@/shared/permissions";
import { PageShell } from "@/shared/kit";
import { ActionMenu } from "@/features/sales/ActionMenu";
import { EnquiryDetails } from "./EnquiryDetails";
import { enquiryMenuGroups, type MenuEntry } from "./enquiryMenu";
import { runMenuEntry } from "./menuActions";
import { useEnquiryView } from "./useEnquiryView";

/** The page of one enquiry, with the menu of every action on it (hidden by `?show-dropdown=false`). */
export default function EnquiryView() {
  const { id = "" } = useParams();
  const [search] = useSearchParams();
  const navigate = useNavigate();
  const permissions = usePerm();
  const { enquiry, reload } = useEnquiryView(id);
  const onAction = useCallback(
    (entry: MenuEntry) => {
      if (enquiry) void runMenuEntry(entry.id, { enquiry, permissions, reload, navigate: (path) => void navigate(path) });
    },
    [enquiry, permissions, reload, navigate],
  );
  if (!enquiry) return null;
  const showMenu = search.get("show-dropdown") !== "false";
  return (
    <PageShell
      title="Enquiry Details"
      actions={showMenu ? <ActionMenu label="Enquiry actions" groups={enquiryMenuGroups(enquiry, permissions)} onAction={onAction} /> : undefined}
    >
      <EnquiryDetails enquiry={enquiry} reload={reload} />
    </PageShell>
  );
}

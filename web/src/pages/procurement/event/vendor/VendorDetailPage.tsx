import { hasPermission } from "@vornhal/model/permissions";
import { ArrowLeft, RefreshCw } from "lucide-react";
import { useCallback } from "react";
import { useNavigate, useParams, useSearchParams } from "react-router-dom";
import { closeAllModalsAndNavigate } from "@/core/modals";
import { usePageReady } from "@/core/routes";
import { Button, PageShell } from "@/shared/kit";
import { usePerm } from "@/shared/permissions";
import { ActionMenu } from "@/features/sales/ActionMenu";
import { eventStatusOf, invitationStatusOf, StatusChip } from "@/features/sourcing";
import { openQuotationForm } from "./openQuotationForm";
import { QuotationCard } from "./QuotationCard";
import { runVendorMenuEntry } from "./runVendorMenuEntry";
import { prefillQuotation, useAiPrefill, type AiPrefill } from "./useAiPrefill";
import { useVendorDetail } from "./useVendorDetail";
import { VendorCards } from "./VendorCards";
import type { VendorDetail } from "./vendorDetailRequests";
import { VendorLineItems } from "./VendorLineItems";
import { vendorMenuEntries, type VendorMenuId } from "./vendorMenu";
import { vendorRfqNumber } from "./vendorTexts";

export const NO_VIEW_RIGHT = "You don't have permission to view procurement enquiries.";

/** Opened as a page modal, the page takes its vendor from props; `showDropdown` false hides the action menu. */
export type VendorDetailPageProps = { eventId?: string; invitationId?: string; showDropdown?: boolean };

function VendorTitle({ detail }: { detail: VendorDetail }) {
  const eventStatus = eventStatusOf(detail.event.currentStatus);
  const invitationStatus = invitationStatusOf(detail.invitation.status);
  return (
    <span className="flex flex-wrap items-center gap-2">
      <span>{detail.supplier?.name || "Vendor"}</span>
      <span className="text-base font-normal text-muted">{vendorRfqNumber(detail)}</span>
      <StatusChip color={eventStatus.color}>{eventStatus.label}</StatusChip>
      <StatusChip color={invitationStatus.color}>{invitationStatus.label}</StatusChip>
    </span>
  );
}

/** One vendor of a placed RFQ: its parties, facts, quotation and lines, with the per-vendor actions. */
export default function VendorDetailPage(props: VendorDetailPageProps) {
  const params = useParams();
  const [search] = useSearchParams();
  const routerNavigate = useNavigate();
  const permissions = usePerm();
  const eventId = props.eventId ?? params.eventId ?? "";
  const invitationId = props.invitationId ?? params.invitationId ?? "";
  const mayView = hasPermission(permissions, "admin.isAdmin") || hasPermission(permissions, "procurement.viewAlreadyPlacedEnquiries");
  const { detail, reload } = useVendorDetail(eventId, invitationId, mayView);
  // The vendor's own load takes the route's loader down; a user who may not view it gets no load.
  usePageReady(!mayView);

  // Leaves for the page itself: opened as a page modal, this page's own navigator would open
  // the address as another modal over the one being closed.
  const navigate = useCallback(
    (path: string) => {
      if (!closeAllModalsAndNavigate(path)) void routerNavigate(path);
    },
    [routerNavigate],
  );
  const openPrefilled = useCallback(
    (prefill: AiPrefill) => {
      if (detail) void openQuotationForm(detail, permissions, reload, prefillQuotation(prefill));
    },
    [detail, permissions, reload],
  );
  useAiPrefill(detail, openPrefilled);

  if (!mayView) return <PageShell title="Vendor">{<p className="text-muted">{NO_VIEW_RIGHT}</p>}</PageShell>;
  if (!detail) return null;

  const showMenu = props.showDropdown ?? search.get("show-dropdown") !== "false";
  const onAction = (entry: { id: VendorMenuId }) => void runVendorMenuEntry(entry.id, { eventId, detail, permissions, reload, navigate });
  const actions = (
    <>
      <Button variant="ghost" onPress={() => navigate("/procurement/enquiries")}>
        <ArrowLeft className="size-4" aria-hidden />
        Enquiries
      </Button>
      <Button variant="ghost" aria-label="Refresh" onPress={reload}>
        <RefreshCw className="size-4" aria-hidden />
      </Button>
      {showMenu ? (
        <ActionMenu
          label="Vendor actions"
          groups={[{ id: "vendor", inline: true, entries: vendorMenuEntries(detail, permissions) }]}
          onAction={onAction}
        />
      ) : null}
    </>
  );
  return (
    <PageShell title={<VendorTitle detail={detail} />} actions={actions}>
      <div className="flex flex-col gap-4">
        <VendorCards detail={detail} />
        {detail.invitation.quotation ? <QuotationCard quotation={detail.invitation.quotation} vendorInvitationId={detail.invitation._id} /> : null}
        <VendorLineItems lines={detail.lineItems} />
      </div>
    </PageShell>
  );
}

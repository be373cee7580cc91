import type { PartialPermissionTree } from "@vornhal/model/permissions";
import { useMemo, useState, type ReactNode } from "react";
import { useNavigate, type NavigateFunction } from "react-router-dom";
import type { ContextMenuItem } from "@/core/contextMenu";
import { useCurrentUser } from "@/core/session";
import { PageShell } from "@/shared/kit";
import { usePerm } from "@/shared/permissions";
import type { ColumnDescriptor, TooltipKey } from "@/shared/table";
import type { FollowUpSendTarget } from "./BulkFollowUpSendModal";
import { FollowUpFilters, type FollowUpFilterFields, type FollowUpFilterValues } from "./FollowUpFilters";
import { FollowUpPageMenu } from "./FollowUpPageMenu";
import type { SentNoticeTexts } from "./FollowUpSentNotice";
import { FollowUpTable } from "./FollowUpTable";
import { useFollowUpList, type FollowUpListSource } from "./useFollowUpList";
import { useFollowUpSelection } from "./useFollowUpSelection";
import { useSentNotice } from "./useSentNotice";

/** Everything that makes one follow-up page what it is; the frame does the rest. */
export type FollowUpPageSetup<Row extends { _id: string }> = {
  title: string;
  tableId: string;
  emptyMessage: string;
  /** What the menu's "Refresh" says it reloads. */
  refreshDescription: string;
  tooltips?: readonly TooltipKey[];
  listSource: FollowUpListSource;
  filterFields: FollowUpFilterFields;
  initialFilters?: FollowUpFilterValues;
  /** Filters of this page alone, drawn after the four shared ones. */
  extraFilters?: (value: FollowUpFilterValues, change: (next: FollowUpFilterValues) => void) => ReactNode;
  /** The columns before "Select"; `reload` reloads the list. */
  columns: (reload: () => void) => ColumnDescriptor<Row>[];
  rowMenu: (row: Row, navigate: NavigateFunction) => ContextMenuItem[];
  /** Whether this user may select and send; without it there is no "Select" column and no send button. */
  maySend: (perm: PartialPermissionTree | undefined) => boolean;
  sendTarget: FollowUpSendTarget;
  /** The socket event telling that follow-ups went out, such as "vendor-followup:<firmId>". */
  sentEvent: (firmId: string) => string;
  sentNotice: SentNoticeTexts;
};

/** A follow-up page: filters, the list with its selection and bulk send, and the notice when follow-ups went out. */
export function FollowUpPage<Row extends { _id: string }>({ setup }: { setup: FollowUpPageSetup<Row> }) {
  const navigate = useNavigate();
  const perm = usePerm();
  const [filters, setFilters] = useState<FollowUpFilterValues>(setup.initialFilters ?? {});
  const list = useFollowUpList<Row>(setup.listSource, filters);
  const selection = useFollowUpSelection();
  const firmId = useCurrentUser()?.firmId;

  const changeFilters = (next: FollowUpFilterValues) => {
    selection.clear();
    setFilters(next);
  };
  const refresh = () => {
    selection.clear();
    list.reload();
  };
  useSentNotice(typeof firmId === "string" && firmId ? setup.sentEvent(firmId) : undefined, setup.sentNotice, refresh);
  const { columns: columnsOf } = setup;
  const columns = useMemo(() => columnsOf(list.reload), [columnsOf, list.reload]);

  return (
    <PageShell
      title={setup.title}
      actions={
        <FollowUpPageMenu tableId={setup.tableId} refreshDescription={setup.refreshDescription} tooltips={setup.tooltips} onRefresh={refresh} />
      }
    >
      <div className="flex flex-col gap-4 pb-20">
        <div className="flex flex-wrap items-end gap-3">
          <FollowUpFilters fields={setup.filterFields} value={filters} onChange={changeFilters} />
          {setup.extraFilters?.(filters, changeFilters)}
        </div>
        <FollowUpTable
          id={setup.tableId}
          columns={columns}
          list={list}
          selection={selection}
          emptyMessage={setup.emptyMessage}
          contextMenu={(row) => setup.rowMenu(row, navigate)}
          sendTarget={setup.maySend(perm) ? setup.sendTarget : undefined}
        />
      </div>
    </PageShell>
  );
}

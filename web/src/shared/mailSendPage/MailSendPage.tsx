import { useMemo, useState } from "react";
import { PageShell } from "@/shared/kit";
import { InfiniteLoader } from "@/shared/pickers";
import { DataTable, type ColumnDescriptor } from "@/shared/table";
import { AutomatedSendNotice } from "./AutomatedSendNotice";
import { MailSendColumnMenu } from "./MailSendColumnMenu";
import { MailSendFilters } from "./MailSendFilters";
import { useAutomationFlag, type AutomationFlag } from "./useAutomationFlag";
import { useMailSendList, type MailSendFilterValues, type MailSendListRequest } from "./useMailSendList";

/** What tells one send page from its twin. */
export type MailSendPageConfig<Row extends { _id: string }> = {
  title: string;
  subtitle: string;
  tableId: string;
  /** Whether the user may send these mails; otherwise only `deniedText` shows and nothing is asked. */
  permitted: boolean;
  deniedText: string;
  automationFlag: AutomationFlag;
  notice: { title: string; message: string };
  listRequest: MailSendListRequest<Row>;
  failureMessage: string;
  emptyMessage: string;
  withEnquiryNo: boolean;
  columns: ColumnDescriptor<Row>[];
  /** Opens the row's send modal; `leave` takes the row off the list once its mail was queued or ignored. */
  openRow: (row: Row, leave: () => void) => void;
};

function MailSendList<Row extends { _id: string }>({ config }: { config: MailSendPageConfig<Row> }) {
  const [filters, setFilters] = useState<MailSendFilterValues>({});
  const list = useMailSendList<Row>(config.listRequest, config.failureMessage, filters);
  const { openRow, columns } = config;
  const { removeRow } = list;
  const open = useMemo(() => (row: Row) => openRow(row, () => removeRow(row._id)), [openRow, removeRow]);
  const shownColumns = useMemo<ColumnDescriptor<Row>[]>(
    () => [
      ...columns,
      {
        key: "send",
        label: "Send Button",
        render: (row) => (
          <button
            type="button"
            className="text-sm font-medium text-accent hover:underline"
            onClick={(event) => {
              event.stopPropagation();
              open(row);
            }}
          >
            Send
          </button>
        ),
      },
    ],
    [columns, open],
  );
  return (
    <div className="flex flex-col gap-4">
      <MailSendFilters
        value={filters}
        withEnquiryNo={config.withEnquiryNo}
        onChange={(patch) => setFilters((current) => ({ ...current, ...patch }))}
      />
      <DataTable
        id={config.tableId}
        columns={shownColumns}
        data={list.rows}
        keyExtractor={(row) => row._id}
        isLoading={list.isFetching && list.rows.length === 0}
        emptyMessage={config.emptyMessage}
        onRowClick={open}
        tableEnd={<InfiniteLoader loadMore={list.loadMore} hasMore={list.hasMore} isFetching={list.isFetching} />}
      />
    </div>
  );
}

/**
 * A page that sends one-time mails to customers: the list of what still awaits its mail, each
 * row opening its send modal, or the automation notice when the firm sends them by itself.
 */
export function MailSendPage<Row extends { _id: string }>({ config }: { config: MailSendPageConfig<Row> }) {
  const automated = useAutomationFlag(config.automationFlag);
  const body = !config.permitted ? (
    <p className="text-sm text-danger">{config.deniedText}</p>
  ) : automated ? (
    <AutomatedSendNotice title={config.notice.title} message={config.notice.message} />
  ) : (
    <MailSendList config={config} />
  );
  return (
    <PageShell
      title={config.title}
      subtitle={config.subtitle}
      actions={config.permitted && !automated ? <MailSendColumnMenu tableId={config.tableId} /> : undefined}
    >
      {body}
    </PageShell>
  );
}

import { ArrowLeft, Plus, QrCode } from "lucide-react";
import type { ReactNode } from "react";
import { SearchBox } from "@/features/parties";
import { Button } from "@/shared/kit";
import { InfiniteLoader } from "@/shared/pickers";
import { DataTable, type ColumnDescriptor } from "@/shared/table";

export type PlaceListViewProps<Row> = {
  heading: ReactNode;
  subtitle?: ReactNode;
  /** The count chip's text; no chip while undefined. */
  countLabel?: string;
  onBack?: () => void;
  onBulkQr?: () => void;
  addLabel: string;
  /** Shown when set. */
  onAdd?: () => void;
  search: { value: string; onChange: (text: string) => void; placeholder: string };
  table: {
    id: string;
    columns: ColumnDescriptor<Row>[];
    rows: Row[];
    isLoading: boolean;
    emptyMessage: string;
    /** Set while more pages are expected and no search text is entered. */
    loadMore?: { run: () => void; isFetching: boolean };
  };
};

/** The frame every list of godowns, rooms and racks shares: header, search box and table. */
export function PlaceListView<Row extends { _id: string }>({
  heading,
  subtitle,
  countLabel,
  onBack,
  onBulkQr,
  addLabel,
  onAdd,
  search,
  table,
}: PlaceListViewProps<Row>) {
  return (
    <div className="flex flex-col gap-4">
      <div className="flex flex-wrap items-start justify-between gap-3">
        <div className="flex min-w-0 items-start gap-2">
          {onBack ? (
            <Button size="sm" variant="ghost" aria-label="Back" onPress={onBack}>
              <ArrowLeft className="size-4" aria-hidden />
            </Button>
          ) : null}
          <div className="min-w-0">
            <h2 className="flex items-center gap-2 text-xl font-semibold">
              {heading}
              {countLabel !== undefined ? (
                <span className="rounded-full bg-default px-2 py-0.5 text-xs font-medium" data-testid="count-chip">
                  {countLabel}
                </span>
              ) : null}
            </h2>
            {subtitle ? <p className="mt-1 text-sm text-muted">{subtitle}</p> : null}
          </div>
        </div>
        <div className="flex items-center gap-2">
          {onBulkQr ? (
            <Button variant="secondary" onPress={onBulkQr}>
              <QrCode className="size-4" aria-hidden /> Bulk QR
            </Button>
          ) : null}
          {onAdd ? (
            <Button onPress={onAdd}>
              <Plus className="size-4" aria-hidden /> {addLabel}
            </Button>
          ) : null}
        </div>
      </div>
      <SearchBox value={search.value} onChange={search.onChange} placeholder={search.placeholder} />
      <DataTable
        id={table.id}
        columns={table.columns}
        data={table.rows}
        keyExtractor={(row) => row._id}
        isLoading={table.isLoading}
        emptyMessage={table.emptyMessage}
        tableEnd={table.loadMore ? <InfiniteLoader loadMore={table.loadMore.run} hasMore isFetching={table.loadMore.isFetching} /> : null}
      />
    </div>
  );
}

import { ExternalLink } from "lucide-react";
import { useEffect, useMemo, useState } from "react";
import { globalLoader } from "@/core/loader";
import { useModal } from "@/core/modals";
import { readServiceError, ServiceError } from "@/core/service";
import { Button, PageTabs, showToast } from "@/shared/kit";
import { DataTable, type ColumnDescriptor } from "@/shared/table";
import { openRecordByType } from "./openRecordByType";
import { whereUsedAdapter } from "./referenceRegistry";
import { sourceLabel } from "./sourceLabel";
import { useWhereUsedDetails } from "./useWhereUsedDetails";
import { modeTexts } from "./whereUsedModes";
import { DETAIL_PAGE_SIZE, fetchWhereUsed } from "./whereUsedRequests";
import type { AlternativeAction, WhereUsedBreakdown, WhereUsedMode, WhereUsedRow } from "./whereUsedTypes";

export type WhereUsedModalProps = {
  target: string;
  id: string;
  name: string;
  mode: WhereUsedMode;
  scopedTo?: unknown;
  initialBreakdown?: WhereUsedBreakdown;
  onProceed?: () => Promise<unknown> | unknown;
  onAlternativeAction?: AlternativeAction;
  close: () => void;
};

type Summary = { status: "loading" } | { status: "failed"; message: string } | { status: "loaded"; breakdown: WhereUsedBreakdown };

const errorText = (error: unknown, fallback: string) => (error instanceof Error && error.message ? error.message : fallback);

function Skeleton({ bars }: { bars: number }) {
  return (
    <div className="flex flex-col gap-2" data-testid="where-used-skeleton">
      {Array.from({ length: bars }, (_, i) => (
        <div key={i} className="h-6 animate-pulse rounded-lg bg-default" />
      ))}
    </div>
  );
}

const RESTRICTED_TEXT = "You do not have permission to view these records.";

/** The where-used breakdown of one record: a tab per referencing kind with its first rows. */
export function WhereUsedModal({ target, id, name, mode, scopedTo, initialBreakdown, onProceed, onAlternativeAction, close }: WhereUsedModalProps) {
  const texts = modeTexts[mode];
  const { closeAllAndNavigate } = useModal();
  const [summary, setSummary] = useState<Summary>(initialBreakdown ? { status: "loaded", breakdown: initialBreakdown } : { status: "loading" });
  useEffect(() => {
    if (initialBreakdown) return;
    let current = true;
    fetchWhereUsed(target, id, scopedTo).then(
      (breakdown) => current && setSummary({ status: "loaded", breakdown }),
      (error: unknown) => current && setSummary({ status: "failed", message: errorText(error, "Failed to load reference summary.") }),
    );
    return () => {
      current = false;
    };
  }, [initialBreakdown, target, id, scopedTo]);

  const categories = useMemo(
    () =>
      summary.status === "loaded" ? (summary.breakdown?.buckets ?? []).filter((bucket) => bucket.total > 0).sort((a, b) => b.total - a.total) : [],
    [summary],
  );
  const [selected, setSelected] = useState<string | null>(null);
  const activeKey = categories.some((bucket) => bucket.sourceKey === selected) ? selected : (categories[0]?.sourceKey ?? null);
  const details = useWhereUsedDetails(target, id, activeKey, scopedTo);

  const runAction = async (loaderText: string, failureText: string, work: () => Promise<unknown> | unknown) => {
    const token = globalLoader.show(loaderText);
    try {
      await work();
      close();
    } catch (error) {
      const serviceMessage = error instanceof ServiceError ? error.failure.message : readServiceError(error, "").message;
      showToast(serviceMessage || errorText(error, failureText), { variant: "danger" });
    } finally {
      globalLoader.hide(token);
    }
  };

  const columns: ColumnDescriptor<WhereUsedRow>[] = activeKey
    ? [
        ...whereUsedAdapter(target, activeKey).columns.map((column) => ({ key: column.key, label: column.label, render: column.render })),
        {
          key: "__open",
          label: "",
          render: (row: WhereUsedRow) => (
            <Button
              size="sm"
              variant="ghost"
              isIconOnly
              aria-label="Open"
              onPress={() =>
                openRecordByType(activeKey, row, closeAllAndNavigate).catch((error: unknown) => console.error("[WhereUsedModal] open failed:", error))
              }
            >
              <ExternalLink className="size-4" aria-hidden />
            </Button>
          ),
        },
      ]
    : [];

  return (
    <div className="flex flex-col gap-4 p-6" data-testid="where-used-modal">
      <h2 className={`text-xl font-semibold ${texts.headingClass}`}>{texts.heading}</h2>
      <p className="text-sm">
        <strong>{name}</strong> {texts.sentence}
      </p>

      {summary.status === "loading" ? <Skeleton bars={4} /> : null}
      {summary.status === "failed" ? <p className="text-sm text-danger">{summary.message}</p> : null}
      {summary.status === "loaded" && categories.length === 0 ? <p className="text-sm text-muted">No references found.</p> : null}
      {categories.length > 0 && activeKey ? (
        <>
          <PageTabs
            tabs={categories.map((bucket) => ({ key: bucket.sourceKey, label: `${sourceLabel(bucket.sourceKey)} (${bucket.total})` }))}
            active={activeKey}
            onChange={setSelected}
          />
          {details?.status === "loading" ? <Skeleton bars={3} /> : null}
          {details?.status === "failed" ? <p className="text-sm text-danger">{details.message}</p> : null}
          {details?.status === "loaded" && details.page.rows.length === 0 ? (
            <p className="text-sm text-muted">{details.page.restricted ? RESTRICTED_TEXT : "No matching records found."}</p>
          ) : null}
          {details?.status === "loaded" && details.page.rows.length > 0 ? (
            <DataTable
              columns={columns}
              data={details.page.rows.slice(0, DETAIL_PAGE_SIZE)}
              keyExtractor={(row) => String(row._id ?? JSON.stringify(row))}
            />
          ) : null}
        </>
      ) : null}

      <div className="flex flex-wrap justify-end gap-2">
        <Button variant="secondary" onPress={close}>
          {texts.closeLabel}
        </Button>
        {onAlternativeAction ? (
          <Button
            variant="primary"
            onPress={() => runAction(`${onAlternativeAction.label}...`, `${onAlternativeAction.label} failed.`, onAlternativeAction.run)}
          >
            {onAlternativeAction.label}
          </Button>
        ) : null}
        {onProceed && texts.proceedLabel ? (
          <Button variant={texts.proceedVariant} onPress={() => runAction(texts.proceedLoader!, "Action failed.", onProceed)}>
            {texts.proceedLabel}
          </Button>
        ) : null}
      </div>
    </div>
  );
}

import type { ReactNode } from "react";
import type { WhereUsedSourceName } from "@vornhal/model/records/recordTypes";

export type WhereUsedMode = "block" | "warn" | "informational";

export type WhereUsedBucket = { sourceKey: string; total: number };
export type WhereUsedBreakdown = { buckets: WhereUsedBucket[] };
export type WhereUsedRow = { _id?: string; [field: string]: unknown };
/** `restricted`: the reader may not read records of this kind, so they are counted but not listed. */
export type WhereUsedDetailPage = { rows: WhereUsedRow[]; total: number; restricted?: boolean };

/** One column of a where-used detail table. */
export type WhereUsedColumn = { key: string; label: string; render: (row: WhereUsedRow) => ReactNode };

/** How the rows of one source are shown under one target. */
export type WhereUsedAdapter = { columns: WhereUsedColumn[]; rowClassName?: (row: WhereUsedRow) => string | undefined };

export type AlternativeAction = { label: string; run: () => Promise<unknown> | unknown };

export type WhereUsedTarget = WhereUsedSourceName | string;

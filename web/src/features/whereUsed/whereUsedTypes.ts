import type { ReactNode } from "react";
import type { WhereUsedSourceName } from "@vornhal/model/records/recordTypes";
import type { WhereUsedBreakdown, WhereUsedDetailPage, WhereUsedRow } from "@vornhal/model/requests";

export type { WhereUsedBreakdown, WhereUsedDetailPage, WhereUsedRow };

export type WhereUsedMode = "block" | "warn" | "informational";

export type WhereUsedBucket = WhereUsedBreakdown["buckets"][number];

/** One column of a where-used detail table. */
export type WhereUsedColumn = { key: string; label: string; render: (row: WhereUsedRow) => ReactNode };

/** How the rows of one source are shown under one target. */
export type WhereUsedAdapter = { columns: WhereUsedColumn[]; rowClassName?: (row: WhereUsedRow) => string | undefined };

export type AlternativeAction = { label: string; run: () => Promise<unknown> | unknown };

export type WhereUsedTarget = WhereUsedSourceName | string;

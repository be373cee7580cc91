import type { WorksheetOutcome, WorksheetPreview, WorksheetResult } from "../logic/worksheet";
import { CopyTooltip } from "@/shared/kit";
import { copyTextOf, formatResultValue } from "./formatValue";

/** The right-hand side of a worksheet: the result, or a muted preview of it. */
export function ResultPanel({ outcome }: { outcome: WorksheetOutcome }) {
  return (
    <section aria-live="polite" className="flex flex-col gap-4 rounded-xl bg-surface-secondary p-4">
      {outcome.status === "ready" ? <ResultView result={outcome.result} /> : <PreviewView preview={outcome.preview} />}
    </section>
  );
}

function ResultView({ result }: { result: WorksheetResult }) {
  return (
    <>
      <div data-testid="worksheet-result">
        <p className="text-sm text-muted">{result.label}</p>
        <CopyTooltip copyText={copyTextOf(result.value)} className="text-3xl font-semibold">
          {formatResultValue(result.value)}
        </CopyTooltip>
        {result.caption && <p className="mt-1 text-sm text-muted">{result.caption}</p>}
      </div>
      {result.sections.map((section) => (
        <div key={section.title}>
          <h4 className="mb-1 text-xs font-medium uppercase tracking-wide text-muted">{section.title}</h4>
          <dl className="divide-y divide-separator">
            {section.rows.map((row) => (
              <div key={row.label} className="flex items-baseline justify-between gap-3 py-1.5">
                <dt className="text-sm">
                  {row.label}
                  {row.hint && <span className="ml-1 text-xs text-muted">({row.hint})</span>}
                </dt>
                <dd>
                  <CopyTooltip copyText={copyTextOf(row.value)} className="text-sm font-medium">
                    {formatResultValue(row.value)}
                  </CopyTooltip>
                </dd>
              </div>
            ))}
          </dl>
        </div>
      ))}
      {result.note && <p className="text-xs text-muted">{result.note}</p>}
    </>
  );
}

function PreviewView({ preview }: { preview: WorksheetPreview }) {
  return (
    <div className="flex flex-col gap-3 text-muted" data-testid="worksheet-preview">
      <div>
        <p className="text-sm">{preview.label}</p>
        <p className="text-3xl font-semibold opacity-40">—</p>
      </div>
      {preview.problem && (
        <p role="alert" className="text-sm text-danger">
          {preview.problem}
        </p>
      )}
      {preview.rowNames.length > 0 && (
        <div>
          <h4 className="mb-1 text-xs font-medium uppercase tracking-wide">{preview.sectionTitle}</h4>
          <ul className="divide-y divide-separator opacity-70">
            {preview.rowNames.map((name) => (
              <li key={name} className="flex justify-between py-1.5 text-sm">
                <span>{name}</span>
                <span>—</span>
              </li>
            ))}
          </ul>
        </div>
      )}
      {preview.note && <p className="text-xs">{preview.note}</p>}
    </div>
  );
}

import { X } from "lucide-react";
import { formatFileSize } from "@/shared/format";
import { Button, showToast } from "@/shared/kit";
import { planChosenFiles } from "./chosenFiles";
import { FileDropZone } from "./FileDropZone";

export type FileDropListProps = {
  title: string;
  /** Shown after the title, e.g. what the files are for. */
  hint?: string;
  files: readonly File[];
  onChange: (files: File[]) => void;
  /** The accessible name of the hidden file input. */
  inputLabel: string;
  /** How the count reads (the bare number by default). */
  countText?: (count: number) => string;
};

/**
 * Files chosen for an upload: the list (name, size, remove) and a drop zone. Files over 50 MB
 * are skipped with a danger toast, and files whose name is already listed with a warning.
 */
export function FileDropList({ title, hint, files, onChange, inputLabel, countText = String }: FileDropListProps) {
  const add = (chosen: File[]) => {
    const plan = planChosenFiles(
      chosen,
      files.map((file) => file.name),
    );
    if (plan.oversizedText) showToast(plan.oversizedText, { variant: "danger" });
    if (plan.duplicateText) showToast(plan.duplicateText, { variant: "warning" });
    if (plan.add.length > 0) onChange([...files, ...plan.add]);
  };
  return (
    <section className="flex flex-col gap-2">
      <h3 className="flex items-baseline gap-2 text-sm font-semibold">
        {title}
        {hint ? <span className="text-xs font-normal text-muted">{hint}</span> : null}
        <span className="rounded-full bg-default px-2 py-0.5 text-xs font-medium" aria-label={`${title} count`}>
          {countText(files.length)}
        </span>
      </h3>
      {files.length > 0 ? (
        <ul className="flex flex-col gap-1">
          {files.map((file) => (
            <li key={file.name} className="flex items-center gap-2 rounded-lg border border-border px-3 py-1.5 text-sm">
              <span className="min-w-0 flex-1 truncate">{file.name}</span>
              <span className="text-xs text-muted">{formatFileSize(file.size)}</span>
              <Button
                isIconOnly
                size="sm"
                variant="ghost"
                aria-label={`Remove ${file.name}`}
                onPress={() => onChange(files.filter((other) => other !== file))}
              >
                <X className="size-4" aria-hidden="true" />
              </Button>
            </li>
          ))}
        </ul>
      ) : null}
      <FileDropZone
        onFiles={add}
        onSkipped={(text) => showToast(text, { variant: "danger" })}
        title="Drag & drop or browse"
        hint="Up to 50 MB per file"
        inputLabel={inputLabel}
      />
    </section>
  );
}

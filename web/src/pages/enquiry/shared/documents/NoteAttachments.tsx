import { X } from "lucide-react";
import type { ReactNode } from "react";
import { megabytesText } from "@/features/masterRecords";
import { formatByteSize } from "@/shared/format";
import { Button, showToast } from "@/shared/kit";
import { fileIcon, type StoredFile } from "./documentFiles";
import { FileDropZone } from "@/shared/files";
import { tooLargeText } from "./noteFiles";
import type { NoteFilesDraft } from "./useNoteFilesDraft";

export type NoteAttachmentsProps = {
  /** The note's files as edited: the stored ones kept, the new ones and the handlers that change them. */
  draft: Pick<NoteFilesDraft, "stored" | "added" | "totalBytes" | "removeStored" | "removeAdded" | "addFiles">;
  editable: boolean;
  onView: (file: StoredFile) => void;
};

function FileLine({ icon, name, size, children }: { icon: string; name: string; size: number | undefined; children: ReactNode }) {
  return (
    <li className="flex items-center gap-2 text-sm">
      <span aria-hidden="true">{icon}</span>
      <span className="min-w-0 flex-1 truncate">{name}</span>
      <span className="text-xs text-muted">{megabytesText(size)}</span>
      {children}
    </li>
  );
}

/** The note's files: the stored ones to view (and, when editable, remove), the new ones, and the drop zone. */
export function NoteAttachments({ draft, editable, onView }: NoteAttachmentsProps) {
  const { stored, added, totalBytes, removeStored: onRemoveStored, removeAdded: onRemoveAdded, addFiles: onFiles } = draft;
  return (
    <section className="flex flex-col gap-2">
      <h3 className="flex items-baseline gap-2 text-sm font-semibold">
        Attachments <span className="text-xs font-normal text-muted">{formatByteSize(totalBytes, { MB: 1 })} / 50 MB</span>
      </h3>
      <ul className="flex flex-col gap-1">
        {stored.map((file) => (
          <FileLine key={file._id} icon={fileIcon(file.mimeType)} name={file.filename} size={file.size}>
            <Button size="sm" variant="secondary" aria-label={`View ${file.filename}`} onPress={() => onView(file)}>
              View
            </Button>
            {editable ? (
              <Button isIconOnly size="sm" variant="ghost" aria-label="Remove attachment" onPress={() => onRemoveStored(file)}>
                <X className="size-4" aria-hidden="true" />
              </Button>
            ) : null}
          </FileLine>
        ))}
        {added.map((file) => (
          <FileLine key={`${file.name}/${file.size}`} icon={fileIcon(file.type)} name={file.name} size={file.size}>
            <Button isIconOnly size="sm" variant="ghost" aria-label={`Remove ${file.name}`} onPress={() => onRemoveAdded(file)}>
              <X className="size-4" aria-hidden="true" />
            </Button>
          </FileLine>
        ))}
      </ul>
      {editable ? (
        <FileDropZone
          onFiles={onFiles}
          onSkipped={(_text, skipped) => skipped.forEach((file) => showToast(tooLargeText(file), { variant: "warning" }))}
          title="Click or drag files here"
          draggingTitle="Drop files here"
          hint="Up to 50 MB per file · 50 MB combined"
          inputLabel="Add note files"
        />
      ) : null}
    </section>
  );
}

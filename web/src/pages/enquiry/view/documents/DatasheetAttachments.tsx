import { useState } from "react";
import { Button, PageTabs } from "@/shared/kit";
import type { DatasheetFiles } from "./attachmentRequests";
import { megabytesText } from "@/features/masterRecords";
import { fileIcon, type StoredFile } from "../../shared/documents/documentFiles";

const TABS = [
  { key: "productCodes", label: "Product Code Attachments" },
  { key: "productHeads", label: "Product Head Attachments" },
  { key: "makes", label: "Make Attachments" },
] as const;

type TabKey = (typeof TABS)[number]["key"];

export type DatasheetAttachmentsProps = {
  files: DatasheetFiles | null;
  loading: boolean;
  /** The ids of the files the enquiry already carries. */
  attachedIds: ReadonlySet<string>;
  onView: (file: StoredFile) => void;
  onAttach: (file: StoredFile) => void;
};

/** "Product Datasheet Attachments": the documents of the lines' codes, heads and makes, each attachable once. */
export function DatasheetAttachments({ files, loading, attachedIds, onView, onAttach }: DatasheetAttachmentsProps) {
  const [tab, setTab] = useState<TabKey>("productCodes");
  const groups = (files?.[tab] ?? []).filter((group) => group.attachments.length > 0);
  return (
    <section className="flex flex-col gap-3">
      <h3 className="text-base font-semibold">Product Datasheet Attachments</h3>
      <PageTabs tabs={TABS.map(({ key, label }) => ({ key, label }))} active={tab} onChange={(key) => setTab(key as TabKey)} />
      {loading ? (
        <p className="text-sm text-muted">Loading…</p>
      ) : groups.length === 0 ? (
        <p className="text-sm text-muted">No attachments found.</p>
      ) : (
        groups.map((group) => (
          <div key={group.id} className="flex flex-col gap-1">
            <h4 className="text-sm font-semibold">{group.name}</h4>
            <ul className="flex flex-col gap-1">
              {group.attachments.map((file) => (
                <li key={file._id} className="flex items-center gap-2 text-sm">
                  <span aria-hidden="true">{fileIcon(file.mimeType)}</span>
                  <span className="min-w-0 flex-1 truncate">{file.filename}</span>
                  <span className="text-xs text-muted">{megabytesText(file.size)}</span>
                  <Button size="sm" variant="secondary" aria-label={`View ${file.filename}`} onPress={() => onView(file)}>
                    View
                  </Button>
                  {attachedIds.has(file._id) ? (
                    <span className="rounded-full bg-success/15 px-2 py-0.5 text-xs font-medium text-success">Attached</span>
                  ) : (
                    <Button size="sm" aria-label={`Attach ${file.filename}`} onPress={() => onAttach(file)}>
                      Attach
                    </Button>
                  )}
                </li>
              ))}
            </ul>
          </div>
        ))
      )}
    </section>
  );
}

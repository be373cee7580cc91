import { kilobytesOrMegabytesText } from "@/features/masterRecords";
import { Button, isBlankHtml, SafeHtml } from "@/shared/kit";
import { DataTable, type ColumnDescriptor } from "@/shared/table";
import { fileIcon, type StoredFile } from "../../../shared/documents/documentFiles";

export type CarriedEnquiryNoteProps = { html: string; files: readonly StoredFile[]; onView: (file: StoredFile) => void };

/** Whether the enquiry left anything on the order to show. */
export const hasCarriedNote = (html: string, files: readonly StoredFile[]) => !isBlankHtml(html) || files.length > 0;

/** "From the enquiry": the enquiry's note and files as conversion carried them, to read and view only. */
export function CarriedEnquiryNote({ html, files, onView }: CarriedEnquiryNoteProps) {
  const columns: ColumnDescriptor<StoredFile>[] = [
    {
      key: "file",
      label: "Enquiry Attachment",
      render: (file) => (
        <span className="flex min-w-0 items-center gap-2">
          <span aria-hidden="true">{fileIcon(file.mimeType)}</span>
          <span className="truncate">{file.filename}</span>
        </span>
      ),
    },
    { key: "size", label: "Size", render: (file) => kilobytesOrMegabytesText(file.size) },
    {
      key: "view",
      label: "View",
      render: (file) => (
        <Button size="sm" variant="secondary" aria-label={`View ${file.filename}`} onPress={() => onView(file)}>
          View
        </Button>
      ),
    },
  ];
  return (
    <section className="flex flex-col gap-2" aria-label="From the enquiry">
      <h3 className="text-sm font-semibold">From the enquiry</h3>
      {isBlankHtml(html) ? null : <SafeHtml html={html} className="rounded-lg border border-border bg-default/40 p-3 text-sm" />}
      <DataTable columns={columns} data={[...files]} keyExtractor={(file) => file._id} emptyMessage="No attachments." />
    </section>
  );
}

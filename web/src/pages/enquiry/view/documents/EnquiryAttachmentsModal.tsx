import { enquiryAttachmentDownloadRequest } from "@vornhal/model/requests";
import type { EnquiryRead } from "@vornhal/model";
import { useEffect, useMemo, useState } from "react";
import { globalLoader } from "@/core/loader";
import { mergeClassNames } from "@/core/theme";
import { attachedBytes, attachmentColumns, megabytes, useAttachmentList, type AttachmentListRequests } from "@/features/masterRecords";
import { formatByteSize } from "@/shared/format";
import { Button, showToast, ToneText } from "@/shared/kit";
import { DataTable } from "@/shared/table";
import {
  listEnquiryAttachments,
  DATASHEETS_LOAD_FAILED,
  listDatasheetFiles,
  removeEnquiryAttachment,
  transferDatasheetFile,
  uploadEnquiryAttachments,
  type DatasheetFiles,
} from "./attachmentRequests";
import { BYTES_PER_MB, downloadFile, fileIcon, type StoredFile } from "../../shared/documents/documentFiles";
import { FileDropZone } from "@/shared/files";
import { DatasheetAttachments } from "./DatasheetAttachments";

export type EnquiryAttachmentsModalProps = {
  enquiryId: string;
  enquiry: EnquiryRead;
  /** Called after the enquiry's files changed. */
  onRefresh: () => void;
  onClose: () => void;
};

/** The files sent with the quotation mail, together. */
const MAIL_LIMIT_MB = 20;
/** From here the total is shown in red. */
const WARNING_MB = 16;
const INPUT_HINT = " Gmail and most providers block emails over 25 MB.";

const uploadRefusal = (fromInput: boolean) => (attached: string, adding: string) =>
  `Cannot upload: already ${attached} attached, adding ${adding} would exceed the ${MAIL_LIMIT_MB} MB limit.${fromInput ? INPUT_HINT : ""}`;

/** "Enquiry Attachments": the files that travel with the quotation mail, within the mail's 20 MB. */
export function EnquiryAttachmentsModal({ enquiryId, onRefresh, onClose }: EnquiryAttachmentsModalProps) {
  const requests: AttachmentListRequests = {
    list: () => listEnquiryAttachments(enquiryId),
    download: async (fileId, onPercent) => (await downloadFile(enquiryAttachmentDownloadRequest, { id: enquiryId, fileId }, onPercent)).blob,
    remove: (fileId) => removeEnquiryAttachment(enquiryId, fileId),
    upload: (files, onPercent) => uploadEnquiryAttachments(enquiryId, files, onPercent),
  };
  const { attachments, loading, confirmingId, setConfirmingId, reload, view, remove, addFiles } = useAttachmentList({
    recordKey: enquiryId,
    requests,
    overallLimitMB: MAIL_LIMIT_MB,
    uploadedText: "Files uploaded",
    onChanged: onRefresh,
  });
  const [datasheets, setDatasheets] = useState<DatasheetFiles | null>(null);
  const [datasheetsLoading, setDatasheetsLoading] = useState(true);

  useEffect(() => {
    void listDatasheetFiles(enquiryId).then((result) => {
      setDatasheetsLoading(false);
      if (!result.ok) return void showToast(DATASHEETS_LOAD_FAILED, { variant: "danger" });
      setDatasheets(result.data);
    });
  }, [enquiryId]);

  const attach = async (file: StoredFile) => {
    const used = attachedBytes(attachments);
    const size = file.size ?? 0;
    if (used + size > MAIL_LIMIT_MB * BYTES_PER_MB) {
      showToast(
        `Cannot attach: already ${formatByteSize(used, { MB: 1 })} attached, this file is ${formatByteSize(size, { MB: 1 })} — would exceed the ${MAIL_LIMIT_MB} MB email limit.`,
        { variant: "danger" },
      );
      return;
    }
    const token = globalLoader.show("Attaching...");
    const result = await transferDatasheetFile(enquiryId, file._id);
    globalLoader.hide(token);
    if (!result.ok) return void showToast(result.message, { variant: "danger" });
    showToast("Attached to enquiry", { variant: "success" });
    void reload();
    onRefresh();
  };

  const usedMB = megabytes(attachedBytes(attachments));
  const attachedIds = useMemo(() => new Set(attachments.map((file) => file._id)), [attachments]);

  const columns = attachmentColumns<StoredFile>({
    icon: (file) => <span aria-hidden="true">{fileIcon(file.mimeType)}</span>,
    onView: (file) => void view(file),
    onRemove: (file) => void remove(file),
    removeQuestion: "Remove this attachment?",
    confirmingId,
    onConfirming: setConfirmingId,
  });

  return (
    <div className="flex flex-col gap-4 p-6">
      <div className="flex items-center gap-3">
        <h2 className="text-xl font-semibold">Enquiry Attachments</h2>
        <span className="rounded-full bg-default px-2 py-0.5 text-xs font-medium" aria-label="Number of attachments">
          {attachments.length}
        </span>
        <ToneText
          data-testid="enquiry-attachments-usage"
          tone={usedMB >= WARNING_MB ? "danger" : null}
          className={mergeClassNames("rounded-full px-2 py-0.5 text-xs font-medium", usedMB >= WARNING_MB ? "bg-danger/15" : "bg-default")}
        >
          {formatByteSize(attachedBytes(attachments), { MB: 1 })} / {MAIL_LIMIT_MB} MB
        </ToneText>
      </div>
      <DataTable
        columns={columns}
        data={attachments}
        keyExtractor={(file) => file._id}
        isLoading={loading && attachments.length === 0}
        skeletonRows={2}
        emptyMessage="No attachments on this enquiry yet."
      />
      <FileDropZone
        onFiles={(files, fromInput) => void addFiles(files, uploadRefusal(fromInput))}
        title="Drag & drop or browse"
        hint={`Up to 50 MB per file · ${MAIL_LIMIT_MB} MB total limit`}
        inputLabel="Add attachments"
      />
      <DatasheetAttachments
        files={datasheets}
        loading={datasheetsLoading}
        attachedIds={attachedIds}
        onView={(file) => void view(file)}
        onAttach={(file) => void attach(file)}
      />
      <div className="flex justify-end">
        <Button variant="secondary" onPress={onClose}>
          Close
        </Button>
      </div>
    </div>
  );
}

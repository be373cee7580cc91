import { useCallback, useEffect, useRef, useState } from "react";
import { globalLoader, withPercent } from "@/core/loader";
import type { ServiceFailure } from "@/core/service";
import { fileViewer } from "@/features/fileViewer";
import { showToast } from "@/shared/kit";
import { planUpload, type LimitRefusalText } from "./attachmentLimits";
import type { Attachment } from "./attachmentRequests";

/** What a change of the files answers: done, or the refusal to show. */
type FileChange = { ok: true } | ServiceFailure;

/** How one record's files are listed, read, removed and added. */
export type AttachmentListRequests = {
  list: () => Promise<{ ok: true; data: Attachment[] } | { ok: false }>;
  /** The file's bytes; rejects on any failure. */
  download: (fileId: string, onPercent: (percent: number) => void) => Promise<Blob>;
  /** Without it the files cannot be removed. */
  remove?: (fileId: string) => Promise<FileChange>;
  /** Without it no file can be added. */
  upload?: (files: File[], onPercent: (percent: number) => void) => Promise<FileChange>;
};

export type AttachmentListOptions = {
  /** Changes when the list belongs to another record; the list is then read again. */
  recordKey: string;
  requests: AttachmentListRequests;
  /** A total for all files of the record, in MB. */
  overallLimitMB?: number;
  /** The success toast of an upload. */
  uploadedText: string;
  /** Called after the record's files changed. */
  onChanged?: () => void;
  /** The toast when a file cannot be read for viewing. */
  viewFailedText?: string;
};

/**
 * The files of one record with their view, remove and upload: files over 50 MB are skipped by
 * name, and uploads that would pass the overall limit are refused before anything is sent.
 */
export function useAttachmentList({
  recordKey,
  requests,
  overallLimitMB,
  uploadedText,
  onChanged,
  viewFailedText = "Failed to load file",
}: AttachmentListOptions) {
  const [attachments, setAttachments] = useState<Attachment[]>([]);
  const [loading, setLoading] = useState(true);
  const [confirmingId, setConfirmingId] = useState<string | null>(null);
  const [uploading, setUploading] = useState(false);
  const latest = useRef({ attachments, requests, onChanged });
  latest.current = { attachments, requests, onChanged };

  const reload = useCallback(async () => {
    setLoading(true);
    const result = await latest.current.requests.list();
    setLoading(false);
    if (!result.ok) {
      showToast("Failed to load attachments", { variant: "danger" });
      return;
    }
    setAttachments(result.data);
  }, []);

  useEffect(() => {
    setAttachments([]);
    void reload();
  }, [recordKey, reload]);

  const view = useCallback(
    async (file: Attachment) => {
      try {
        const blob = await withPercent("Loading file...", (onPercent) => latest.current.requests.download(file._id, onPercent));
        fileViewer.getState().open({ type: "blob", data: blob, mimeType: file.mimeType || "application/octet-stream", filename: file.filename });
      } catch (error) {
        console.error("Failed to load file:", error);
        showToast(viewFailedText, { variant: "danger" });
      }
    },
    [viewFailedText],
  );

  const remove = useCallback(async (file: Attachment) => {
    setConfirmingId(null);
    const request = latest.current.requests.remove;
    if (!request) return;
    const token = globalLoader.show("Removing...");
    try {
      const result = await request(file._id);
      if (!result.ok) {
        showToast(result.message, { variant: "danger" });
        return;
      }
      setAttachments((list) => list.filter((other) => other._id !== file._id));
      showToast("Attachment removed", { variant: "success" });
      latest.current.onChanged?.();
    } finally {
      globalLoader.hide(token);
    }
  }, []);

  const addFiles = useCallback(
    async (files: File[], refusalText?: LimitRefusalText) => {
      const plan = planUpload(files, latest.current.attachments, overallLimitMB, refusalText);
      if (plan.skippedText) showToast(plan.skippedText, { variant: "warning" });
      if (plan.refusal) showToast(plan.refusal, { variant: "danger" });
      const upload = latest.current.requests.upload;
      if (plan.send.length === 0 || !upload) return;
      setUploading(true);
      const result = await withPercent("Uploading...", (onPercent) => upload(plan.send, onPercent)).finally(() => setUploading(false));
      if (!result.ok) {
        showToast(result.message, { variant: "danger" });
        return;
      }
      showToast(uploadedText, { variant: "success" });
      void reload();
      latest.current.onChanged?.();
    },
    [overallLimitMB, uploadedText, reload],
  );

  return { attachments, loading, uploading, confirmingId, setConfirmingId, reload, view, remove, addFiles };
}

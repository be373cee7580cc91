import { useEffect, useRef, useState } from "react";
import type { ServiceFailure } from "@/core/service";
import { showToast } from "@/shared/kit";
import type { PickerOption } from "@/shared/pickers";
import { underLoader, type LoaderText } from "./enquirySaving";
import { loadedEnquiry, type LoadedEnquiry, type LoadKind } from "./loadedEnquiry";

type StoredRecord = Record<string, unknown>;

/** The record of a reply: the object itself, or the first item of a list. */
export function recordOf(data: unknown): StoredRecord | undefined {
  const record = Array.isArray(data) ? data[0] : data;
  return record && typeof record === "object" ? (record as StoredRecord) : undefined;
}

type LoadOptions = {
  kind: LoadKind;
  loader: LoaderText;
  failure: string;
  request: () => Promise<{ ok: true; data: unknown } | ServiceFailure>;
  /** Fills the form; called once the record is read. */
  onLoaded: (loaded: LoadedEnquiry) => void;
};

export type LoadState = { status: "loading" | "loaded" | "failed"; loaded?: LoadedEnquiry; folder?: PickerOption };

/** Reads the page's record once under the loader; a missing record counts as a failure. */
export function useLoadedRecord({ kind, loader, failure, request, onLoaded }: LoadOptions): LoadState {
  const [state, setState] = useState<LoadState>({ status: "loading" });
  const started = useRef(false);
  const latest = useRef({ request, onLoaded, loader, failure, kind });
  latest.current = { request, onLoaded, loader, failure, kind };
  useEffect(() => {
    if (started.current) return;
    started.current = true;
    const { request: read, loader: text, kind: loadKind } = latest.current;
    void underLoader(text, read)
      .catch(() => undefined)
      .then((result) => {
        const record = result && result.ok ? recordOf(result.data) : undefined;
        if (!record) {
          showToast(latest.current.failure, { variant: "danger" });
          setState({ status: "failed" });
          return;
        }
        const loaded = loadedEnquiry(record, loadKind);
        latest.current.onLoaded(loaded);
        const folderName = typeof record.nameOfEnquiryFolder === "string" ? record.nameOfEnquiryFolder : "";
        const folder = loaded.values.idOfEnquiryFolder && folderName ? { value: loaded.values.idOfEnquiryFolder, label: folderName } : undefined;
        setState({ status: "loaded", loaded, folder });
      });
  }, []);
  return state;
}

import { useCallback, useEffect, useState } from "react";
import { uploadRestoreArchive, verifyRestoreToken, type FirmInfo } from "./restoreRequests";
import { NO_TOKEN_TEXT } from "./restoreTexts";

export type RestoreState = "loading" | "invalid" | "ready" | "uploading" | "restoring" | "success" | "error";

/** The restore page's state: token check, chosen file, upload progress and outcome. */
export function useRestoreFlow(token: string | undefined) {
  const [state, setState] = useState<RestoreState>(token ? "loading" : "invalid");
  const [message, setMessage] = useState(token ? "" : NO_TOKEN_TEXT);
  const [firm, setFirm] = useState<FirmInfo>({});
  const [file, setFile] = useState<File | null>(null);
  const [sent, setSent] = useState(0);
  const [total, setTotal] = useState(0);

  useEffect(() => {
    if (!token) return;
    let open = true;
    void verifyRestoreToken(token).then((check) => {
      if (!open) return;
      if (check.ok) {
        setFirm(check.firm);
        setState("ready");
      } else {
        setMessage(check.text);
        setState("invalid");
      }
    });
    return () => {
      open = false;
    };
  }, [token]);

  const upload = useCallback(async () => {
    if (!file || !token || state !== "ready") return;
    setState("uploading");
    setSent(0);
    setTotal(file.size);
    setMessage("");
    const outcome = await uploadRestoreArchive(token, file, (bytesSent, bytesTotal) => {
      setSent(bytesSent);
      const known = bytesTotal > 0 ? bytesTotal : file.size;
      if (bytesTotal > 0) setTotal(bytesTotal);
      // Everything is sent: the service now restores while the request stays open.
      if (bytesSent >= known) setState("restoring");
    });
    if (outcome.ok) {
      setState("success");
    } else {
      setMessage(outcome.text);
      setState("error");
    }
  }, [file, token, state]);

  const tryAgain = useCallback(() => {
    setMessage("");
    setState("ready");
  }, []);

  return { state, message, firm, file, setFile, sent, total, upload, tryAgain };
}

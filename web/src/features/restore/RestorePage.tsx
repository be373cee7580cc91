import { useState, type ReactNode } from "react";
import { readRestoreToken } from "./readRestoreToken";
import { formatFileSize as formatSize } from "@/shared/format";
import { styles, tones, type Tone } from "./restorePageStyles";
import { useRestoreFlow } from "./useRestoreFlow";

export const ARCHIVE_TYPES = ".tar.gz,.tgz,application/gzip,application/x-gzip,application/x-tar";

function Note({ tone, children }: { tone: Tone; children: ReactNode }) {
  return (
    <div role={tone === "error" ? "alert" : "status"} data-tone={tone} style={{ ...styles.note, ...tones[tone] }}>
      {children}
    </div>
  );
}

function FirmBadge({ firmName, firmUsername }: { firmName?: string; firmUsername?: string }) {
  return (
    <div style={styles.badge} data-testid="restore-firm">
      <span style={styles.dot} aria-hidden />
      <div>
        <div style={styles.badgeLabel}>Firm</div>
        <div style={{ fontWeight: 600 }}>{firmName || firmUsername}</div>
        {firmName && firmUsername ? <div style={styles.small}>@{firmUsername}</div> : null}
      </div>
    </div>
  );
}

/**
 * The page a mailed restore link opens, outside the session: checks the link's
 * token, shows the firm, uploads a backup archive with progress and reports the outcome.
 */
export default function RestorePage({ pathname = window.location.pathname }: { pathname?: string }) {
  const [token] = useState(() => readRestoreToken(pathname));
  const flow = useRestoreFlow(token);
  const { state, file, sent, total } = flow;
  const active = state === "ready" || state === "uploading" || state === "restoring";
  const fraction = total > 0 ? Math.min(1, Math.max(0, sent / total)) : 0;

  return (
    <div style={styles.page}>
      <main style={styles.card}>
        <h1 style={styles.title}>Restore firm data</h1>
        <p style={styles.subtitle}>Upload a backup archive to replace this firm's current data.</p>

        {state === "loading" && <Note tone="muted">Verifying link…</Note>}
        {state === "invalid" && <Note tone="error">{flow.message}</Note>}

        {active && (
          <>
            <FirmBadge firmName={flow.firm.firmName} firmUsername={flow.firm.firmUsername} />
            <Note tone="warning">
              Uploading replaces ALL of this firm's data. Active users will be signed out automatically and can sign back in once the restore
              finishes.
            </Note>
            <input
              type="file"
              aria-label="Backup archive"
              accept={ARCHIVE_TYPES}
              disabled={state !== "ready"}
              onChange={(event) => flow.setFile(event.target.files?.[0] ?? null)}
            />
            {file && (
              <div style={styles.small} data-testid="restore-file">
                {file.name} · {formatSize(file.size)}
              </div>
            )}
            {state === "uploading" && (
              <div>
                <div style={styles.small} data-testid="restore-progress-label">
                  Uploading… {formatSize(sent)} / {formatSize(total)}
                </div>
                <div style={styles.progressTrack} role="progressbar" aria-valuemin={0} aria-valuemax={1} aria-valuenow={fraction}>
                  <div style={{ ...styles.progressBar, width: `${fraction * 100}%` }} />
                </div>
              </div>
            )}
            {state === "restoring" && (
              <Note tone="muted">
                Upload complete. Server is restoring the archive — this may take a few minutes for large firms. Don't close this tab.
              </Note>
            )}
            <button
              type="button"
              style={{ ...styles.button, opacity: state === "ready" && file ? 1 : 0.5 }}
              disabled={state !== "ready" || !file}
              onClick={() => void flow.upload()}
            >
              {state === "uploading" ? "Uploading…" : state === "restoring" ? "Restoring…" : "Upload and restore"}
            </button>
          </>
        )}

        {state === "success" && (
          <>
            <Note tone="success">Restore complete. You can now sign in with your account credentials.</Note>
            <a href="/" style={styles.link}>
              Go to sign-in
            </a>
          </>
        )}

        {state === "error" && (
          <>
            <Note tone="error">{flow.message}</Note>
            <button type="button" style={styles.button} onClick={flow.tryAgain}>
              Try a different file
            </button>
          </>
        )}
      </main>
    </div>
  );
}

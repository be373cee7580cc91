import { Button } from "@heroui/react";
import { updateCheckerStore, type UpdateSource } from "./updateCheckerStore";

const messages: Record<UpdateSource, { text: string; footnote: string; button: string }> = {
  "platform-unavailable": {
    text: "A newer version is available, but there is no desktop build for your platform yet. Please use the web app to continue.",
    footnote: "Desktop builds for your platform are currently under development.",
    button: "Open Web App",
  },
  external: {
    text: "Your version is no longer supported. Please reinstall the latest build.",
    footnote: "The auto-updater couldn't reach a matching installer. Download from the website to continue.",
    button: "Open Download Page",
  },
  builtin: {
    text: "A new version of Vornhal is ready.",
    footnote: "Installing this update is required to continue using the app.",
    button: "Install & Restart",
  },
  manual: {
    text: "A new version of Vornhal is ready.",
    footnote: "Installing this update is required to continue using the app.",
    button: "Install & Restart",
  },
};

/** The update dialog: what was found, and the one button that moves on (or retries). */
export function UpdateAvailableDialog({ onAction }: { onAction: () => void }) {
  const info = updateCheckerStore((state) => state.info);
  const phase = updateCheckerStore((state) => state.phase);
  if (!info) return null;
  const message = messages[info.source];
  const busy = phase === "downloading" || phase === "installing";
  return (
    <div className="flex flex-col gap-4 p-6" data-update-dialog={info.source} data-update-phase={phase}>
      <h2 className="text-xl font-semibold">Update Available</h2>
      <p className="text-sm text-muted">{message.text}</p>
      <p className="font-mono text-sm">
        {info.currentVersion}
        {" → "}
        {info.version}
      </p>
      {info.notes ? <div className="max-h-40 overflow-y-auto whitespace-pre-wrap rounded-lg bg-default/40 p-3 text-sm">{info.notes}</div> : null}
      <p className="text-xs text-muted">{message.footnote}</p>
      <Button variant="primary" className="w-full" isDisabled={busy} onPress={onAction}>
        {phase === "error" ? "Retry" : message.button}
      </Button>
    </div>
  );
}

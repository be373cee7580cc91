import { toast, Tooltip } from "@heroui/react";
import type { ReactNode } from "react";

interface CopyableValueProps {
  copyText: string;
  children: ReactNode;
  className?: string;
}

async function copyToClipboard(copyText: string) {
  if (!copyText) return;
  try {
    await navigator.clipboard.writeText(copyText);
    toast.success("Copied to clipboard");
  } catch {
    toast.danger("Could not copy to the clipboard");
  }
}

/** A result value that copies its plain text to the clipboard when clicked. */
export function CopyableValue({ copyText, children, className }: CopyableValueProps) {
  return (
    <Tooltip delay={300}>
      <Tooltip.Trigger
        className={`cursor-copy rounded text-left tabular-nums hover:bg-default/60 ${className ?? ""}`}
        onClick={(event) => {
          event.currentTarget.blur();
          void copyToClipboard(copyText);
        }}
        onKeyDown={(event) => {
          if (event.key !== "Enter" && event.key !== " ") return;
          event.preventDefault();
          void copyToClipboard(copyText);
        }}
      >
        {children}
      </Tooltip.Trigger>
      <Tooltip.Content>Click to Copy</Tooltip.Content>
    </Tooltip>
  );
}

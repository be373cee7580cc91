import { Copy, Minus, Square, X } from "lucide-react";
import type { ReactNode } from "react";
import { mergeClassNames } from "../theme/mergeClassNames";

type WindowButtonsProps = {
  maximized: boolean;
  onMinimize: () => void;
  onToggleMaximize: () => void;
  onClose: () => void;
  onPointerEnter: () => void;
};

function WindowButton({ label, onPress, danger, children }: { label: string; onPress: () => void; danger?: boolean; children: ReactNode }) {
  return (
    <button
      type="button"
      tabIndex={-1}
      aria-label={label}
      title={label}
      onClick={onPress}
      className={mergeClassNames(
        "flex h-8 w-11 items-center justify-center text-neutral-700 transition-colors dark:text-neutral-200",
        danger ? "hover:bg-red-600 hover:text-white" : "hover:bg-black/10 dark:hover:bg-white/10",
      )}
    >
      {children}
    </button>
  );
}

/** Minimise, maximise (restore icon while maximised) and close. */
export function WindowButtons({ maximized, onMinimize, onToggleMaximize, onClose, onPointerEnter }: WindowButtonsProps) {
  return (
    <div className="flex h-8 items-stretch" onPointerEnter={onPointerEnter}>
      <WindowButton label="Minimize" onPress={onMinimize}>
        <Minus size={14} aria-hidden />
      </WindowButton>
      <WindowButton label="Maximize" onPress={onToggleMaximize}>
        {maximized ? <Copy size={14} aria-hidden data-icon="restore" /> : <Square size={14} aria-hidden data-icon="maximize" />}
      </WindowButton>
      <WindowButton label="Close" onPress={onClose} danger>
        <X size={14} aria-hidden />
      </WindowButton>
    </div>
  );
}

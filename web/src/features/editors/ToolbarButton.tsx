import { Tooltip } from "@heroui/react";
import type { ReactNode } from "react";
import { mergeClassNames } from "@/core/theme";
import { Button } from "@/shared/kit";

export type ToolbarButtonProps = {
  label: string;
  icon: ReactNode;
  onPress: () => void;
  active?: boolean;
  disabled?: boolean;
  /** For a button that opens a popover: whether it is open. */
  expanded?: boolean;
};

/** An icon button of an editor toolbar: named by its tooltip, highlighted while its format applies, and never taking the focus from the text. */
export function ToolbarButton({ label, icon, onPress, active = false, disabled = false, expanded }: ToolbarButtonProps) {
  return (
    <Tooltip delay={500} closeDelay={0}>
      <Button
        isIconOnly
        size="sm"
        variant={active ? "secondary" : "ghost"}
        animationLevel={0}
        aria-label={label}
        aria-pressed={expanded === undefined ? active : undefined}
        aria-expanded={expanded}
        isDisabled={disabled}
        preventFocusOnPress
        className={mergeClassNames("size-8 min-w-8", active && "text-accent")}
        onPress={onPress}
      >
        {icon}
      </Button>
      <Tooltip.Content>{label}</Tooltip.Content>
    </Tooltip>
  );
}

export function ToolbarDivider({ vertical = false }: { vertical?: boolean }) {
  return <span aria-hidden className={vertical ? "mx-1 my-0.5 h-px w-6 bg-separator" : "mx-1 h-6 w-px self-center bg-separator"} />;
}

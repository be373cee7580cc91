import { Check } from "lucide-react";
import type { ReactNode } from "react";
import { MenuEntryText } from "./MenuSubmenu";

type MenuActionProps = {
  label: string;
  description?: string;
  onPress: () => void;
  badge?: ReactNode;
  /** Set for an entry that toggles: ticked while on. */
  checked?: boolean;
  disabled?: boolean;
  /** Shown in the danger colour: the entry removes something. */
  danger?: boolean;
};

/** One entry of a page menu: a title over its description. */
export function MenuAction({ label, description, onPress, badge, checked, disabled, danger }: MenuActionProps) {
  return (
    <button
      type="button"
      role={checked === undefined ? "menuitem" : "menuitemcheckbox"}
      aria-checked={checked}
      disabled={disabled}
      className={`flex w-full items-center justify-between gap-3 rounded-lg px-2 py-2 text-left hover:bg-default/60 disabled:opacity-50 ${danger ? "text-danger" : ""}`}
      onClick={onPress}
    >
      <MenuEntryText label={label} description={description} badge={badge} />
      {checked ? <Check className="size-4" aria-hidden /> : null}
    </button>
  );
}

import type { ReactNode } from "react";
import { Button } from "@/shared/kit";
import { SearchBox } from "./SearchBox";

export type ContactsPageShellProps = {
  onBack: () => void;
  /** The line naming whose contact persons these are. */
  ownerLine: ReactNode;
  search: string;
  onSearch: (text: string) => void;
  /** Shown when set: opens the add dialog. */
  onAdd?: () => void;
  children: ReactNode;
};

/** The frame of a contact-persons page: back action, heading, owner, search and add. */
export function ContactsPageShell({ onBack, ownerLine, search, onSearch, onAdd, children }: ContactsPageShellProps) {
  return (
    <section className="flex h-full min-h-0 flex-col">
      <header className="flex flex-col gap-3 px-6 pt-6 pb-3">
        <div>
          <Button size="sm" variant="ghost" onPress={onBack}>
            {"< Back"}
          </Button>
        </div>
        <div className="flex flex-wrap items-end justify-between gap-3">
          <div className="min-w-0">
            <h1 className="text-2xl font-semibold">Contact Persons</h1>
            <p className="mt-1 text-sm text-muted">{ownerLine}</p>
          </div>
          <div className="flex items-center gap-2">
            <SearchBox value={search} onChange={onSearch} placeholder="Search contact persons..." />
            {onAdd ? <Button onPress={onAdd}>+ Add Contact Person</Button> : null}
          </div>
        </div>
      </header>
      <div className="custom-scrollbar min-h-0 flex-1 overflow-y-auto px-6 py-4">{children}</div>
    </section>
  );
}

/** A person's name as lists show it: the given parts joined by blanks. */
export const joinedName = (...parts: Array<string | undefined>) =>
  parts
    .map((part) => (part ?? "").trim())
    .filter(Boolean)
    .join(" ");

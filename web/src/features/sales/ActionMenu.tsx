import { Dropdown } from "@heroui/react";
import { EllipsisVertical } from "lucide-react";
import type { MenuEntry, MenuGroup } from "./actionMenuTypes";

type ActionMenuProps<Id extends string> = {
  /** The accessible name of the button and the menu. */
  label: string;
  groups: MenuGroup<Id>[];
  onAction: (entry: MenuEntry<Id>) => void;
  /** Draws an attention dot on the menu button. */
  marked?: boolean;
};

/** A small dot telling that something under it waits for attention. */
function AttentionDot({ label }: { label: string }) {
  return <span role="status" aria-label={label} className="inline-block size-2 shrink-0 rounded-full bg-warning" />;
}

function EntryItem<Id extends string>({ entry, onAction }: { entry: MenuEntry<Id>; onAction: (entry: MenuEntry<Id>) => void }) {
  return (
    <Dropdown.Item
      id={entry.id}
      textValue={entry.title}
      isDisabled={entry.disabled}
      variant={entry.danger ? "danger" : undefined}
      onAction={() => onAction(entry)}
    >
      <span className="flex items-center gap-2">
        <span className="flex flex-col">
          <span className={entry.danger ? "text-sm font-medium text-danger" : "text-sm font-medium"}>{entry.title}</span>
          <span className="text-xs text-muted">{entry.description}</span>
        </span>
        {entry.marked ? <AttentionDot label="Pending" /> : null}
      </span>
    </Dropdown.Item>
  );
}

/** A page's action menu: an ellipsis button opening its groups as sub-menus and its lone entries in place. */
export function ActionMenu<Id extends string>({ label, groups, onAction, marked = false }: ActionMenuProps<Id>) {
  return (
    <Dropdown>
      <Dropdown.Trigger aria-label={label} className="relative rounded-lg border border-border p-2 hover:bg-default/60">
        <EllipsisVertical className="size-4" aria-hidden />
        {marked ? (
          <span className="absolute -right-1 -top-1">
            <AttentionDot label="Pending deliveries" />
          </span>
        ) : null}
      </Dropdown.Trigger>
      <Dropdown.Popover placement="bottom end" className="min-w-[240px]">
        <Dropdown.Menu aria-label={label}>
          {groups.map((group) =>
            group.title ? (
              <Dropdown.SubmenuTrigger key={group.id}>
                <Dropdown.Item id={group.id} textValue={group.title}>
                  <span className="flex w-full items-center justify-between gap-3">
                    <span className="flex flex-col">
                      <span className="text-sm font-medium">{group.title}</span>
                      <span className="text-xs text-muted">{group.description}</span>
                    </span>
                    {group.marked ? <AttentionDot label="Pending" /> : null}
                    <Dropdown.SubmenuIndicator />
                  </span>
                </Dropdown.Item>
                <Dropdown.Popover className="min-w-[260px]">
                  <Dropdown.Menu aria-label={group.title}>
                    {group.entries.map((entry) => (
                      <EntryItem key={entry.id} entry={entry} onAction={onAction} />
                    ))}
                  </Dropdown.Menu>
                </Dropdown.Popover>
              </Dropdown.SubmenuTrigger>
            ) : (
              <Dropdown.Section key={group.id} aria-label="More" className={group.inline ? undefined : "mt-1 border-t border-border pt-1"}>
                {group.entries.map((entry) => (
                  <EntryItem key={entry.id} entry={entry} onAction={onAction} />
                ))}
              </Dropdown.Section>
            ),
          )}
        </Dropdown.Menu>
      </Dropdown.Popover>
    </Dropdown>
  );
}

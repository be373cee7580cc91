import { Dropdown } from "@heroui/react";
import { EllipsisVertical } from "lucide-react";
import type { MenuEntry, MenuGroup } from "./enquiryMenu";

type EnquiryMenuProps<Id extends string> = {
  groups: MenuGroup<Id>[];
  onAction: (entry: MenuEntry<Id>) => void;
};

function EntryItem<Id extends string>({ entry, onAction }: { entry: MenuEntry<Id>; onAction: (entry: MenuEntry<Id>) => void }) {
  return (
    <Dropdown.Item
      id={entry.id}
      textValue={entry.title}
      isDisabled={entry.disabled}
      variant={entry.danger ? "danger" : undefined}
      onAction={() => onAction(entry)}
    >
      <span className="flex flex-col">
        <span className={entry.danger ? "text-sm font-medium text-danger" : "text-sm font-medium"}>{entry.title}</span>
        <span className="text-xs text-muted">{entry.description}</span>
      </span>
    </Dropdown.Item>
  );
}

/** The enquiry's menu: an ellipsis button opening its groups as sub-menus, and lone entries after a separator. */
export function EnquiryMenu<Id extends string>({ groups, onAction }: EnquiryMenuProps<Id>) {
  return (
    <Dropdown>
      <Dropdown.Trigger aria-label="Enquiry actions" className="rounded-lg border border-border p-2 hover:bg-default/60">
        <EllipsisVertical className="size-4" aria-hidden />
      </Dropdown.Trigger>
      <Dropdown.Popover placement="bottom end" className="min-w-[240px]">
        <Dropdown.Menu aria-label="Enquiry actions">
          {groups.map((group) =>
            group.title ? (
              <Dropdown.SubmenuTrigger key={group.id}>
                <Dropdown.Item id={group.id} textValue={group.title}>
                  <span className="flex w-full items-center justify-between gap-3">
                    <span className="flex flex-col">
                      <span className="text-sm font-medium">{group.title}</span>
                      <span className="text-xs text-muted">{group.description}</span>
                    </span>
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
              <Dropdown.Section key={group.id} aria-label="More" className="mt-1 border-t border-border pt-1">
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

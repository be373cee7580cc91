import { MenuAction, PageMenu, TableSubmenu } from "@/shared/table";

type EnquiriesMenuProps = { onRefresh: () => void; onResetFilters: () => void; onFollowUp: () => void };

/** The page's options: columns, refresh, reset filters and the vendor follow-up. */
export function EnquiriesMenu({ onRefresh, onResetFilters, onFollowUp }: EnquiriesMenuProps) {
  return (
    <PageMenu label="Enquiries options">
      <TableSubmenu id="procurement-enquiries" />
      <MenuAction label="Refresh" description="Reload the current page" onPress={onRefresh} />
      <MenuAction label="Reset Filters" description="Clear every active search filter" onPress={onResetFilters} />
      <MenuAction label="Vendor Follow-up" description="Chase vendors who haven't quoted yet" onPress={onFollowUp} />
    </PageMenu>
  );
}

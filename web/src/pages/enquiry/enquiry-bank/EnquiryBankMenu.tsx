import { Popover } from "@heroui/react";
import { EllipsisVertical } from "lucide-react";
import { MenuSubmenu, TableSubmenu, TooltipVisibilitySubmenu, type TooltipKey } from "@/shared/table";
import { useEnquiryDefaults } from "./enquiryDefaultsStore";
import { enquiryStatusOptions, statusLabel } from "./enquiryStatuses";
import { MenuAction } from "@/shared/filters";

const bankTooltips: readonly TooltipKey[] = ["customer", "contactPerson", "product", "price"];

type EnquiryBankMenuProps = {
  queued: boolean;
  queuedCount: number;
  onAdvancedSearch: () => void;
  onQuotationSearch: () => void;
  onManageFolders: () => void;
  onToggleQueued: () => void;
  onFollowUp: () => void;
};

const badgeClass = "rounded-full bg-default px-2 py-0.5 text-xs font-normal";

/** The bank's one menu button: columns, hover previews, the default status, searches, folders and views. */
export function EnquiryBankMenu(props: EnquiryBankMenuProps) {
  const defaultStatus = useEnquiryDefaults((state) => state.defaultStatus);
  const setDefaultStatus = useEnquiryDefaults((state) => state.setDefaultStatus);
  return (
    <Popover>
      <Popover.Trigger aria-label="Enquiry Bank menu" className="inline-flex">
        <span className="inline-flex items-center rounded-lg border border-border px-3 py-2 hover:bg-default/60">
          <EllipsisVertical className="size-4" aria-hidden />
        </span>
      </Popover.Trigger>
      <Popover.Content placement="bottom end" className="min-w-[300px]">
        <Popover.Dialog aria-label="Enquiry Bank menu" className="p-1">
          <TableSubmenu id="enquiry-table" />
          <TooltipVisibilitySubmenu keys={bankTooltips} />
          <MenuSubmenu
            label="Default Status"
            description="Default Status applied when page opens"
            badge={<span className={badgeClass}>{defaultStatus ? statusLabel(defaultStatus) : "All"}</span>}
          >
            {enquiryStatusOptions
              .filter((option) => option.value !== "")
              .map((option) => (
                <MenuAction
                  key={option.value}
                  label={option.label}
                  checked={defaultStatus === option.value}
                  onPress={() => setDefaultStatus(option.value)}
                />
              ))}
            <MenuAction label="Reset" onPress={() => setDefaultStatus("")} />
          </MenuSubmenu>
          <MenuSubmenu label="Search" description="Advanced filters & quotation lookup">
            <MenuAction label="Advanced Search" description="Filter enquiries with advanced rules" onPress={props.onAdvancedSearch} />
            <MenuAction
              label="Search Quotation Number"
              description="Find an enquiry/order by its offer number, any format"
              onPress={props.onQuotationSearch}
            />
          </MenuSubmenu>
          <MenuSubmenu label="Folders" description="Organize enquiries into folders">
            <MenuAction label="Manage Folders" onPress={props.onManageFolders} />
          </MenuSubmenu>
          <MenuAction
            label="Show queued only"
            description={props.queued ? "Showing only queued enquiries" : "Filter to enquiries awaiting send"}
            badge={<span className="rounded-full bg-warning/30 px-2 py-0.5 text-xs font-normal text-warning-foreground">{props.queuedCount}</span>}
            checked={props.queued}
            onPress={props.onToggleQueued}
          />
          <MenuAction label="Customer Follow-up" description="Chase quotations that have no PO yet" onPress={props.onFollowUp} />
        </Popover.Dialog>
      </Popover.Content>
    </Popover>
  );
}

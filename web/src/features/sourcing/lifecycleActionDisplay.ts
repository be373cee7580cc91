import type { SourcingAuditAction } from "@vornhal/model/records/sourcingEvent";
import {
  Award,
  CircleDot,
  FilePlus,
  FileText,
  Grid3x3,
  Lock,
  LockOpen,
  Mail,
  MailCheck,
  Pencil,
  Inbox,
  Send,
  Undo2,
  UserX,
  type LucideIcon,
} from "lucide-react";
import type { ChipColor } from "@/shared/kit/StatusChip";

export type LifecycleActionDisplay = { label: string; color: ChipColor; icon: LucideIcon };

/** How each audit action shows in the lifecycle viewer. */
export const lifecycleActionDisplay: Readonly<Record<SourcingAuditAction, LifecycleActionDisplay>> = {
  create: { label: "Created", color: "default", icon: FilePlus },
  release: { label: "Released", color: "accent", icon: Send },
  "matrix-change": { label: "Matrix Updated", color: "default", icon: Grid3x3 },
  "follow-up": { label: "Follow-Up Sent", color: "accent", icon: Mail },
  "vendor-emailed": { label: "Vendor Emailed", color: "accent", icon: MailCheck },
  "quotation-submit": { label: "Quotation Received", color: "accent", icon: Inbox },
  "award-place": { label: "Award Placed", color: "success", icon: Award },
  "award-revert": { label: "Award Reverted", color: "warning", icon: Undo2 },
  close: { label: "Closed", color: "default", icon: Lock },
  cancel: { label: "Closed", color: "default", icon: Lock },
  reopen: { label: "Reopened", color: "warning", icon: LockOpen },
  "auto-no-bid": { label: "Auto No-Bid", color: "default", icon: UserX },
  "po-generated": { label: "PO Generated", color: "success", icon: FileText },
  update: { label: "Updated", color: "default", icon: Pencil },
};

/** Any action the table does not know. */
export const unknownLifecycleAction: LifecycleActionDisplay = { label: "Event", color: "default", icon: CircleDot };

export const lifecycleActionOf = (action: string): LifecycleActionDisplay =>
  Object.hasOwn(lifecycleActionDisplay, action) ? lifecycleActionDisplay[action as SourcingAuditAction] : unknownLifecycleAction;

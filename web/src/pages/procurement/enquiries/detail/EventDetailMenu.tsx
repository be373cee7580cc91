import { MenuAction, PageMenu } from "@/shared/table";

type EventDetailMenuProps = {
  mayClose: boolean;
  mayReopen: boolean;
  showsReopenHistory: boolean;
  onRefresh: () => void;
  onClose: () => void;
  onReopen: () => void;
  onReopenHistory: () => void;
};

/** The detail's actions: refresh, close or reopen under the sourcing rules, and the reopen history. */
export function EventDetailMenu(props: EventDetailMenuProps) {
  return (
    <PageMenu label="Enquiry actions">
      <MenuAction label="Refresh" description="Reload enquiry details" onPress={props.onRefresh} />
      {props.mayClose ? (
        <MenuAction label="Close Enquiry" description="Stop accepting quotes and cancel open invitations" danger onPress={props.onClose} />
      ) : null}
      {props.mayReopen ? (
        <MenuAction label="Reopen Enquiry" description="Restore the enquiry and its cascade-cancelled vendors" onPress={props.onReopen} />
      ) : null}
      {props.showsReopenHistory ? (
        <MenuAction label="View Reopen History" description="See every close and reopen on this enquiry" onPress={props.onReopenHistory} />
      ) : null}
    </PageMenu>
  );
}

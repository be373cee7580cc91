import { Button } from "@/shared/kit";

type FollowUpSelectionBarProps = {
  count: number;
  onClear: () => void;
  /** Left out for users who may not send. */
  onSend?: () => void;
};

/** The bar fixed at the bottom while anything is selected. */
export function FollowUpSelectionBar({ count, onClear, onSend }: FollowUpSelectionBarProps) {
  if (count === 0) return null;
  return (
    <div
      role="region"
      aria-label="Selection"
      className="fixed inset-x-0 bottom-4 z-40 mx-auto flex w-fit items-center gap-3 rounded-2xl border border-border bg-background px-4 py-2 shadow-lg"
    >
      <span className="text-sm font-medium">{`${count} selected`}</span>
      <Button variant="secondary" onPress={onClear}>
        Clear
      </Button>
      {onSend ? <Button onPress={onSend}>Send Follow-ups</Button> : null}
    </div>
  );
}

import { Button } from "./Button";

/** A dialog's last row: one "Close" button at the right. */
export function CloseFooter({ onClose }: { onClose: () => void }) {
  return (
    <div className="flex justify-end">
      <Button variant="secondary" onPress={onClose}>
        Close
      </Button>
    </div>
  );
}

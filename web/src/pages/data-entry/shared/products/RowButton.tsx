import { Button } from "@/shared/kit";

/** A small button in a table row. */
export function RowButton({ label, onPress, danger = false }: { label: string; onPress: () => void; danger?: boolean }) {
  return (
    <Button size="sm" variant={danger ? "danger-soft" : "secondary"} onPress={onPress}>
      {label}
    </Button>
  );
}

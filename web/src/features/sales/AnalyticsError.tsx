import { Button } from "@/shared/kit";

/** A panel's failure with a way to ask again. */
export function AnalyticsError({ message, onRetry }: { message: string; onRetry: () => void }) {
  return (
    <div role="alert" className="flex flex-col items-start gap-2 rounded-xl border border-danger/40 p-3 text-danger">
      <p>{message}</p>
      <Button size="sm" variant="secondary" onPress={onRetry}>
        Retry
      </Button>
    </div>
  );
}

import { CloseFooter } from "@/shared/kit/CloseFooter";
import { NOT_AVAILABLE_YET } from "@/shared/sales/sourcingModalRegistry";

/** The body of an order action whose dialog this version does not have yet. */
export function NotYetAvailableModal({ title, onClose }: { title: string; onClose: () => void }) {
  return (
    <div className="flex flex-col gap-4 p-6">
      <h2 className="text-xl font-semibold">{title}</h2>
      <p className="text-sm text-muted">{NOT_AVAILABLE_YET}</p>
      <CloseFooter onClose={onClose} />
    </div>
  );
}

import { Button } from "@heroui/react";
import { useNavigate } from "react-router-dom";
import { usePageReady } from "./usePageReady";

export const PAGE_REFUSED_TEXT = "You do not have permission to open this page.";

/**
 * Stands in for a page that cannot be shown: one the user may not open, or whose
 * record could not be read. It says why, offers the way back, and ends the global
 * loader the page would have hidden once its data arrived.
 */
export function PageUnavailable({ title, message = PAGE_REFUSED_TEXT }: { title?: string; message?: string }) {
  usePageReady();
  const navigate = useNavigate();
  // A page opened straight by its address has no page of ours to go back to.
  const goBack = () => void (window.history.length > 1 ? navigate(-1) : navigate("/"));
  return (
    <section className="flex flex-col items-start gap-3 p-6" role="alert" data-testid="page-unavailable">
      {title ? <h1 className="text-2xl font-semibold">{title}</h1> : null}
      <p className="text-sm text-muted">{message}</p>
      <Button variant="secondary" onPress={goBack}>
        Go back
      </Button>
    </section>
  );
}

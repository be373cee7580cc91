import type { ServiceFailure } from "@vornhal/model/serviceReply";
import { underLoader } from "@/core/loader";
import { showModalImperative } from "@/core/modals";
import { ConfirmDialog, showToast } from "@/shared/kit";

type Outcome = { success: string; failure: string };

/** A request's result, as far as its outcome goes. */
type Reported = { ok: true } | ServiceFailure;

/** Runs one request of a send modal: its success toast and true, or its `message` (else `failure`) as a danger toast and false. */
export async function reportOutcome(request: Promise<Reported>, outcome: Outcome): Promise<boolean> {
  const result = await request;
  if (result.ok) {
    showToast(outcome.success, { variant: "success" });
    return true;
  }
  showToast(result.message || outcome.failure, { variant: "danger" });
  return false;
}

type IgnoreSteps = Outcome & { title: string; message: string; loader?: string; ignore: () => Promise<Reported> };

/** Asks before marking a mail ignored (no mail, for good), then marks it; true once it was. */
export async function confirmAndIgnore({ title, message, loader, ignore, ...outcome }: IgnoreSteps): Promise<boolean> {
  const confirmed = await showModalImperative<boolean>(
    (res) => <ConfirmDialog title={title} description={message} confirmLabel="Ignore" cancelLabel="Cancel" danger res={res} />,
    {
      size: "sm",
    },
  );
  if (confirmed !== true) return false;
  return loader ? underLoader(loader, () => reportOutcome(ignore(), outcome)) : reportOutcome(ignore(), outcome);
}

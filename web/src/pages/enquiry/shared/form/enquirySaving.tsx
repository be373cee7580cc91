import { globalLoader } from "@/core/loader";
import { showModalImperative } from "@/core/modals";
import { enquiryAddRequest, type JsonRequest, type RequestBody } from "@vornhal/model/requests";
import { sendRequest, type ServiceFailure } from "@/core/service";
import { LineDescriptionError } from "@/features/editors";
import { showToast } from "@/shared/kit";
import type { EnquiryFormValues } from "./enquiryFormValues";
import { enquiryFormMessages } from "./enquiryValidation";
import { FixTheseModal, type FixTheseChoice } from "./FixTheseModal";

export type LoaderText = readonly [title: string, subtitle: string];

/** Runs `work` with the global loader showing the title and subtitle; the loader goes whatever happens. */
export async function underLoader<T>([title, subtitle]: LoaderText, work: () => Promise<T>): Promise<T> {
  const token = globalLoader.show(title, subtitle);
  try {
    return await work();
  } finally {
    globalLoader.hide(token);
  }
}

/**
 * The form's problems, listed in a modal when there are any. Resolves "valid", or what the
 * user chose in the modal ("ok" to go back to the form, "saveDraft" on the draft page).
 */
export async function checkBeforeSaving(
  values: EnquiryFormValues,
  { title = "Please fix the following", offerDraftSave = false }: { title?: string; offerDraftSave?: boolean } = {},
): Promise<"valid" | FixTheseChoice> {
  const messages = enquiryFormMessages(values);
  if (messages.length === 0) return "valid";
  const choice = await showModalImperative<FixTheseChoice>(
    (resolve) => <FixTheseModal title={title} messages={messages} offerDraftSave={offerDraftSave} resolve={resolve} />,
    { size: "md" },
  );
  return choice ?? "ok";
}

type SendOptions = {
  loader: LoaderText;
  success: string;
  failure: (reply: ServiceFailure) => string;
  /** Where to go after a success. */
  to: string;
  navigate: (path: string) => void;
};

/** Sends a save under the loader; tells the user how it went and moves on only after a success. */
/**
 * The form's values as a request's body. The form holds what the user typed (a date may be
 * missing, a mode any text); `checkBeforeSaving` refuses that first, and the service holds the
 * body to the form whatever arrives.
 */
export const formValuesFor = <R extends JsonRequest>(_request: R, values: object) => values as RequestBody<R>;

/** A save's outcome: only whether it went through and, when not, the refusal matter here. */
type SaveResult = { ok: true } | ServiceFailure;

export async function sendSave(send: () => Promise<SaveResult>, { loader, success, failure, to, navigate }: SendOptions): Promise<boolean> {
  let result: SaveResult;
  try {
    result = await underLoader(loader, send);
  } catch (error) {
    // A description that cannot be turned into HTML is refused before anything is sent.
    if (error instanceof LineDescriptionError) {
      showToast(error.message, { variant: "danger" });
      return false;
    }
    throw error;
  }
  if (!result.ok) {
    showToast(failure(result), { variant: "danger" });
    return false;
  }
  showToast(success, { variant: "success" });
  navigate(to);
  return true;
}

/** Sends a new enquiry (an added one or a copy); to the enquiry list after. */
export const sendNewEnquiry = (body: () => Promise<object>, subtitle: string, navigate: (path: string) => void) =>
  sendSave(async () => sendRequest(enquiryAddRequest, formValuesFor(enquiryAddRequest, await body())), {
    loader: ["Saving Enquiry", subtitle],
    success: "Enquiry saved successfully",
    failure: () => "Error saving enquiry, please try again",
    to: "/enquiry",
    navigate,
  });

import { useNavigate, useParams } from "react-router-dom";
import { enquiryDraftConvertRequest, enquiryDraftUpdateRequest, enquiryDraftViewRequest } from "@vornhal/model/requests";
import { sendRequest } from "@/core/service";
import { Button } from "@/shared/kit";
import { checkBeforeSaving, draftBody, EnquiryFormBody, sendSave, useEnquiryForm, useLoadedRecord } from "../../shared/form";

const replyMessageOr = (fallback: string) => (reply: { message: string }) => reply.message || fallback;

/** Continues a saved enquiry draft: saves it again, or converts the stored draft into an enquiry. */
export default function ContinueDraftPage() {
  const { id = "" } = useParams();
  const enquiry = useEnquiryForm();
  const navigate = useNavigate();
  const state = useLoadedRecord({
    kind: "draft",
    loader: ["Loading Draft", "Fetching draft data…"],
    failure: "Error fetching draft, please try again later",
    request: () => sendRequest(enquiryDraftViewRequest, { type: "id", value: id }),
    onLoaded: enquiry.load,
  });
  const saveDraft = async () => {
    await sendSave(async () => sendRequest(enquiryDraftUpdateRequest, draftBody(id, await enquiry.valuesToSend())), {
      loader: ["Saving Draft", "Updating your draft…"],
      success: "Draft updated successfully",
      failure: replyMessageOr("Failed to save draft"),
      to: "/enquiry",
      navigate,
    });
  };
  const convert = async () => {
    const check = await checkBeforeSaving(enquiry.form.getValues(), { title: "Please fix the following before converting", offerDraftSave: true });
    if (check === "saveDraft") return saveDraft();
    if (check !== "valid") return;
    // The service converts the draft as last saved.
    await sendSave(() => sendRequest(enquiryDraftConvertRequest, { _id: id }), {
      loader: ["Converting Draft", "Creating enquiry from draft…"],
      success: "Enquiry created successfully",
      failure: replyMessageOr("Failed to convert draft to enquiry"),
      to: "/enquiry",
      navigate,
    });
  };
  const ready = state.status === "loaded";
  return (
    <EnquiryFormBody
      title="Continue Draft"
      enquiry={enquiry}
      initialFolder={state.folder}
      actions={
        <>
          <Button variant="secondary" isDisabled={!ready} onPress={() => void saveDraft()}>
            Save Draft
          </Button>
          <Button isDisabled={!ready} onPress={() => void convert()}>
            Convert to Enquiry
          </Button>
        </>
      }
    />
  );
}

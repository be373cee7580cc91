import { useNavigate, useParams } from "react-router-dom";
import { enquiryEditRequest } from "@vornhal/model/requests";
import { sendRequest } from "@/core/service";
import { readEnquiry } from "@/features/sales/readEnquiry";
import { Button } from "@/shared/kit";
import { checkBeforeSaving, editBody, EnquiryFormBody, formValuesFor, sendSave, useEnquiryForm, useLoadedRecord } from "../shared/form";

/** Edits a stored enquiry; a submitted one is revised. */
export default function EditEnquiryPage() {
  const { id = "" } = useParams();
  const enquiry = useEnquiryForm();
  const navigate = useNavigate();
  const state = useLoadedRecord({
    kind: "edit",
    loader: ["Loading Enquiry", "Fetching enquiry data…"],
    failure: "Error fetching data, please try again later",
    request: () => readEnquiry(id),
    onLoaded: enquiry.load,
  });
  const revising = state.loaded?.values.currentStatus === "submitted";
  const save = async () => {
    if (!state.loaded || (await checkBeforeSaving(enquiry.form.getValues())) !== "valid") return;
    const carry = state.loaded;
    await sendSave(
      async () => sendRequest(enquiryEditRequest, formValuesFor(enquiryEditRequest, editBody(id, await enquiry.valuesToSend(), carry))),
      {
        loader: ["Updating Enquiry", "Processing & uploading your enquiry…"],
        success: "Enquiry updated successfully",
        failure: () => "Error updating enquiry, please try again",
        to: `/enquiry/view/${id}`,
        navigate,
      },
    );
  };
  return (
    <EnquiryFormBody
      title={revising ? "Revise Enquiry" : "Edit Enquiry"}
      enquiry={enquiry}
      isEditPage
      mode="edit"
      enquiryId={id}
      initialFolder={state.folder}
      actions={
        <Button isDisabled={state.status !== "loaded"} onPress={() => void save()}>
          {revising ? "Revise Enquiry" : "Update Enquiry"}
        </Button>
      }
    />
  );
}

import { useNavigate } from "react-router-dom";
import { Button } from "@/shared/kit";
import { addBody, checkBeforeSaving, EnquiryFormBody, postRecord, sendSave, useEnquiryForm } from "../shared/form";

/** Records a new enquiry. */
export default function AddEnquiryPage() {
  const enquiry = useEnquiryForm();
  const navigate = useNavigate();
  const save = async () => {
    if ((await checkBeforeSaving(enquiry.form.getValues())) !== "valid") return;
    await sendSave(async () => postRecord("records/enquiry/add", addBody(await enquiry.valuesToSend())), {
      loader: ["Saving Enquiry", "Processing & uploading your enquiry…"],
      success: "Enquiry saved successfully",
      failure: () => "Error saving enquiry, please try again",
      to: "/enquiry",
      navigate,
    });
  };
  return <EnquiryFormBody title="Add Enquiry" enquiry={enquiry} actions={<Button onPress={() => void save()}>Save Enquiry</Button>} />;
}

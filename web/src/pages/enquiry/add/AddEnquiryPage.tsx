import { useNavigate } from "react-router-dom";
import { Button } from "@/shared/kit";
import { addBody, checkBeforeSaving, EnquiryFormBody, sendNewEnquiry, useEnquiryForm } from "../shared/form";

/** Records a new enquiry. */
export default function AddEnquiryPage() {
  const enquiry = useEnquiryForm();
  const navigate = useNavigate();
  const save = async () => {
    if ((await checkBeforeSaving(enquiry.form.getValues())) !== "valid") return;
    await sendNewEnquiry(async () => addBody(await enquiry.valuesToSend()), "Processing & uploading your enquiry…", navigate);
  };
  return <EnquiryFormBody title="Add Enquiry" enquiry={enquiry} actions={<Button onPress={() => void save()}>Save Enquiry</Button>} />;
}

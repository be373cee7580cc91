import { useNavigate, useParams, useSearchParams } from "react-router-dom";
import { enquiryCopyRequest } from "@vornhal/model/requests";
import { sendRequest } from "@/core/service";
import { Button } from "@/shared/kit";
import { checkBeforeSaving, copyBody, EnquiryFormBody, sendNewEnquiry, useEnquiryForm, useLoadedRecord } from "../shared/form";

/** Starts a new enquiry from a stored enquiry or sales order. */
export default function CopyEnquiryPage() {
  const { id = "" } = useParams();
  const [search] = useSearchParams();
  const ref = search.get("ref") === "order" ? "order" : "enquiry";
  const enquiry = useEnquiryForm();
  const navigate = useNavigate();
  const state = useLoadedRecord({
    kind: "copy",
    loader: ref === "order" ? ["Loading Order", "Fetching order data to copy…"] : ["Loading Enquiry", "Fetching enquiry data to copy…"],
    failure: "Error fetching data, please try again later",
    request: () => sendRequest(enquiryCopyRequest, { _id: id, ref }),
    onLoaded: enquiry.load,
  });
  const save = async () => {
    if ((await checkBeforeSaving(enquiry.form.getValues())) !== "valid") return;
    await sendNewEnquiry(async () => copyBody(await enquiry.valuesToSend()), "Processing & saving your new enquiry…", navigate);
  };
  return (
    <EnquiryFormBody
      title={ref === "order" ? "Copy Order" : "Copy Enquiry"}
      enquiry={enquiry}
      initialFolder={state.folder}
      actions={
        <Button isDisabled={state.status !== "loaded"} onPress={() => void save()}>
          Save as New Enquiry
        </Button>
      }
    />
  );
}

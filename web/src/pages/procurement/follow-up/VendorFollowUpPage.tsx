import { FollowUpPage } from "@/features/followUp";
import { vendorFollowUp } from "./vendorFollowUpSetup";

/** Vendor invitations still waiting for a quotation: follow-ups for several at once. */
export default function VendorFollowUpPage() {
  return <FollowUpPage setup={vendorFollowUp} />;
}

import { FollowUpPage } from "@/features/followUp";
import { poFollowUp } from "./poFollowUpSetup";

/** Sent purchase orders still waiting for goods: follow-ups for several suppliers at once. */
export default function PoFollowUpPage() {
  return <FollowUpPage setup={poFollowUp} />;
}

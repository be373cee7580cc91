import { lazy } from "react";
import { registerSourcingModal } from "@/shared/sales/sourcingModalRegistry";

const DeliveryEntryForm = lazy(() => import("./DeliveryEntryForm").then((module) => ({ default: module.DeliveryEntryForm })));

/** Lets the order page open the delivery and return entry form by name; its code loads when it first opens. */
export const registerDeliveryEntryForm = () => registerSourcingModal("DeliveryEntryForm", DeliveryEntryForm);

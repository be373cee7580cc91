/**
 * Every request the client makes of the service, one declaration each, grouped by the
 * part of the suite that answers it.
 */
export * from "./serviceRequest";
export * from "./platform";
export * from "./session";
export * from "./notifications";
export * from "./restore";
export * from "./orders";
export * from "./dispatch";
export * from "./quotations";
export * from "./followUp";
export * from "./enquiries";
export * from "./procurement";
export * from "./records";
export * from "./masterRecords";
export * from "./places";
export * from "./settings";

/**
 * The data model shared with the service: identifiers, record shapes, record type
 * names, the permission catalogue and the service channels. Plain TypeScript and
 * zod only, so the stand-in service can import it as it is.
 */
export * from "./objectId";
export * from "./common";
export * from "./permissions";
export * from "./records";
export * from "./mail/mailQueues";
export * from "./mail/mailPolicy";
export * from "./assistant";
export * from "./firm";
export * from "./staff";
export * from "./notifications";
export * from "./channels";
export * from "./numbering";
export * from "./miscSettings";

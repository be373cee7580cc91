export * from "./aiProviderConfig";
export * from "./aiMail";

export * from "./numberParts";
export * from "./datePrefix";
export * from "./numberFormats";
export * from "./formatNumbers";

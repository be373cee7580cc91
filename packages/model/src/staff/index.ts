export * from "./attendance";
export * from "./salary";
export * from "./expenses";
export * from "./travel";

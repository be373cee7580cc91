import { randomBytes } from "node:crypto";

import { isObjectIdString } from "@vornhal/model/objectId";

let counter = randomBytes(3).readUIntBE(0, 3);
const processPart = randomBytes(5).toString("hex");

/** A new 24-hex-digit identifier: seconds, a per-process part and a counter, like the service's. */
export function newObjectId(): string {
  counter = (counter + 1) % 0xffffff;
  const seconds = Math.floor(Date.now() / 1000)
    .toString(16)
    .padStart(8, "0");
  return `${seconds}${processPart}${counter.toString(16).padStart(6, "0")}`;
}

export const isObjectId = isObjectIdString;

/** An identifier of the same shape that nobody can guess from another one: all random. */
export function unguessableObjectId(): string {
  return randomBytes(12).toString("hex");
}

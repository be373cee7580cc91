import { randomBytes, scrypt, timingSafeEqual, type ScryptOptions } from "node:crypto";
import { HashGate } from "./hash-gate.ts";

const keyLength = 64;
const options: ScryptOptions = { N: 16384, r: 8, p: 1, maxmem: 64 * 1024 * 1024 };

/** Two hashes at a time leave the rest of the thread pool to file reads; fifty may wait up to three seconds. */
const gate = new HashGate(2, 50, 3000);

function derive(password: string, salt: Buffer): Promise<Buffer> {
  return gate.run(
    () =>
      new Promise((resolve, reject) => {
        scrypt(password.normalize("NFC"), salt, keyLength, options, (error, key) => (error ? reject(error) : resolve(key)));
      }),
  );
}

/** "scrypt$<salt>$<key>", both base64. */
export async function hashPassword(password: string): Promise<string> {
  const salt = randomBytes(16);
  const key = await derive(password, salt);
  return `scrypt$${salt.toString("base64")}$${key.toString("base64")}`;
}

/** Compares in constant time; a malformed stored hash never matches. */
export async function verifyPassword(password: string, stored: string): Promise<boolean> {
  const [scheme, saltText, keyText] = stored.split("$");
  if (scheme !== "scrypt" || !saltText || !keyText) return false;
  const expected = Buffer.from(keyText, "base64");
  if (expected.length !== keyLength) return false;
  const actual = await derive(password, Buffer.from(saltText, "base64"));
  return timingSafeEqual(actual, expected);
}

/** A stored hash of a random secret: lets an unknown user cost as much time as a known one. */
export const decoyHash = hashPassword(randomBytes(16).toString("hex"));

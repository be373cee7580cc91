/** Keeps the digits of a typed phone number. */
export const phoneDigits = (text: string) => text.replace(/\D/g, "");

/** Digits in groups of four separated by blanks. */
export const groupPhoneDigits = (digits: string) => digits.replace(/(\d{4})(?=\d)/g, "$1 ");

/** Longest phone number as displayed: twelve digits in three groups. */
export const PHONE_DISPLAY_MAX = 14;

/** The digits of a typed value, cut so that their display fits `maxDisplayLength`. */
export function fitPhoneDigits(text: string, maxDisplayLength?: number): string {
  let digits = phoneDigits(text);
  if (maxDisplayLength !== undefined) {
    while (groupPhoneDigits(digits).length > maxDisplayLength) digits = digits.slice(0, -1);
  }
  return digits;
}

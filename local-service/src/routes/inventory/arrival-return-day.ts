/** The firm's time zone: the days of its documents are the days of its calendar. */
export const firmTimeZone = "Asia/Kolkata";

const dayFormat = new Intl.DateTimeFormat("en-CA", { timeZone: firmTimeZone, year: "numeric", month: "2-digit", day: "2-digit" });

/** "YYYY-MM-DD" of an instant in the firm's calendar (so local midnight never slips to the UTC day before). */
export const firmDayOf = (instant: number) => dayFormat.format(new Date(instant));

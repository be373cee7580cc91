import { dayInputText, middayOf } from "@/shared/productLines";

/** Today at 12:00 local time. */
export const todayAtNoon = (now = Date.now()) => middayOf(dayInputText(now))!;

/** The day of an input ("YYYY-MM-DD") at 12:00 local time; today when the input holds none. */
export const dayAtNoon = (dayText: string) => middayOf(dayText) ?? todayAtNoon();

export { dayInputText };

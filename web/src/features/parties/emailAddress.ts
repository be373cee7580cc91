const EMAIL_FORM = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

/** Whether the text has the form of a mail address (something@something.something, no blanks). */
export const isEmailAddress = (text: string) => EMAIL_FORM.test(text);

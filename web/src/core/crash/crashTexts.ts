export const CRASH_TITLE = "The app has crashed";
export const CRASH_TEXT = "Something went wrong and the app couldn't recover. Please restart to continue — your saved data is safe.";

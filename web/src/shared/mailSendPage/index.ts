export { MailSendPage, type MailSendPageConfig } from "./MailSendPage";
export { AutomatedSendNotice, type AutomatedSendNoticeProps } from "./AutomatedSendNotice";
export { SEND_LIST_TYPING_DELAY_MS } from "./useDelayedText";
export { firstSendingAccount } from "./firstSendingAccount";
export { confirmAndIgnore, reportOutcome } from "./mailActions";

export { FollowUpTable } from "./FollowUpTable";
export { BulkFollowUpSendModal, type FollowUpSendTarget } from "./BulkFollowUpSendModal";
export { FollowUpSelectionBar } from "./FollowUpSelectionBar";
export { useFollowUpList, FOLLOW_UP_PAGE_SIZE, type FollowUpListSource } from "./useFollowUpList";
export { useInfiniteList, type ListPage } from "./useInfiniteList";
export { useFollowUpSelection, type FollowUpSelection } from "./useFollowUpSelection";
export { followUpWord, queuedMessage, capitalFollowUps } from "./followUpTexts";
export { fetchValidSendingAccounts, sendingAccountLabel } from "./sendingAccounts";
export { useSentNotice } from "./useSentNotice";

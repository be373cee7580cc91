export { ArrowLeftIcon } from "./ArrowLeftIcon";
export { ArrowRightIcon } from "./ArrowRightIcon";
export { RefreshCWIcon } from "./RefreshCWIcon";
export { CopyIcon } from "./CopyIcon";
export { ClipboardCheckIcon } from "./ClipboardCheckIcon";
export { ChartLineIcon } from "./ChartLineIcon";
export type { AnimatedIconHandle, AnimatedIconProps } from "./useIconAnimation";

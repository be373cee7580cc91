export { globalLoader, MIN_VISIBLE_MS } from "./globalLoader";
export { loaderStore } from "./loaderStore";
export { Loader, type LoaderSize } from "./Loader";
export { LoaderOverlay } from "./LoaderOverlay";
export { withPercent, percentOf } from "./withPercent";
export { underLoader } from "./underLoader";

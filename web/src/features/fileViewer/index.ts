export { fileViewer, openInFileViewer } from "./fileViewerStore";
export { FileViewerHost } from "./FileViewerHost";
export { openExternally, sanitisedExtension, isOpenableExtension } from "./openExternally";
export { viewKindOf, sourceFrom, type FileViewerSource, type FileViewKind } from "./fileSource";

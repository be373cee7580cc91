export { fileViewer, openInFileViewer } from "./fileViewerStore";
export { FileViewerHost } from "./FileViewerHost";
export { openExternally, sanitisedExtension, isRefusedExtension } from "./openExternally";
export { viewKindOf, sourceFrom, type FileViewerSource, type FileViewKind } from "./fileSource";

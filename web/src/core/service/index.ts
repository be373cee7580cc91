export { apiBase, configuredServiceUrl, serviceSocketUrl, computeServiceAddresses, type ServiceAddresses } from "./apiBase";
export { apiClient, versionedApiClient } from "./apiClient";
export { CLIENT_VERSION, WEB_BUILD_VERSION } from "./clientVersion";
export { forceUpdate, FORCE_UPDATE_EVENT } from "./forceUpdate";
export { sessionTokenStore, getSessionToken } from "./sessionTokenStore";
export {
  uploadWithProgress,
  resolveUploadUrl,
  UPLOAD_ABORTED,
  UPLOAD_NETWORK_ERROR,
  type UploadOptions,
  type UploadResult,
} from "./uploadWithProgress";
export { compareVersions, isVersionNewer, isVersionOlder } from "@vornhal/model/versionCompare";
export {
  readServiceError,
  ServiceError,
  NETWORK_ERROR_TEXT,
  type ServiceEnvelope,
  type ServiceFailure,
  type ServiceResult,
  type ServiceSuccess,
} from "./serviceReply";
export {
  sendRequest,
  requireRequest,
  fetchFile,
  sendRequestForm,
  type RequestOptions,
  type RequestResult,
  type DataResult,
  type RequestSuccess,
  type FileResult,
  type FileRequestOptions,
  type FormRequestOptions,
} from "./sendRequest";

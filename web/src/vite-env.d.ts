/// <reference types="vite/client" />

interface ImportMetaEnv {
  /** Web address of the suite's service, used inside the desktop shell. */
  readonly VITE_SERVICE_URL: string;
  /** Web application's address, opened when no desktop build exists for this platform. */
  readonly VITE_WEB_APP_URL?: string;
}

interface ImportMeta {
  readonly env: ImportMetaEnv;
}

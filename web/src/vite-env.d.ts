/// <reference types="vite/client" />

interface ImportMetaEnv {
  /** Web address of the suite's service, used inside the desktop shell. */
  readonly VITE_SERVICE_URL: string;
}

interface ImportMeta {
  readonly env: ImportMetaEnv;
}

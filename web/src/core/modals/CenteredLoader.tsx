import { Loader } from "../loader/Loader";

/** Shown while a page module loads inside a modal. */
export function CenteredLoader() {
  return (
    <div className="flex min-h-[40vh] w-full items-center justify-center">
      <Loader size="sm" />
    </div>
  );
}

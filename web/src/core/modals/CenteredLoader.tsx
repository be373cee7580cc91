import { Loader } from "../loader/Loader";

export type CenteredLoaderProps = {
  message?: string;
  /** Default 240 px. */
  minHeight?: number | string;
};

/** The small loader centred in its box, with an optional message below (page modals, lists, panels). */
export function CenteredLoader({ message, minHeight = 240 }: CenteredLoaderProps) {
  return (
    <div className="flex w-full items-center justify-center" style={{ minHeight }}>
      <Loader size="sm" subtitle={message} />
    </div>
  );
}

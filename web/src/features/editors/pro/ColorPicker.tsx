import { useEffect, useRef, useState, type PointerEvent as ReactPointerEvent, type ReactNode } from "react";
import { Button } from "@/shared/kit";
import { ToolbarButton } from "../ToolbarButton";
import { PRESET_COLORS, hexToHsv, hsvToHex, toHexColor, type Hsv } from "./colorMath";

type ColorPickerProps = {
  label: string;
  icon: ReactNode;
  /** The selection's colour; black is shown when it is empty or not a colour. */
  color: string;
  /** Called when the popover opens, before the focus moves into it. */
  onOpen: () => void;
  onApply: (hex: string) => void;
  onClear: () => void;
};

function dragWithin(element: HTMLElement, event: ReactPointerEvent, onPosition: (x: number, y: number) => void) {
  const place = (clientX: number, clientY: number) => {
    const box = element.getBoundingClientRect();
    const x = box.width ? Math.min(1, Math.max(0, (clientX - box.left) / box.width)) : 0;
    const y = box.height ? Math.min(1, Math.max(0, (clientY - box.top) / box.height)) : 0;
    onPosition(x, y);
  };
  place(event.clientX, event.clientY);
  const move = (moveEvent: PointerEvent) => place(moveEvent.clientX, moveEvent.clientY);
  const stop = () => {
    window.removeEventListener("pointermove", move);
    window.removeEventListener("pointerup", stop);
  };
  window.addEventListener("pointermove", move);
  window.addEventListener("pointerup", stop);
}

/** A colour swatch button of the Pro toolbar with its picker popover. */
export function ColorPicker({ label, icon, color, onOpen, onApply, onClear }: ColorPickerProps) {
  const [open, setOpen] = useState(false);
  const [hsv, setHsv] = useState<Hsv>({ h: 0, s: 0, v: 0 });
  const [hexText, setHexText] = useState("#000000");
  const box = useRef<HTMLDivElement>(null);
  const area = useRef<HTMLDivElement>(null);
  const hue = useRef<HTMLDivElement>(null);
  const current = toHexColor(color) ?? "#000000";

  useEffect(() => {
    if (!open) return;
    const closeOutside = (event: PointerEvent) => {
      if (box.current && !box.current.contains(event.target as Node)) setOpen(false);
    };
    const closeOnEscape = (event: KeyboardEvent) => event.key === "Escape" && setOpen(false);
    document.addEventListener("pointerdown", closeOutside);
    document.addEventListener("keydown", closeOnEscape);
    return () => {
      document.removeEventListener("pointerdown", closeOutside);
      document.removeEventListener("keydown", closeOnEscape);
    };
  }, [open]);

  const show = (next: Hsv) => {
    setHsv(next);
    setHexText(hsvToHex(next));
  };

  const toggle = () => {
    if (open) return setOpen(false);
    onOpen();
    show(hexToHsv(current));
    setOpen(true);
  };

  const typedHex = toHexColor(hexText);
  const chosen = typedHex ?? hsvToHex(hsv);

  return (
    <div ref={box} className="relative inline-flex">
      <ToolbarButton
        label={label}
        active={open}
        expanded={open}
        onPress={toggle}
        icon={
          <span className="flex flex-col items-center leading-none">
            {icon}
            <span aria-hidden data-swatch className="mt-0.5 h-1 w-4 rounded-sm border border-border" style={{ backgroundColor: current }} />
          </span>
        }
      />
      {open ? (
        <div
          role="dialog"
          aria-label={label}
          className="absolute left-0 top-full z-30 mt-1 flex w-56 flex-col gap-2 rounded-lg border border-border bg-surface p-3 shadow-lg"
        >
          <div
            ref={area}
            aria-label="Saturation and brightness"
            className="relative h-28 w-full cursor-crosshair rounded"
            style={{
              backgroundColor: hsvToHex({ h: hsv.h, s: 1, v: 1 }),
              backgroundImage: "linear-gradient(to top, #000, transparent), linear-gradient(to right, #fff, transparent)",
            }}
            onPointerDown={(event) => area.current && dragWithin(area.current, event, (x, y) => show({ h: hsv.h, s: x, v: 1 - y }))}
          >
            <span
              aria-hidden
              className="pointer-events-none absolute size-3 -translate-x-1/2 -translate-y-1/2 rounded-full border-2 border-white shadow"
              style={{ left: `${hsv.s * 100}%`, top: `${(1 - hsv.v) * 100}%` }}
            />
          </div>
          <div
            ref={hue}
            aria-label="Hue"
            className="relative h-3 w-full cursor-pointer rounded"
            style={{ background: "linear-gradient(to right, #f00, #ff0, #0f0, #0ff, #00f, #f0f, #f00)" }}
            onPointerDown={(event) => hue.current && dragWithin(hue.current, event, (x) => show({ ...hsv, h: Math.min(359.99, x * 360) }))}
          >
            <span
              aria-hidden
              className="pointer-events-none absolute top-0 h-3 w-1 -translate-x-1/2 rounded bg-white shadow"
              style={{ left: `${(hsv.h / 360) * 100}%` }}
            />
          </div>
          <div className="grid grid-cols-8 gap-1">
            {PRESET_COLORS.map((preset) => (
              <button
                key={preset}
                type="button"
                aria-label={preset}
                title={preset}
                className="size-5 rounded border border-border"
                style={{ backgroundColor: preset }}
                onClick={() => show(hexToHsv(preset))}
              />
            ))}
          </div>
          <input
            aria-label="Hex colour"
            className="rounded border border-border bg-field px-2 py-1 font-mono text-sm"
            placeholder="#000000"
            value={hexText}
            onChange={(event) => {
              setHexText(event.target.value);
              const parsed = toHexColor(event.target.value);
              if (parsed) setHsv(hexToHsv(parsed));
            }}
          />
          <div className="flex justify-end gap-2">
            <Button
              size="sm"
              variant="secondary"
              animationLevel={0}
              onPress={() => {
                setOpen(false);
                onClear();
              }}
            >
              Clear
            </Button>
            <Button
              size="sm"
              animationLevel={0}
              isDisabled={!typedHex}
              onPress={() => {
                setOpen(false);
                onApply(chosen);
              }}
            >
              Apply
            </Button>
          </div>
        </div>
      ) : null}
    </div>
  );
}

import { folderSwatches } from "@vornhal/model/records/enquiryFolders";
import {
  ColorArea,
  ColorField,
  ColorPicker,
  ColorSlider,
  ColorSwatch,
  ColorSwatchPicker,
  ColorSwatchPickerItem,
  ColorThumb,
  Input,
  Label,
  SliderTrack,
  type Color,
} from "react-aria-components";

const thumbClass = "size-5 rounded-full border-2 border-white shadow-[0_0_0_1px_black] data-[focus-visible]:size-6";

/** A folder's colour: the swatches, a saturation and brightness area, a hue slider and a hex field. */
export function FolderColorPicker({ value, onChange }: { value: string; onChange: (hex: string) => void }) {
  const change = (color: Color) => onChange(color.toString("hex").toLowerCase());
  return (
    <ColorPicker value={value} onChange={change}>
      <div className="flex flex-col gap-3">
        <span className="text-sm font-medium">Color</span>
        <ColorSwatchPicker aria-label="Colour swatches" className="flex flex-wrap gap-2">
          {folderSwatches.map((swatch) => (
            <ColorSwatchPickerItem
              key={swatch}
              color={swatch}
              className="rounded-full outline-none data-[focus-visible]:ring-2 data-[selected]:ring-2 data-[selected]:ring-accent"
            >
              <ColorSwatch className="size-7 rounded-full" />
            </ColorSwatchPickerItem>
          ))}
        </ColorSwatchPicker>
        <ColorArea
          aria-label="Saturation and brightness"
          colorSpace="hsb"
          xChannel="saturation"
          yChannel="brightness"
          className="h-36 w-full rounded-xl"
        >
          <ColorThumb className={thumbClass} />
        </ColorArea>
        <ColorSlider colorSpace="hsb" channel="hue" aria-label="Hue">
          <SliderTrack className="h-6 w-full rounded-lg">
            <ColorThumb className={`${thumbClass} top-1/2`} />
          </SliderTrack>
        </ColorSlider>
        <ColorField className="flex flex-col gap-1 text-sm">
          <Label>Hex</Label>
          <Input className="h-10 rounded-xl border border-border bg-field px-3 font-mono text-sm outline-none focus:border-accent" />
        </ColorField>
      </div>
    </ColorPicker>
  );
}

import { Minus, Plus } from "lucide-react";
import { useId } from "react";
import { fieldBoxClass } from "@/shared/forms";
import { Button } from "@/shared/kit";
import { labelSizeLimits, parseLabelSize, stepLabelSize } from "./labelSize";

type LabelSizeFieldProps = {
  /** What the box shows; the size in force is `parseLabelSize` of it. */
  entry: string;
  onEntryChange: (entry: string) => void;
  isDisabled?: boolean;
};

/** "QR Size (inches)": a number box between a decrement and an increment button. */
export function LabelSizeField({ entry, onEntryChange, isDisabled }: LabelSizeFieldProps) {
  const size = parseLabelSize(entry);
  const step = (direction: 1 | -1) => onEntryChange(String(stepLabelSize(size, direction)));
  const inputId = useId();
  return (
    <div className="flex flex-col gap-1 text-sm">
      <label htmlFor={inputId} className="font-medium">
        QR Size (inches)
      </label>
      <span className="flex items-center gap-2">
        <Button isIconOnly variant="secondary" aria-label="Smaller" isDisabled={isDisabled || size <= labelSizeLimits.min} onPress={() => step(-1)}>
          <Minus size={16} />
        </Button>
        <input
          id={inputId}
          type="number"
          inputMode="decimal"
          min={labelSizeLimits.min}
          max={labelSizeLimits.max}
          step={labelSizeLimits.step}
          className={fieldBoxClass()}
          value={entry}
          disabled={isDisabled}
          onChange={(event) => onEntryChange(event.target.value)}
          onBlur={() => onEntryChange(String(size))}
        />
        <Button isIconOnly variant="secondary" aria-label="Larger" isDisabled={isDisabled || size >= labelSizeLimits.max} onPress={() => step(1)}>
          <Plus size={16} />
        </Button>
      </span>
    </div>
  );
}

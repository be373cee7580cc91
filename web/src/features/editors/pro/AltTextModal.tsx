import { Input, Label, TextField } from "@heroui/react";
import { useState } from "react";
import { Button } from "@/shared/kit";

/** Asks for a picture's alternative text; `onSave` gets the text as typed. */
export function AltTextModal({ initial, onSave }: { initial: string; onSave: (alt: string) => void }) {
  const [alt, setAlt] = useState(initial);
  return (
    <form
      className="flex flex-col gap-4 p-6"
      onSubmit={(event) => {
        event.preventDefault();
        onSave(alt);
      }}
    >
      <h2 className="text-lg font-semibold">Image alt text</h2>
      <TextField value={alt} onChange={setAlt} className="flex flex-col gap-1" autoFocus>
        <Label>Alternative text</Label>
        <Input placeholder="Describes the image for screen readers and broken images" className="w-full" />
      </TextField>
      <p className="text-sm text-muted">Shown to recipients whose email client blocks images and to screen readers.</p>
      <div className="flex justify-end">
        <Button type="submit" animationLevel={0}>
          Save
        </Button>
      </div>
    </form>
  );
}

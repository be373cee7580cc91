import { defaultFolderColor, enquiryFolderForm, folderColorPattern, type EnquiryFolderForm } from "@vornhal/model/records/enquiryFolders";
import { useState } from "react";
import { globalLoader } from "@/core/loader";
import type { ServiceFailure } from "@/core/service";
import { TextField } from "@/shared/forms";
import { Button, showToast } from "@/shared/kit";
import { FolderColorPicker } from "./FolderColorPicker";

type FolderFormDialogProps = {
  mode: "add" | "edit";
  initial?: { name?: string; description?: string; color?: string };
  save: (form: EnquiryFolderForm) => Promise<{ ok: true } | ServiceFailure>;
  onClose: (saved: boolean) => void;
};

const texts = {
  add: { title: "Add Folder", submit: "Add Folder", busy: "Adding...", loader: "Adding folder...", done: "Folder added successfully." },
  edit: { title: "Edit Folder", submit: "Save Changes", busy: "Saving...", loader: "Saving...", done: "Folder updated." },
};

/** The add and edit form of a folder; an unreadable stored colour starts from the default. */
export function FolderFormDialog({ mode, initial, save, onClose }: FolderFormDialogProps) {
  const words = texts[mode];
  const [name, setName] = useState(initial?.name ?? "");
  const [description, setDescription] = useState(initial?.description ?? "");
  const [color, setColor] = useState(initial?.color && folderColorPattern.test(initial.color) ? initial.color : defaultFolderColor);
  const [busy, setBusy] = useState(false);

  const submit = async () => {
    if (busy || !name.trim()) return;
    const form = enquiryFolderForm.safeParse({ name, description, color });
    if (!form.success) {
      showToast(form.error.issues[0]?.message ?? "", { variant: "danger" });
      return;
    }
    setBusy(true);
    const token = globalLoader.show(words.loader);
    const result = await save(form.data);
    globalLoader.hide(token);
    setBusy(false);
    if (!result.ok) {
      showToast(result.message, { variant: "danger" });
      return;
    }
    showToast(words.done, { variant: "success" });
    onClose(true);
  };

  return (
    <div className="flex flex-col gap-4 p-6">
      <h2 className="text-xl font-semibold">{words.title}</h2>
      <TextField
        label="Folder Name"
        placeholder="e.g. High Priority, Q4 2025..."
        value={name}
        onChange={setName}
        autoFocus
        onKeyDown={(event) => {
          if (event.key === "Enter") {
            event.preventDefault();
            void submit();
          } else if (event.key === "Escape") {
            onClose(false);
          }
        }}
      />
      <TextField
        label="Description (optional)"
        placeholder="Brief description of this folder..."
        value={description}
        onChange={setDescription}
        rows={3}
      />
      <FolderColorPicker value={color} onChange={setColor} />
      <div className="flex justify-end gap-3">
        <Button variant="secondary" onPress={() => onClose(false)}>
          Cancel
        </Button>
        <Button isDisabled={!name.trim() || busy} onPress={() => void submit()}>
          {busy ? words.busy : words.submit}
        </Button>
      </div>
    </div>
  );
}

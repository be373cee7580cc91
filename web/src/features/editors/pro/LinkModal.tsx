import { Input, Label, TextField } from "@heroui/react";
import { useState } from "react";
import { Button } from "@/shared/kit";
import { LINK_REFUSED_MESSAGE, isSafeLinkUrl } from "../safeContent";
import { normaliseLinkUrl } from "./linkActions";

export type LinkModalResult = { action: "apply"; text: string; url: string } | { action: "remove" };

type LinkModalProps = {
  initialText: string;
  initialUrl: string;
  editing: boolean;
  onDone: (result: LinkModalResult) => void;
};

/** Asks for a link's text and address; only web, mail and phone addresses are accepted. */
export function LinkModal({ initialText, initialUrl, editing, onDone }: LinkModalProps) {
  const [text, setText] = useState(initialText);
  const [url, setUrl] = useState(initialUrl);
  const [error, setError] = useState<string | null>(null);
  const blank = !url.trim();

  const apply = () => {
    if (blank) return;
    const address = normaliseLinkUrl(url);
    if (!isSafeLinkUrl(address)) {
      setError(LINK_REFUSED_MESSAGE);
      return;
    }
    onDone({ action: "apply", text, url: address });
  };

  return (
    <form
      className="flex flex-col gap-4 p-6"
      onSubmit={(event) => {
        event.preventDefault();
        apply();
      }}
    >
      <h2 className="text-lg font-semibold">{editing ? "Edit link" : "Insert link"}</h2>
      <TextField value={text} onChange={setText} className="flex flex-col gap-1">
        <Label>Text</Label>
        <Input placeholder="Display text (leave blank to use URL)" className="w-full" />
      </TextField>
      <TextField
        value={url}
        onChange={(next) => {
          setUrl(next);
          setError(null);
        }}
        isInvalid={Boolean(error)}
        className="flex flex-col gap-1"
        autoFocus
      >
        <Label>URL</Label>
        <Input placeholder="https://" className="w-full" />
        {error ? (
          <p role="alert" className="text-sm text-danger">
            {error}
          </p>
        ) : null}
      </TextField>
      <div className="flex justify-end gap-2">
        {editing ? (
          <Button variant="danger" animationLevel={0} onPress={() => onDone({ action: "remove" })}>
            Remove
          </Button>
        ) : null}
        <Button type="submit" animationLevel={0} isDisabled={blank}>
          {editing ? "Update" : "Insert"}
        </Button>
      </div>
    </form>
  );
}

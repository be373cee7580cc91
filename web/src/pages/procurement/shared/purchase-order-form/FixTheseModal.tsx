import type { ModalResolve } from "@/core/modals";
import { Button } from "@/shared/kit";

/** What keeps the order from being saved, listed, with one way back to the form. */
export function FixTheseModal({ messages, resolve }: { messages: readonly string[]; resolve: ModalResolve<true> }) {
  return (
    <div className="flex flex-col gap-4 p-6">
      <h2 className="text-lg font-semibold">Please fix the following</h2>
      <ul className="list-disc pl-5 text-sm">
        {messages.map((message) => (
          <li key={message}>{message}</li>
        ))}
      </ul>
      <div className="flex justify-end">
        <Button onPress={() => resolve(true)}>OK</Button>
      </div>
    </div>
  );
}

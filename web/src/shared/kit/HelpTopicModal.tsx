import { BookOpen } from "lucide-react";
import type { ModalResolve } from "@/core/modals";
import { Button } from "./Button";
import type { HelpTopic } from "./helpTopics";

type HelpTopicModalProps = { topic?: HelpTopic; textValue?: string; textTitle: string; resolve: ModalResolve };

/** The help modal: a documented topic, a plain text, or "Coming Soon". */
export function HelpTopicModal({ topic, textValue, textTitle, resolve }: HelpTopicModalProps) {
  if (topic) {
    return (
      <div className="flex flex-col gap-4 p-6">
        <h2 className="text-xl font-semibold">{topic.title}</h2>
        <p className="text-muted">{topic.summary}</p>
        {topic.sections.map((section, i) => (
          <section key={i}>
            {section.heading ? <h3 className="mb-1 font-semibold">{section.heading}</h3> : null}
            {Array.isArray(section.body) ? (
              <ul className="list-disc pl-5 text-sm">
                {section.body.map((line) => (
                  <li key={line}>{line}</li>
                ))}
              </ul>
            ) : (
              <p className="text-sm">{section.body}</p>
            )}
          </section>
        ))}
        {topic.example ? (
          <div className="rounded-xl border border-border bg-default/40 p-3 text-sm">
            <p className="mb-1 font-semibold">{topic.example.title ?? "Example"}</p>
            {topic.example.lines.map((line) => (
              <p key={line}>› {line}</p>
            ))}
          </div>
        ) : null}
        {topic.footnote ? <p className="text-xs italic text-muted">{topic.footnote}</p> : null}
        <Button className="self-end" onPress={() => resolve()}>
          Got it
        </Button>
      </div>
    );
  }
  if (textValue) {
    return (
      <div className="flex flex-col gap-4 p-6">
        <h2 className="text-xl font-semibold">{textTitle}</h2>
        <p className="whitespace-pre-line text-sm">{textValue}</p>
        <Button className="self-end" onPress={() => resolve()}>
          Got it
        </Button>
      </div>
    );
  }
  return (
    <div className="flex flex-col items-center gap-3 p-8 text-center">
      <h2 className="text-xl font-semibold">Coming Soon</h2>
      <BookOpen className="size-10 text-muted" aria-hidden />
      <p className="text-sm text-muted">The documentation for this feature is being written. It will be available here soon.</p>
      <Button variant="secondary" onPress={() => resolve()}>
        Close
      </Button>
    </div>
  );
}

import { useEffect, useLayoutEffect, useRef } from "react";
import { useModal } from "@/core/modals";
import { wsClient } from "@/core/session";
import { FollowUpSentNotice, type SentCount, type SentNoticeTexts } from "./FollowUpSentNotice";

/** A notice's count; `isShown` holds until its notice has been drawn and taken down again. */
type OpenNotice = SentCount & { add: () => void; isShown: () => boolean };

function countFromOne(): OpenNotice {
  let count = 1;
  let drawn = false;
  const listeners = new Set<() => void>();
  return {
    read: () => count,
    subscribe: (listener) => {
      drawn = true;
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
    isShown: () => !drawn || listeners.size > 0,
    add: () => {
      count += 1;
      for (const listener of listeners) listener();
    },
  };
}

/**
 * Counts the "sent" messages of a socket event while the page is open (nothing without an event)
 * and shows them in one notice on the modal stack: messages that come while it is open are
 * added to it, and the next one after it was closed opens a new notice. "Refresh" calls `onRefresh`.
 */
export function useSentNotice(event: string | undefined, texts: SentNoticeTexts, onRefresh: () => void) {
  const { showModal } = useModal();
  const open = useRef<OpenNotice | null>(null);
  const latest = useRef({ texts, onRefresh });
  useLayoutEffect(() => {
    latest.current = { texts, onRefresh };
  });

  useEffect(() => {
    if (!event) return;
    return wsClient.sub(event, () => {
      if (open.current?.isShown()) return open.current.add();
      const notice = countFromOne();
      open.current = notice;
      // Closed from its buttons, the notice stops counting at once; by Escape, once it is taken down.
      const release = () => {
        if (open.current === notice) open.current = null;
      };
      void showModal(
        (resolve) => (
          <FollowUpSentNotice
            sent={notice}
            texts={latest.current.texts}
            onDismiss={() => {
              release();
              resolve();
            }}
            onRefresh={() => {
              release();
              resolve();
              latest.current.onRefresh();
            }}
          />
        ),
        { size: "sm", label: latest.current.texts.title },
      ).then(release);
    });
  }, [event, showModal]);
}

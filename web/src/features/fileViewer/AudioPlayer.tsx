import { Pause, Play } from "lucide-react";
import { useRef, useState } from "react";

/** Minutes and two-digit seconds; "0:00" for a time that is not finite or negative. */
export function formatPlaybackTime(seconds: number): string {
  if (!Number.isFinite(seconds) || seconds < 0) return "0:00";
  const whole = Math.floor(seconds);
  return `${Math.floor(whole / 60)}:${String(whole % 60).padStart(2, "0")}`;
}

export function AudioPlayer({ src, filename }: { src: string; filename?: string }) {
  const audio = useRef<HTMLAudioElement>(null);
  const [playing, setPlaying] = useState(false);
  const [duration, setDuration] = useState(Number.NaN);
  const [current, setCurrent] = useState(0);
  const [dragValue, setDragValue] = useState<number | null>(null);

  const toggle = () => {
    const element = audio.current;
    if (!element) return;
    if (element.paused)
      void element.play().then(
        () => setPlaying(true),
        () => setPlaying(false),
      );
    else {
      element.pause();
      setPlaying(false);
    }
  };
  const seek = () => {
    if (dragValue !== null && audio.current) audio.current.currentTime = dragValue;
    setDragValue(null);
  };
  const known = Number.isFinite(duration) && duration > 0;

  return (
    <div className="flex flex-col gap-3 rounded-xl border border-neutral-200 p-4 dark:border-neutral-800">
      <div className="truncate font-medium">{filename || "Audio"}</div>
      <audio
        ref={audio}
        src={src}
        preload="metadata"
        onLoadedMetadata={(event) => setDuration(event.currentTarget.duration)}
        onDurationChange={(event) => setDuration(event.currentTarget.duration)}
        onTimeUpdate={(event) => setCurrent(event.currentTarget.currentTime)}
        onEnded={() => setPlaying(false)}
        onPause={() => setPlaying(false)}
      />
      <input
        type="range"
        aria-label="Seek"
        min={0}
        max={known ? duration : 1}
        step={0.1}
        value={dragValue ?? current}
        onChange={(event) => setDragValue(Number(event.currentTarget.value))}
        onPointerUp={seek}
        onKeyUp={seek}
        onBlur={seek}
      />
      <div className="flex items-center gap-3">
        <button
          type="button"
          aria-label={playing ? "Pause" : "Play"}
          onClick={toggle}
          className="flex h-10 w-10 items-center justify-center rounded-full bg-neutral-900 text-white dark:bg-neutral-100 dark:text-neutral-900"
        >
          {playing ? <Pause size={18} aria-hidden /> : <Play size={18} aria-hidden />}
        </button>
        <span className="tabular-nums text-sm" data-testid="audio-times">
          {formatPlaybackTime(dragValue ?? current)} / {formatPlaybackTime(duration)}
        </span>
      </div>
    </div>
  );
}

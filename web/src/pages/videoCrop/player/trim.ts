import { clamp } from '@/selection/rect';

/** The kept part of the video, in percent of its length. */
export interface Trim {
  start: number;
  end: number;
}

export type TrimGrip = 'start' | 'end' | 'playhead';

export const WHOLE_VIDEO: Trim = { start: 0, end: 100 };

const SHORTEST_TRIM = 1;

export function excludesPart(trim: Trim): boolean {
  return trim.start > WHOLE_VIDEO.start || trim.end < WHOLE_VIDEO.end;
}

/** The trim, and the position to show, after a grip was dragged to `percent`. */
export function dragGrip(trim: Trim, grip: TrimGrip, percent: number) {
  if (grip === 'playhead') {
    return { trim, position: clamp(percent, trim.start, trim.end) };
  }
  const position =
    grip === 'start'
      ? Math.min(percent, trim.end - SHORTEST_TRIM)
      : Math.max(percent, trim.start + SHORTEST_TRIM);
  return { trim: { ...trim, [grip]: position }, position };
}

export function timeAt(percent: number, duration: number): number {
  return (percent / 100) * duration;
}

/** Minutes, seconds and hundredths: 1.5 reads "00:01:50". */
export function formatTime(seconds: number): string {
  const hundredths = Math.round(seconds * 100);
  return [hundredths / 6000, (hundredths / 100) % 60, hundredths % 100]
    .map((part) => String(Math.floor(part)).padStart(2, '0'))
    .join(':');
}

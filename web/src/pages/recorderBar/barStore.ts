import { create } from 'zustand';
import { currentWindow, invoke, logFailure } from '@/bridge';

const MAX_SECONDS = 30 * 60;
const MAX_GIF_SECONDS = 30;

const INITIAL = {
  /** Whole seconds, without the pauses. */
  duration: 0,
  format: 'mp4',
  maxDuration: MAX_SECONDS,
  isPause: false,
  /** A command is on its way, and clicks are ignored. */
  isBusy: false,
};

export const useRecorderBarStore = create(() => INITIAL);
const { getState, setState } = useRecorderBarStore;

let timer: ReturnType<typeof setInterval> | undefined;

function tick(): void {
  const { duration, maxDuration } = getState();
  if (duration >= maxDuration) stop();
  else setState({ duration: duration + 1 });
}

function runTimer(isRunning: boolean): void {
  clearInterval(timer);
  if (isRunning) timer = setInterval(tick, 1000);
}

export function start({ format }: { format: string }): void {
  setState({ ...INITIAL, format, maxDuration: format === 'gif' ? MAX_GIF_SECONDS : MAX_SECONDS });
  runTimer(true);
}

export async function togglePause(): Promise<void> {
  const { isPause, isBusy } = getState();
  if (isBusy) return;
  setState({ isBusy: true });
  // The time stops only once the recording has: a pause that fails has recorded on.
  try {
    await invoke(isPause ? 'resume_screen_recording_event' : 'pause_screen_recording_event');
    setState({ isPause: !isPause });
    runTimer(isPause);
  } catch (error) {
    console.error(isPause ? '继续录制失败: ' : '暂停录制失败: ', error);
  }
  setState({ isBusy: false });
}

export async function stop(): Promise<void> {
  runTimer(false);
  setState({ isBusy: true });
  await invoke('stop_screen_recording_event').catch(logFailure('结束录制失败: '));
  await invoke('close_panel', { label: currentWindow.label });
}

/** 3725 gives "62:05". */
export function timeText(seconds: number): string {
  return [Math.floor(seconds / 60), seconds % 60]
    .map((part) => `${part}`.padStart(2, '0'))
    .join(':');
}

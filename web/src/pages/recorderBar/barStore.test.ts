import { afterEach, beforeEach, expect, test, vi } from 'vitest';
import { start, timeText, togglePause, useRecorderBarStore } from './barStore';

const invoke = vi.hoisted(() => vi.fn());
vi.mock('@/bridge', () => ({
  invoke,
  currentWindow: { label: 'bar' },
  logFailure: () => () => {},
}));

const commands = () => invoke.mock.calls.map(([name]) => name);
const wait = (seconds: number) => vi.advanceTimersByTimeAsync(seconds * 1000);

beforeEach(() => {
  vi.useFakeTimers();
  invoke.mockReset().mockResolvedValue(null);
});
afterEach(() => {
  vi.useRealTimers();
});

test.each([
  ['gif', '00:30', 30],
  ['mp4', '30:00', 1800],
])('a %s recording ends by itself one second after %s', async (format, text, seconds) => {
  start({ format });
  await wait(seconds);
  expect(timeText(useRecorderBarStore.getState().duration)).toBe(text);
  expect(commands()).toEqual([]);
  await wait(5);
  expect(commands()).toEqual(['stop_screen_recording_event', 'close_panel']);
});

test('paused time is not counted, a double click pauses once, and a failed resume stays paused', async () => {
  start({ format: 'mp4' });
  await wait(2);
  await Promise.all([togglePause(), togglePause()]);
  expect(commands()).toEqual(['pause_screen_recording_event']);

  vi.spyOn(console, 'error').mockImplementation(() => {});
  invoke.mockRejectedValueOnce('no ffmpeg');
  await togglePause();
  await wait(10);
  expect(useRecorderBarStore.getState()).toMatchObject({ duration: 2, isPause: true });

  await togglePause();
  await wait(1);
  expect(useRecorderBarStore.getState()).toMatchObject({ duration: 3, isPause: false });
});

test('the time runs on while a pause is on its way, and after it has failed', async () => {
  start({ format: 'mp4' });
  await wait(2);
  vi.spyOn(console, 'error').mockImplementation(() => {});
  invoke.mockImplementationOnce(
    () => new Promise((_, reject) => setTimeout(() => reject('segment not closed'), 3000)),
  );
  const pausing = togglePause();
  await wait(3);
  await pausing;
  await wait(2);
  expect(useRecorderBarStore.getState()).toMatchObject({ duration: 7, isPause: false });
});

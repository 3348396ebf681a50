import { join } from 'node:path';
import { setTimeout as hold } from 'node:timers/promises';
import { expect, test } from 'vitest';
import { type App, launch, startDesktop, until } from './harness';
import { openPlayer, probeMedia, soundOnsets } from './harness/media';
import { findProcesses, isRunning, processTree } from './harness/process';
import { chooseRecordingRegion } from './harness/recorder';

const REGION = { x: 40, y: 40, width: 320, height: 240 };
const TAKE_BEGINS = '设置实际开始录制时间';

const desktop = await startDesktop({ size: '1280x800' });

/** Kills the application and whatever it had started, as a power cut would. */
async function killOutright(killed: App) {
  const children = processTree(killed.process.pid);
  killed.process.kill('SIGKILL');
  await killed.exited();
  for (const pid of children.filter(isRunning)) process.kill(pid, 'SIGKILL');
}

type Phase = 'take' | 'pause' | 'finish';

/**
 * Records with both sounds, a tone from the speaker and then one from the microphone, and ends
 * the application with `signal` a few seconds into the take, or once it is paused or stopped
 * there. Answers the take's folder and how long it had been recording by then.
 */
async function recordUntil(signal: NodeJS.Signals, during: Phase) {
  const app = await launch(desktop, { args: ['--autostart'] });
  const [speaker, microphone] = [openPlayer(desktop, 'speaker'), openPlayer(desktop, 'voice')];
  const panel = await chooseRecordingRegion(app, desktop, REGION);
  await panel.click('声音');
  await panel.click('麦克风');
  // The moment that the countdown is seen gone, which is where the take begins.
  const begins = app.timesLogged(TAKE_BEGINS);
  await panel.click('开始录制');
  await until('the take to begin', () => app.timesLogged(TAKE_BEGINS) > begins, { interval: 5 });
  const began = Date.now();
  const bar = await app.window('recorder_bar_panel');
  await hold(1000);
  speaker();
  await hold(1000);
  microphone();
  // The encoder holds the last seconds of the picture, which a kill loses.
  await hold(4000);
  const seconds = (Date.now() - began) / 1000;
  if (during === 'pause') {
    await bar.click('暂停');
    await bar.find('继续');
    await hold(1500);
  } else if (during === 'finish') {
    await bar.click('结束录制');
    // The trim that makes the take into its video, held up.
    const trim = /-force_key_frames .*\.pending-/;
    const pid = await until('the trim', () => findProcesses(app.process.pid, trim)[0], {
      interval: 5,
    });
    process.kill(pid, 'SIGSTOP');
  }
  const folder = app.lastLogged('录制输出路径');
  if (signal === 'SIGKILL') {
    await killOutright(app);
  } else {
    app.process.kill(signal);
    expect(await app.exited()).toBe(0);
  }
  return { folder, seconds };
}

/** Starts again, and answers the video of the take that the editor offers. */
async function reopenTheTake(folder: string) {
  const again = await launch(desktop, { args: ['--autostart'] });
  const editor = await again.window('video_crop_window_');
  await editor.find({ css: 'button:enabled', text: '导出' });
  const video = join(folder, 'record.mp4');
  const media = await probeMedia(video);
  await again.invoke('close_panel', { label: editor.label });
  expect(await again.quit()).toBe(0);
  return { ...media, tones: await soundOnsets(video) };
}

test.each<[NodeJS.Signals, Phase]>([
  ['SIGTERM', 'take'],
  ['SIGHUP', 'take'],
  ['SIGTERM', 'pause'],
  ['SIGTERM', 'finish'],
])(
  'a take ended by %s during the %s is offered whole at the next start',
  async (signal, during) => {
    const { folder, seconds } = await recordUntil(signal, during);
    const { duration, tones } = await reopenTheTake(folder);
    expect(Math.abs(duration - seconds)).toBeLessThan(1);
    expect(tones).toHaveLength(2);
  },
);

test('a take whose application is killed outright keeps its sound', async () => {
  const { folder } = await recordUntil('SIGKILL', 'take');
  const { tones } = await reopenTheTake(folder);
  expect(tones).toHaveLength(2);
});

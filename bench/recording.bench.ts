import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { readFileSync } from 'node:fs';
import { setTimeout as sleep } from 'node:timers/promises';
import { test } from 'vitest';
import { centre, launch, Picture, startDesktop } from '../tests/e2e/harness';
import {
  CLOCK_UNITS,
  clockReading,
  clockUnitsBetween,
  openClock,
} from '../tests/e2e/harness/clock';
import { decodeFrames, inDecodedFrame } from '../tests/e2e/harness/media';
import {
  beginRecording,
  chooseRecordingRegion,
  endRecording,
  recordPastCountdown,
} from '../tests/e2e/harness/recorder';
import { median, report } from './runner';

const REGION = { x: 0, y: 0, width: 1920, height: 1080 };
const SECONDS = 20;
const WARM_UP_SECONDS = 3;

// Room below the region keeps the bar out of the picture. Without a graphics card, a compositor
// or an accelerated player would take the processor time that is being compared.
const desktop = await startDesktop({ size: '2000x1200', compositor: false });
Object.assign(desktop.env, { SDL_RENDER_DRIVER: 'software', SDL_FRAMEBUFFER_ACCELERATION: '0' });
const app = await launch(desktop, { args: ['--autostart'] });

/** Of the measured stretch. A frame that ffmpeg repeated to keep the rate does not count. */
async function distinctFrames(video: string): Promise<number> {
  const stretch = ['-ss', WARM_UP_SECONDS, '-t', SECONDS, '-i', video];
  const list = [
    '-an',
    '-vf',
    'scale=480:-2,mpdecimate',
    '-fps_mode',
    'passthrough',
    '-f',
    'framecrc',
    '-',
  ];
  return (
    `${await desktop.run('ffmpeg', '-v', 'error', ...stretch, ...list)}`.split('\n0,').length - 1
  );
}

/** Not the proportional size, which changes when ffmpeg or anything else maps the same libraries. */
function backEndMemoryMb(): number {
  const status = readFileSync(`/proc/${app.process.pid}/status`, 'utf8');
  return Number(/^RssAnon:\s+(\d+)/m.exec(status)?.[1]) / 1024;
}

test('the countdown leaving the screen, to the first frame of the take', async () => {
  const TAKES = 3;
  const UNIT_MS = 10;
  const SIDE = 64;
  // The countdown shows over the middle; what lies beneath is a colour of the stage's.
  await desktop.paint(Picture.solid(64, 64, [255, 0, 0]));
  const clockArea = { x: 200, y: 480, width: 120, height: 120 };
  const clock = await openClock(desktop, clockArea, UNIT_MS);
  const delays: number[] = [];
  for (let take = 0; take < TAKES; take++) {
    const { video, readingAsCountdownLeft } = await recordPastCountdown(
      app,
      desktop,
      REGION,
      clockArea,
    );
    const [first] = await decodeFrames(video, SIDE);
    const reading = clockReading(first.crop(inDecodedFrame(clockArea, REGION, SIDE)));
    // Up to half the clock's round either way.
    const ahead = clockUnitsBetween(readingAsCountdownLeft, reading);
    delays.push(UNIT_MS * (ahead > CLOCK_UNITS / 2 ? ahead - CLOCK_UNITS : ahead));
  }
  clock.close();
  // The clock steps in the player's frames, 20 ms apart.
  report('recording: countdown seen gone to the first frame, median', median(delays), 'ms');
});

test('a 1080p recording against bare ffmpeg', async () => {
  const picture = ['-f', 'lavfi', 'testsrc2=size=1280x720:rate=30'];
  desktop.start(
    'ffplay',
    '-noborder',
    '-left',
    320,
    '-top',
    180,
    '-window_title',
    'moving',
    ...picture,
  );
  await desktop.windowTitled('moving');

  const bar = await beginRecording(app, await chooseRecordingRegion(app, desktop, REGION));
  await sleep(WARM_UP_SECONDS * 1000);
  const memoryBefore = backEndMemoryMb();
  await sleep(SECONDS * 1000);
  const growth = backEndMemoryMb() - memoryBefore;
  const { video } = await endRecording(app, bar);

  const bareVideo = desktop.path('bare.mp4');
  const sameArguments = app.lastLogged('完整FFmpeg命令').split(' ').slice(1, -1);
  const bare = spawn('ffmpeg', [...sameArguments, bareVideo], {
    env: desktop.env,
    stdio: ['pipe', 'ignore', 'ignore'],
  });
  await sleep((WARM_UP_SECONDS + SECONDS + 2) * 1000);
  bare.stdin.end('q');
  await once(bare, 'exit');

  const [ours, theirs] = [await distinctFrames(video), await distinctFrames(bareVideo)];
  report('recording: distinct frames of bare ffmpeg', theirs, '');
  report('recording: frames lost against bare ffmpeg', 100 * (1 - ours / theirs), '%', 2);
  // Less than the 7 MB that the system sound alone would take if it were held.
  report(`recording: growth of the back end's memory in ${SECONDS} s`, growth, 'MB', 5);
});

test('pausing and resuming a 1080p recording', async () => {
  const PAUSES = 10;
  const bar = await beginRecording(app, await chooseRecordingRegion(app, desktop, REGION));
  /** From the click on the button to the other button on the bar. */
  const toggle = async (from: string, to: string) => {
    await desktop.moveTo(centre(await bar.find(from)));
    const clicked = performance.now();
    await desktop.run('xdotool', 'click', 1);
    await bar.find(to);
    return performance.now() - clicked;
  };
  const paused: number[] = [];
  const resumed: number[] = [];
  for (let pause = 0; pause < PAUSES; pause++) {
    await sleep(1000);
    paused.push(await toggle('暂停', '继续'));
    await sleep(500);
    resumed.push(await toggle('继续', '暂停'));
  }
  await endRecording(app, bar);

  report('recording: pause click to 继续, median', median(paused), 'ms');
  report('recording: resume click to 暂停, median', median(resumed), 'ms');
  // The resume answers once the new segment has its first frame: that is what a resume costs of
  // the screen, at most.
  report('recording: screen lost per resume, at most', Math.max(...resumed), 'ms');
});

import { once } from 'node:events';
import { copyFileSync, mkdirSync } from 'node:fs';
import { setTimeout as sleep } from 'node:timers/promises';
import { test } from 'vitest';
import { launch, startDesktop, until } from '../tests/e2e/harness';
import { medianTime, memoryMb, report, timed } from './runner';

const SECONDS = 60;

const desktop = await startDesktop();
const app = await launch(desktop, { store: { custom_screenshots_path: desktop.path('gallery') } });
await until('ffmpeg', () => app.setting('ffmpeg_installed'));

/** Unlike `desktop.run`, with no limit on the time. */
async function ffmpeg(args: string[]) {
  const { child } = desktop.start('ffmpeg', '-y', ...args);
  const [code] = await once(child, 'exit');
  if (code !== 0) throw new Error(`ffmpeg ${args.join(' ')} failed`);
}

const clip = desktop.path('clip.mp4');
await ffmpeg([
  ...['-f', 'lavfi', '-i', 'testsrc2=s=1920x1080:r=30', '-f', 'lavfi', '-i', 'sine'],
  ...`-t ${SECONDS} -preset ultrafast -g 30 -crf 30 -pix_fmt yuv420p`.split(' '),
  clip,
]);

const outputPath = app.path('ScreenRecordings', '1');

function layOutRecording() {
  mkdirSync(outputPath, { recursive: true });
  copyFileSync(clip, `${outputPath}/record.mp4`);
}

test.each([
  ['mp4', '1920'],
  ['gif', '960'],
])('export as %s', async (format, resolution) => {
  const request = {
    ...{ actionType: 'copy', format, startTime: 5, endTime: 55, outputPath, cropAdjusted: true },
    ...{ playOrder: 'normal', speed: 1, loopCount: 1, isInfiniteLoop: true, resolution },
    overlay: [],
  };
  const ours = await medianTime(3, () => {
    layOutRecording();
    return timed(() => app.invoke('edited_recording_event', request));
  });

  // The very command that the application ran, less its output file.
  const commands = [...app.output.matchAll(/命令: ffmpeg (.*) \S+$/gm)];
  const args = commands.at(-1)?.[1]?.split(' ') ?? [];
  layOutRecording();
  const bare = await medianTime(3, () =>
    timed(() => ffmpeg([...args, desktop.path(`bare.${format}`)])),
  );
  report(`export of 50 s of 1080p as ${format}`, ours, 'ms');
  report('  against the bare ffmpeg command', ours / bare, 'x', 1.2);
});

test('memory while reversing', async () => {
  layOutRecording();
  let done = false;
  const reversal = app
    .invoke('generate_video_play_order', { outputPath, playOrder: 'reverse' })
    .finally(() => {
      done = true;
    });
  let peak = 0;
  for (; !done; await sleep(20)) peak = Math.max(peak, memoryMb(app.process.pid));
  await reversal;
  report(`peak of all processes while reversing ${SECONDS} s of 1080p`, peak, 'MB', 1500);
});

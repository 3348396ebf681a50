import { type ChildProcess, spawn, spawnSync } from 'node:child_process';
import { once } from 'node:events';
import {
  mkdirSync,
  readdirSync,
  readFileSync,
  rmSync,
  statfsSync,
  statSync,
  symlinkSync,
  writeFileSync,
} from 'node:fs';
import { join } from 'node:path';
import { setTimeout as hold } from 'node:timers/promises';
import { afterAll, afterEach, beforeAll, describe, expect, test } from 'vitest';
import {
  type App,
  copiedBy,
  type Desktop,
  EXECUTABLE,
  launch,
  Picture,
  selectRegion,
  startDesktop,
  startScreenshot,
  until,
} from './harness';
import { probeMedia, soundOnsets } from './harness/media';
import { beginRecording, chooseRecordingRegion } from './harness/recorder';
import { ffmpeg, makeColourClip, openEditor } from './harness/videoEditor';

const PRIVATE_MOUNTS = ['--map-root-user', '--mount'];
const REGION = { x: 40, y: 40, width: 320, height: 240 };
const REQUEST = {
  ...{ ...REGION, screenId: 'all', clarity: '1080P', format: 'mp4' },
  ...{ microphone: '', speaker: true },
};

// Some containers and chroots refuse user namespaces, and there is no other way to a small disk
// without root. Vitest runs the body of a skipped suite too, to list its tests, so what starts
// anything is in the hooks, which it does not run.
const probe = spawnSync('unshare', [...PRIVATE_MOUNTS, 'true'], { encoding: 'utf8' });
const refusal = probe.status !== 0 && (probe.stderr.trim() || `${probe.error}`);
if (refusal) console.warn(`Skipped, for want of a user namespace: ${refusal}`);

describe.skipIf(refusal)('on a full disk', () => {
  let desktop: Desktop;
  let app: App;
  let clip: string;
  let sound: string;
  let saved: string;
  let gallery: string;
  let editorData: { success: boolean; outputPath: string }[];
  // Holds the small disks, so that they outlive a run of the application.
  let disks: ChildProcess;

  const inside = (path: string) => join(`/proc/${app.process.pid}/root`, path);
  const filesIn = (folder: string) => readdirSync(inside(folder));
  const ballast = () => inside(desktop.path('ballast'));
  const makeRoom = () => rmSync(ballast(), { force: true });

  beforeAll(async () => {
    desktop = await startDesktop({ size: '1280x800' });
    await desktop.paint(Picture.pattern(1280, 800));
    clip = await makeColourClip(desktop, '../clip.mp4');

    // The application alone sees the small disks, its home and one for sound.
    sound = desktop.path('sound');
    const mount = `mount -t tmpfs -o size=96m small "$HOME" && mkdir "${sound}" &&
      mount -t tmpfs -o size=4m sound "${sound}" && echo mounted && exec sleep infinity`;
    disks = spawn('unshare', [...PRIVATE_MOUNTS, 'sh', '-c', mount], {
      env: desktop.env,
      stdio: ['ignore', 'pipe', 'inherit'],
    });
    await once(disks.stdout ?? disks, 'data');
    app = await launchOnSmallDisks();
    editorData = await app.main.record<{ success: boolean; outputPath: string }>('video_crop_data');

    saved = desktop.path('saved');
    mkdirSync(inside(saved));
    gallery = await until('the gallery', () => app.setting<string>('custom_screenshots_path'));
    await app.set({ manual_save: false, manual_save_path: saved });
  });
  afterEach(makeRoom);
  afterAll(() => disks.kill());

  const launchOnSmallDisks = (args: string[] = []) =>
    launch(desktop, {
      executable: 'nsenter',
      // Without it nsenter sets the groups, which a user who is root only in there may not.
      args: [
        `--target=${disks.pid}`,
        '--user',
        '--preserve-credentials',
        '--mount',
        EXECUTABLE,
        ...args,
      ],
    });

  function fillDisk({ leaving = 0, holding = saved, to = ballast() } = {}) {
    const { blocks, bsize } = statfsSync(inside(holding));
    const reserve = inside(desktop.path('reserve'));
    writeFileSync(reserve, Buffer.alloc(leaving));
    expect(() => writeFileSync(to, Buffer.alloc(blocks * bsize))).toThrow('ENOSPC');
    rmSync(reserve);
  }

  test('a screenshot is still copied, and a failed save is told and spoils nothing', async () => {
    const original = Picture.pattern(300, 300).encode();
    const filePath = join(saved, 'original.png');
    writeFileSync(inside(filePath), original);
    fillDisk();

    await selectRegion(await startScreenshot(app, desktop), desktop, REGION);
    expect((await copiedBy(desktop, () => desktop.press('Return'))).width).toBe(REGION.width);
    await app.toast('保存失败');
    await app.invoke('screenshot_crop_event', {
      ...{ monitorId: 'all', ...REGION, maskData: '' },
      ...{ actionType: 'saveAs', filePath, autoSavePath: '' },
    });
    await app.toast('保存失败');
    expect(readFileSync(inside(filePath))).toEqual(original);
    expect(filesIn(gallery)).toEqual([]);
    rmSync(inside(filePath));
  });

  test('the settings stay whole, and are saved once there is room', async () => {
    const stored = () => JSON.parse(readFileSync(inside(app.path('store.json')), 'utf8'));
    fillDisk();
    await app.invoke('switch_color_picker_mode', { mode: 'rgb' });
    expect(stored().deviceId).toBeDefined();
    makeRoom();
    await app.set({ channel: 'later' });
    await expect.poll(() => stored().color_picker_mode).toBe('rgb');
  });

  test('an export fails with the recording kept, and works once there is room', async () => {
    const editor = await openEditor(app, clip);
    fillDisk();
    await editor.click('导出');
    await app.toast('No space left on device');
    expect([filesIn(saved), filesIn(gallery)]).toEqual([[], []]);

    makeRoom();
    await editor.click('导出');
    await app.toast('导出成功');
    expect(readFileSync(inside(join(saved, filesIn(saved)[0]))).equals(readFileSync(clip))).toBe(
      true,
    );
    await until('the editor to close', () => editor.page.isClosed());
  });

  test('a recording whose disk fills gradually is ended while it can still be finished', async () => {
    const bar = await beginRecording(app, await chooseRecordingRegion(app, desktop, REGION));
    editorData.length = 0;
    fillDisk({ leaving: 8 << 20 });
    await app.toast('磁盘空间不足');
    await bar.gone();
    await expect.poll(() => editorData).toMatchObject([{ success: true }]);
    await app.invoke('close_panel', { label: (await app.window('video_crop_window_')).label });
  });

  test('a recording that cannot start for a full disk says so', async () => {
    const panel = await chooseRecordingRegion(app, desktop, REGION);
    fillDisk();
    await panel.click('开始录制');
    expect((await app.toast('启动录制失败')).message).toContain('磁盘空间不足');
    await panel.gone();
  });

  test('the system sound goes on once a write of it has failed', async () => {
    const beeps = desktop.path('beeps.wav');
    await ffmpeg(
      desktop,
      '-f',
      'lavfi',
      '-i',
      "sine=d=60,volume='lt(mod(t,0.5),0.25)':eval=frame",
      beeps,
    );
    desktop.start('paplay', '--device=speaker', beeps);
    // Held up, the recorder opens its side file only once that leads to the small disk.
    const server = Number(`${await desktop.run('pgrep', '-P', `${desktop.pid}`, 'pulseaudio')}`);
    process.kill(server, 'SIGSTOP');
    try {
      await app.invoke('start_screen_recording_event', REQUEST);
      const folder = app.lastLogged('录制输出路径');
      symlinkSync(join(sound, 'side.wav'), inside(join(folder, 'speaker_record.wav')));
    } finally {
      process.kill(server, 'SIGCONT');
    }
    await app.logged('录制已成功启动');
    await app.invoke('set_recording_start_time_event', { ...REQUEST, seconds: 1 });
    const side = inside(join(sound, 'side.wav'));
    await until('the system sound', () => statSync(side).size > 100_000);

    const soundBallast = inside(join(sound, 'ballast'));
    fillDisk({ holding: sound, to: soundBallast });
    await app.logged('写入WAV采样失败');
    rmSync(soundBallast);
    // Told once for the whole outage, with what it cost.
    await app.logged('共丢失');
    expect(app.timesLogged('写入WAV采样失败:')).toBe(1);
    await hold(2000);
    editorData.length = 0;
    await app.invoke('stop_screen_recording_event');
    const { outputPath } = await until('the finished recording', () => editorData[0]);
    await app.invoke('close_panel', { label: (await app.window('video_crop_window_')).label });

    const video = inside(join(outputPath, 'record.mp4'));
    const { duration } = await probeMedia(video);
    expect((await soundOnsets(video)).at(-1)).toBeGreaterThan(duration - 1);
  });

  // Last, for it starts the application again.
  test('a take cut short by a full disk is kept, said so, and offered up to the fill next time', async () => {
    // The earlier recordings would leave too little room to record for long.
    rmSync(inside(app.path('ScreenRecordings')), { recursive: true, force: true });
    const bar = await beginRecording(app, await chooseRecordingRegion(app, desktop, REGION));
    // The encoder hands its fragments over up to three seconds behind the screen.
    await hold(8000);
    editorData.length = 0;
    fillDisk();
    await app.toast('磁盘空间不足');
    await bar.gone();
    await expect.poll(() => editorData).toMatchObject([{ success: false }]);
    const folder = app.lastLogged('录制输出路径');
    await app.toast(`录制未能完成，已保留在 ${folder}，下次启动时将再次打开`);
    await app.invoke('close_panel', { label: (await app.window('video_crop_window_')).label });

    makeRoom();
    expect(await app.quit()).toBe(0);
    app = await launchOnSmallDisks(['--autostart']);
    editorData = await app.main.record<{ success: boolean; outputPath: string }>('video_crop_data');
    const editor = await app.window('video_crop_window_');
    await editor.find({ css: 'button:enabled', text: '导出' });
    const { duration } = await probeMedia(inside(join(folder, 'record.mp4')));
    expect(duration).toBeGreaterThan(2);
    await app.invoke('close_panel', { label: editor.label });
  });
});

import { setTimeout as hold } from 'node:timers/promises';
import { expect, test } from 'vitest';
import { launch, startDesktop } from './harness';
import { decodeFrames, openPlayer, probeMedia, soundOnsets } from './harness/media';
import { beginRecording, chooseRecordingRegion, endRecording } from './harness/recorder';
import { openStage, stageColourOf } from './harness/stage';

const REGION = { x: 200, y: 100, width: 320, height: 240 };
const BEAT_MS = 250;
const BEATS = 3;

// With no compositor a flash is on the screen at once, and the panel has to get out of the way.
const desktop = await startDesktop({ size: '1280x720', compositor: false });
const stage = await openStage(desktop, REGION);
const app = await launch(desktop, { args: ['--autostart'] });
stage.show('blue');

const players = {
  speaker: openPlayer(desktop, 'speaker'),
  microphone: openPlayer(desktop, 'voice'),
};
type Source = keyof typeof players;

/** Flashes, each with a tone: `BEATS` for one source, then as many for the next. */
async function beat(sources: readonly Source[]) {
  for (const source of sources.flatMap((each) => Array<Source>(BEATS).fill(each))) {
    await hold(BEAT_MS);
    players[source]();
    stage.show('white');
    await hold(BEAT_MS);
    stage.show('blue');
  }
  await hold(BEAT_MS);
}

test.each<[Source[]]>([[['speaker']], [['microphone']], [['speaker', 'microphone']]])(
  'the sound of %j keeps to the picture across a pause',
  async (sources) => {
    const panel = await chooseRecordingRegion(app, desktop, REGION);
    await panel.click('声音');
    if (sources.includes('microphone')) await panel.click('麦克风');
    if (!sources.includes('speaker')) await panel.click('扬声器');
    const bar = await beginRecording(app, panel);
    await beat(sources);
    await bar.click('暂停');
    await bar.find('继续');
    for (const source of sources) players[source]();
    await hold(3 * BEAT_MS);
    await bar.click('继续');
    await bar.find('暂停');
    await beat(sources);
    const { video } = await endRecording(app, bar);

    const colours = (await decodeFrames(video)).map(stageColourOf);
    expect(new Set(colours)).toEqual(new Set(['blue', 'white']));
    const flashes = colours.flatMap((colour, i) =>
      colour === 'white' && colours[i - 1] === 'blue' ? [i / 30] : [],
    );
    const tones = await soundOnsets(video);
    expect(flashes).toHaveLength(2 * BEATS * sources.length);
    expect(tones).toHaveLength(flashes.length);
    // A busy machine can hold up one flash or one tone, so each run is judged by its middle one.
    const offsets = flashes.map((flash, i) => Math.abs((tones[i] ?? 0) - flash));
    while (offsets.length > 0) {
      expect(offsets.splice(0, BEATS).sort((a, b) => a - b)[1]).toBeLessThan(0.15);
    }
  },
);

test('microphones of one name are told apart, and each records its own sound', async () => {
  const names = ['A', 'A', 'A (2)'];
  for (const [i, name] of names.entries()) {
    await desktop.run('pactl', 'load-module', 'module-null-sink', `sink_name=twin${i}`);
    await desktop.run(
      ...['pactl', 'load-module', 'module-remap-source', `master=twin${i}.monitor`],
      `source_properties='device.description="${name}"'`,
    );
  }
  const listed = await app.invoke<{ microphone: { name: string }[] }>('get_audio_devices_event');
  const listedNames = listed.microphone.map(({ name }) => name);
  expect(new Set(listedNames).size).toBe(listedNames.length);

  const playInThird = openPlayer(desktop, 'twin2');
  const panel = await chooseRecordingRegion(app, desktop, REGION);
  await panel.click('声音');
  await panel.click('选择麦克风');
  await panel.click('A (2)');
  const bar = await beginRecording(app, panel);
  for (let tone = 0; tone < BEATS; tone++) {
    playInThird();
    await hold(2 * BEAT_MS);
  }
  const { video } = await endRecording(app, bar);
  expect(await soundOnsets(video)).toHaveLength(BEATS);
});

test('without a sound server the picture is still recorded, and the user is told', async () => {
  await desktop.run('pactl', 'unload-module', 'module-native-protocol-unix').catch(() => {});
  const bar = await beginRecording(app, await chooseRecordingRegion(app, desktop, REGION));
  await app.toast('没有声音');
  const { video } = await endRecording(app, bar);
  expect(await probeMedia(video)).toMatchObject({ width: 320, hasSound: false });
});

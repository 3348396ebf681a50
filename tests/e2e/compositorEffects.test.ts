import { expect, test } from 'vitest';
import {
  copiedBy,
  type Desktop,
  launch,
  type Picture,
  selectRegion,
  startDesktop,
  startScreenshot,
  until,
} from './harness';
import type { Compositor } from './harness/desktop';
import { decodeFrames } from './harness/media';
import { beginRecording, chooseRecordingRegion, endRecording } from './harness/recorder';
import { openStage } from './harness/stage';

const REGION = { x: 200, y: 120, width: 320, height: 240 };

/** The mean of the red, green and blue of every pixel. */
const brightness = ({ rgba }: Picture) =>
  rgba.reduce((sum, value, i) => (i % 4 === 3 ? sum : sum + value), 0) / ((rgba.length / 4) * 3);

/** The region as the screen shows it once nothing fades there any more. */
async function settled(desktop: Desktop): Promise<Picture> {
  let last: Picture | undefined;
  return until('the region to settle', async () => {
    const now = await desktop.screen.capture(REGION);
    const same = last?.differences(now) === 0;
    last = now;
    return same && now;
  });
}

// Shadows, fading and the dimming of inactive windows all paint over what lies beneath a window,
// its see-through parts included, unless ours keep out of their way. The stage is another
// program's window, which the compositor may dim in its own right: the screen is the measure.
test.each<Compositor>(['effects', 'xcompmgr'])(
  'under %s, the screen, the recording and the captures keep the brightness of the region',
  async (compositor) => {
    const desktop = await startDesktop({ size: '1280x720', compositor });
    const stage = await openStage(desktop, { x: 100, y: 50, width: 800, height: 500 });
    stage.show('white');
    const app = await launch(desktop, { args: ['--autostart'] });
    const seen = await settled(desktop);
    expect(brightness(seen)).toBeGreaterThan(100);

    const panel = await chooseRecordingRegion(app, desktop, REGION);
    const bar = await beginRecording(app, panel);
    // The bar has the focus now, and the panel around the region counts as inactive.
    expect(brightness(await settled(desktop))).toBeCloseTo(brightness(seen), 0);
    const { video } = await endRecording(app, bar);
    const frames = (await decodeFrames(video)).map(brightness);
    expect(Math.min(...frames)).toBeGreaterThan(brightness(seen) - 4);
    expect(Math.max(...frames)).toBeLessThan(brightness(seen) + 4);

    const shot = await startScreenshot(app, desktop);
    await selectRegion(shot, desktop, REGION);
    const copied = await copiedBy(desktop, () => desktop.press('Return'));
    expect(copied.differences(seen)).toBe(0);
    await shot.gone();
    // The copy's toast is ours too, and lies over the region.
    await (await app.window('toast_window_')).gone();

    // The scroll screenshot's run, with the pointer outside the region so that nothing scrolls.
    await app.invoke('open_scroll_screenshot_event', {
      x: REGION.x,
      y: REGION.y,
      boundsWidth: REGION.width,
      boundsHeight: REGION.height,
      monitorIds: 'all',
    });
    await (await app.window('scroll_screenshot_panel_all')).click('开始滚动');
    const scrollBar = await app.window('scroll_renderbar_panel');
    await app.window('scroll_screenshot_image_panel');
    expect(brightness(await settled(desktop))).toBeCloseTo(brightness(seen), 0);
    const long = await copiedBy(desktop, () => scrollBar.click('保存'));
    expect(long.differences(seen)).toBe(0);
    // Each capture waited for the compositor to show the hidden windows gone, and saw it.
    expect(app.timesLogged('未见隐藏的窗口离开屏幕')).toBe(0);
  },
);

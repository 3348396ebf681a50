/**
 * Drives the real executable on a virtual desktop:
 *
 *     const desktop = await startDesktop({ monitors: 2 });
 *     const app = await launch(desktop, { store: { auto_start: false } });
 *
 *     test("the home window takes a screenshot", async () => {
 *       await app.main.click("截图");
 *       await app.window("screenshot_panel_all");
 *       await desktop.drag({ x: 100, y: 100 }, { x: 400, y: 300 });
 *       await desktop.press("Return");
 *       await app.toast("复制成功");
 *     });
 *
 * What a test starts ends with that test; what a file starts outside its tests ends with the file.
 * Coordinates are the screen's physical pixels. Wait with `until` or `expect.poll`.
 */
export { App, EXECUTABLE, IDENTIFIER, type LaunchOptions, launch } from './app';
export { AppWindow, type Target } from './appWindow';
export { Desktop, type DesktopOptions, startDesktop } from './desktop';
export { centre, type Point, type Rect } from './geometry';
export { type Colour, clearPng, Picture } from './picture';
export type { XWindow } from './screen';
export { copiedBy, proveScreenshotsWork, selectRegion, startScreenshot } from './screenshotPanel';
export { Service, startService, success } from './service';
export { type Request, type Routes, StandIn, startStandIn } from './standIn';
export { until } from './until';

import { appInfo, store } from '@/bridge';
import { deployment } from './addresses';

export type TrackEventName =
  | 'preview'
  | 'screenshot'
  | 'screen_recording'
  | 'get_color'
  | 'ai'
  | 'open_image_path'
  | 'change_image_path'
  | 'problem_feedback'
  | 'with_wrap'
  | 'pin_image'
  | 'scroll_screen'
  | 'update'
  | 'update_skip';

export interface UsageEvent {
  event_name: TrackEventName;
  content?: { from: string; page_args?: string };
}

async function postReport(event: UsageEvent) {
  // The cipher is loaded only by a deployment that collects reports.
  const [{ buildReportForm }, channel, deviceId] = await Promise.all([
    import('./usageReport'),
    store.get('channel'),
    store.get('deviceId'),
  ]);
  await fetch(`${deployment().analyticsHost}/util-servlet/clientservice`, {
    method: 'POST',
    mode: 'no-cors',
    headers: { 'Content-Type': 'application/x-www-form-urlencoded' },
    body: buildReportForm(event, {
      app: appInfo(),
      channel: channel ?? '',
      deviceId: deviceId ?? '',
      time: Date.now(),
    }),
    // Many reports are the last thing a window does.
    keepalive: true,
  });
}

/** Reports a usage event in the background; a failure never reaches the user or the log. */
export function trackEvent(event: UsageEvent) {
  if (deployment().analyticsHost) {
    postReport(event).catch((error) => console.warn('埋点失败', error));
  }
}

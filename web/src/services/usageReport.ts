import Utf8 from 'crypto-js/enc-utf8';
import TripleDES from 'crypto-js/tripledes';
import qs from 'qs';
import type { AppInfo } from '@/bridge';
import type { UsageEvent } from './usage';

const TOPIC = 'ai';

export interface ReportOrigin {
  app: AppInfo;
  channel: string;
  deviceId: string;
  time: number;
}

/** The collector expects CBC with the key as its own initialisation vector. */
function encryptField(text: string, key: string): string {
  const bytes = Utf8.parse(key);
  return TripleDES.encrypt(text, bytes, { iv: bytes }).toString();
}

function buildCommonFields({ app, channel, deviceId, time }: ReportOrigin) {
  return {
    title: 'VelmarAI_Korvo截图',
    platform_code: 'ai_korvo',
    channel,
    insert_time: String(time),
    userid: '',
    deviceid: deviceId,
    host: '',
    user_agent: `${app.platform}/${app.osVersion}/${app.arch}`,
    browser_language: app.locale,
    env: 'prod',
  };
}

/** The form body of one report: every field encrypted on its own, except the content. */
export function buildReportForm({ event_name, content }: UsageEvent, origin: ReportOrigin): string {
  const { app, channel } = origin;
  const fields = Object.entries({ ...buildCommonFields(origin), event_name });
  const message = {
    ...Object.fromEntries(
      fields.map(([name, text]) => [name, encryptField(text, app.deployment.reportKey)]),
    ),
    content: encodeURIComponent(
      JSON.stringify({
        model: TOPIC,
        appVersion: app.version,
        channel,
        ...content,
      }),
    ),
  };
  return qs.stringify({ topic: TOPIC, message: JSON.stringify(message) });
}

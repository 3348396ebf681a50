import { createDecipheriv } from 'node:crypto';
import { expect, test } from 'vitest';
import type { AppInfo } from '@/bridge';
import { buildReportForm } from './usageReport';

const reportKey = 'eight ch';
const app = {
  version: '1.2.8',
  platform: 'linux',
  osVersion: '12',
  arch: 'x86_64',
  locale: 'zh-CN',
  deployment: { reportKey },
} as AppInfo;

// Another implementation of the cipher, as the collector has.
function decrypt(text: string) {
  const decipher = createDecipheriv('des-ede3-cbc', reportKey.repeat(3), reportKey);
  return decipher.update(text, 'base64', 'utf8') + decipher.final('utf8');
}

test('the collector can read a report, field by field and in order', () => {
  const body = buildReportForm(
    { event_name: 'screenshot', content: { from: 'copy', page_args: '矩形 & 箭头' } },
    { app, channel: '', deviceId: '', time: 1700000000000 },
  );

  const form = new URLSearchParams(body);
  const { content, ...fields }: Record<string, string> = JSON.parse(form.get('message') ?? '');
  expect(form.get('topic')).toBe('ai');
  expect(Object.entries(fields).map(([name, text]) => `${name}=${decrypt(text)}`)).toEqual([
    'title=VelmarAI_Korvo截图',
    'platform_code=ai_korvo',
    'channel=',
    'insert_time=1700000000000',
    'userid=',
    'deviceid=',
    'host=',
    'user_agent=linux/12/x86_64',
    'browser_language=zh-CN',
    'env=prod',
    'event_name=screenshot',
  ]);
  expect(decodeURIComponent(content)).toBe(
    '{"model":"ai","appVersion":"1.2.8","channel":"","from":"copy","page_args":"矩形 & 箭头"}',
  );
});

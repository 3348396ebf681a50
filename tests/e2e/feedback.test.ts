import { readFileSync, writeFileSync } from 'node:fs';
import { expect, test } from 'vitest';
import { launch, Picture, startDesktop, startScreenshot, startService } from './harness';

const SUBMIT = '/feedbackApi/v1/submit';

const service = await startService();
const desktop = await startDesktop({ sound: false });
const app = await launch(desktop, { args: ['--autostart'], deployment: service.deployment });

test('a report is checked, survives a refusal, and arrives with its attachment and logs', async () => {
  await app.invoke('create_window', { label: 'feedback_window' });
  const form = await app.window('feedback_window');
  await form.click('提交');
  await form.find('请输入反馈内容');

  await desktop.type(' two words\rnext line ');
  await form.click('手机号（非必填）');
  await desktop.type('1200000000');
  await form.click('提交');
  await form.find('请输入正确的手机号');
  await form.click('手机号（非必填）', { count: 2 });
  await desktop.type('13800000000');
  await form.click('功能建议');

  const attachment = Picture.pattern(40, 30).write(desktop.path('shot.png'));
  await form.click('添加附件');
  await desktop.windowTitled('打开');
  // The picker holds up its own window only.
  await (await startScreenshot(app, desktop)).focused();
  await desktop.press('Escape');
  await expect.poll(() => app.visibleWindows('screenshot_panel')).toEqual([]);
  await expect.poll(async () => (await desktop.screen.focusedWindow())?.title).toContain('打开');
  await desktop.type(attachment);
  await desktop.press('Return');
  await form.find('上传成功');

  service.serve({ [`POST ${SUBMIT}`]: () => ({ success: false }) });
  await form.click('提交');
  await form.find('提交失败');

  writeFileSync(app.path('logs', 'memory_monitor.log'), 'memory');
  service.serve({ [`POST ${SUBMIT}`]: () => ({ success: true }) });
  await form.click('提交');
  await app.toast('提交成功');
  await form.gone();
  await app.window('join_community_window');

  const [refused, report] = service.posted<Record<string, string>>(SUBMIT);
  expect(report).toMatchObject({ type: 2, content: 'two words\nnext line', mobile: '13800000000' });
  expect(service.uploaded(report.urls[0])).toEqual(readFileSync(attachment));
  expect(service.uploaded(report.memoryLogUrl).toString()).toBe('\ufeffmemory');
  expect(service.uploaded(refused.logUrl).toString()).toMatch(
    /^\ufeff\[.*CPU名称: \S.*系统内存: \d/s,
  );
  expect(JSON.parse(report.env).availableMonitors).toMatchObject([{ width: 1920, height: 1080 }]);
});

test('the switches of the further settings are stored', async () => {
  await app.invoke('create_window', { label: 'more_setting_window' });
  const settings = await app.window('more_setting_window');
  await settings.click({ css: 'button', text: '二维码链接直接跳转：' });
  await settings.click({ css: 'button', text: '隐藏状态栏显示图标：' });
  await settings.find('状态栏图标将在下次启动时隐藏，请重启应用以使设置生效');
  await expect
    .poll(() => app.storeFile())
    .toMatchObject({ open_qrcode_url: false, hide_status_bar_icon: true });
});

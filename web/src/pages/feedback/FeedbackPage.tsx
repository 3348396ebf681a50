import { Button, Input, message } from 'antd';
import type { TextAreaRef } from 'antd/es/input/TextArea';
import { useRef, useState } from 'react';
import { currentWindow, invoke, showToast } from '@/bridge';
import type { Feedback } from '@/services/api';
import { trackEvent } from '@/services/usage';
import { reportFailure } from '@/ui/reportFailure';
import { type Choice, SingleChoice } from '@/ui/SingleChoice';
import { WindowFrame } from '@/ui/WindowFrame';
import { Attachments } from './Attachments';
import { sendFeedback } from './sendFeedback';
import { useAttachments } from './useAttachments';

const TYPES: Choice<Feedback['type']>[] = [
  { value: 1, label: '异常反馈' },
  { value: 2, label: '功能建议' },
];

const PHONE_NUMBER = /^1[3-9]\d{9}$/;

export default function FeedbackPage() {
  const [type, setType] = useState<Feedback['type']>(1);
  const [text, setText] = useState('');
  const [phone, setPhone] = useState('');
  const [busy, setBusy] = useState(false);
  const attachments = useAttachments();
  const textArea = useRef<TextAreaRef>(null);
  const urls = attachments.list.flatMap(({ url }) => url ?? []);

  async function submit() {
    const [content, mobile] = [text.trim(), phone.trim()];
    if (!content) {
      textArea.current?.focus();
      return message.warning('请输入反馈内容');
    }
    if (mobile && !PHONE_NUMBER.test(mobile)) return message.warning('请输入正确的手机号');

    const page_args = JSON.stringify({ questionType: type, content, contact: mobile });
    trackEvent({ event_name: 'problem_feedback', content: { from: 'feedback', page_args } });
    setBusy(true);
    try {
      await sendFeedback({ type, content, mobile, urls });
      await showToast('success', '提交成功');
      await invoke('create_window', { label: 'join_community_window' });
      await currentWindow.close();
    } catch (error) {
      reportFailure('提交失败')(error);
    } finally {
      setBusy(false);
    }
  }

  return (
    <WindowFrame title="问题反馈" className="flex flex-col gap-3 px-6 pt-4 pb-5">
      <div>
        <div className="flex gap-4">
          <SingleChoice choices={TYPES} value={type} onChoose={({ value }) => setType(value)} />
        </div>
        <p className="mt-1 text-secondary text-xs">异常反馈建议复现问题后点我提交</p>
      </div>
      <div>
        <p className="mb-1.5">
          <span className="mr-1 text-[#FF4343]">*</span>我要反馈：
        </p>
        <Input.TextArea
          ref={textArea}
          placeholder="请在此输入你要反馈的详细内容"
          rows={5}
          maxLength={500}
          className="!resize-none"
          value={text}
          onChange={({ target }) => setText(target.value)}
        />
      </div>
      <div>
        <p className="mb-1.5">上传附件：</p>
        <Attachments {...attachments} />
      </div>
      <div className="flex items-center gap-1 whitespace-nowrap">
        联系方式：
        <Input
          placeholder="手机号（非必填）"
          maxLength={11}
          value={phone}
          onChange={({ target }) => setPhone(target.value)}
        />
      </div>
      <Button
        block
        type="primary"
        size="large"
        className="!text-sm mt-auto"
        loading={busy}
        disabled={urls.length < attachments.list.length}
        onClick={submit}
      >
        提交
      </Button>
    </WindowFrame>
  );
}

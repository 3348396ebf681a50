import { Button, Input, message } from 'antd';
import { useEffect, useState } from 'react';
import { hasService } from '@/services/api';
import { reportFailure } from '@/ui/reportFailure';
import { useGifEdit } from '../GifEditProvider';
import { EffectFields } from './EffectFields';
import { FontFields } from './FontFields';
import { ColorField } from './fields';
import { type PresetStyle, StyleGrid } from './StyleGrid';
import { applyStyle, limitText, type TextConfig } from './textConfig';

const EDIT_REDRAW_DELAY = 500;

export function TextTab() {
  const edit = useGifEdit();
  const { textConfigForm: config, activeElementId } = edit;
  const selectedText = edit.elements.find(
    ({ id, type }) => id === activeElementId && type === 'text',
  );
  const [adding, setAdding] = useState(false);
  const [style, setStyle] = useState<PresetStyle>();

  useEffect(() => setStyle(undefined), [activeElementId]);

  function apply(next: TextConfig, delay: number) {
    edit.updateTextConfig(next);
    if (selectedText) edit.updateTextElement(selectedText.id, next, delay);
  }

  function change(fields: Partial<TextConfig>) {
    if (!('text' in fields)) setStyle(undefined);
    apply({ ...config, ...fields }, EDIT_REDRAW_DELAY);
  }

  function chooseStyle(chosen: PresetStyle) {
    setStyle(chosen);
    apply(applyStyle(config, chosen.fontOptions ?? {}), 0);
  }

  async function add() {
    const text = config.text.trim();
    if (!text) return void message.warning('请输入文本内容');
    setAdding(true);
    try {
      await edit.addTextElement({ ...config, text });
      message.success('文字添加成功');
    } catch (error) {
      reportFailure('添加文字失败')(error);
    }
    setAdding(false);
  }

  return (
    <div className="flex h-full flex-col gap-3 overflow-y-auto px-4 pt-0.5 [&>*]:shrink-0">
      <div className="relative">
        <Input.TextArea
          placeholder="请输入文本"
          rows={3}
          className="!resize-none"
          value={config.text}
          onChange={({ target }) => change({ text: limitText(target.value) })}
        />
        {config.text && !selectedText && (
          <Button
            type="link"
            size="small"
            disabled={adding}
            className="absolute right-1 bottom-1"
            onClick={add}
          >
            {adding ? '添加中...' : '添加'}
          </Button>
        )}
      </div>
      <FontFields config={config} onChange={change} />
      <ColorField
        label="颜色"
        value={config.fill.color}
        onChange={(color) => change({ fill: { color } })}
      />
      {hasService() && <StyleGrid highlighted={style} onChoose={chooseStyle} />}
      <EffectFields config={config} onChange={change} />
    </div>
  );
}

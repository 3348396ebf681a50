import { currentWindow, cursorPosition, invoke, logFailure } from '@/bridge';
import { trackEvent } from '@/services/usage';
import { WindowFrame } from '@/ui/WindowFrame';
import { ModelCard } from './ModelCard';
import { WRAP_MODELS, type WrapModel } from './models';

/** The back end captures the monitor once the screen no longer shows this window. */
async function choose({ wrap: wrapName, isMobile }: WrapModel) {
  const cursor = await cursorPosition();
  await currentWindow.hide();
  trackEvent({
    event_name: 'with_wrap',
    content: { from: 'WITH_WRAP', page_args: JSON.stringify({ wrapName, isMobile }) },
  });
  await invoke('choose_wrap_event', {
    wrapName,
    isMobile: isMobile ?? false,
    cursorX: cursor.x,
    cursorY: cursor.y,
  });
  await currentWindow.close();
}

export default function ChooseWrapPage() {
  return (
    <WindowFrame
      title="点击选择模型"
      frameClassName="!rounded-2xl !bg-[#f7f7f7] dark:!bg-[#25252b]"
      className="p-6"
    >
      <div className="h-full overflow-hidden rounded-2xl bg-black/[.06] dark:bg-white/[.06]">
        <ul className="m-0 grid h-full list-none grid-cols-3 gap-5 overflow-y-auto p-6">
          {WRAP_MODELS.map((model) => (
            <ModelCard
              key={model.wrap}
              model={model}
              onChoose={() => choose(model).catch(logFailure('带壳截图失败:'))}
            />
          ))}
        </ul>
      </div>
    </WindowFrame>
  );
}

import { Carousel } from 'antd';
import type { ReactNode } from 'react';
import { usePageHidden } from '@/ui/usePageHidden';
import { assistantArt, editingArt, recordingArt, screenshotArt } from './bannerArt';
import { handleSetting, type MenuKey } from './handleSetting';
import { useCaptureShortcuts } from './useCaptureShortcuts';

interface Panel {
  title: string;
  hint: string;
  art: ReactNode;
  accent: string;
  starts: MenuKey;
  keyText?: string;
}

function BannerPanel({ title, hint, art, accent, starts, keyText }: Panel) {
  return (
    <div
      className="relative flex h-20 cursor-pointer items-center bg-white dark:bg-[#292930]"
      style={{
        backgroundImage: `linear-gradient(105deg, ${accent}47, ${accent}14 70%, ${accent}24)`,
      }}
      onClick={() => handleSetting(starts)}
    >
      <svg
        viewBox="0 0 96 80"
        width="96"
        height="80"
        color={accent}
        fill="currentColor"
        aria-hidden="true"
      >
        {art}
      </svg>
      <div className="ml-2 pb-1">
        <div className="font-bold text-lg leading-[30px]">{title}</div>
        <div className="mt-1 text-xs opacity-60">{hint}</div>
      </div>
      {keyText && (
        <div
          className="absolute top-3 right-10 w-[130px] whitespace-nowrap text-center font-bold text-base leading-[30px]"
          style={{ color: accent }}
        >
          {keyText}
        </div>
      )}
    </div>
  );
}

export function Banner() {
  const shortcuts = useCaptureShortcuts();
  // The window is hidden most of the day, and must cost nothing then.
  const hidden = usePageHidden();

  const panels: Panel[] = [
    {
      title: '一键截图',
      hint: '框选、标注、贴图，一步到位',
      art: screenshotArt,
      accent: '#FF6200',
      starts: 'screenshot',
      keyText: shortcuts.screenshot || '点击截图',
    },
    {
      title: '高清录屏',
      hint: '画面与声音同步录制',
      art: recordingArt,
      accent: '#1B77FF',
      starts: 'screen_recording',
      keyText: shortcuts.recording || '点击录屏',
    },
    {
      title: '录完即剪',
      hint: '裁剪、变速、加贴纸，导出 MP4 或 GIF',
      art: editingArt,
      accent: '#8B5CF6',
      starts: 'screen_recording',
    },
    {
      title: '截图问 AI',
      hint: '提取文字、翻译、解释，看懂每一张图',
      art: assistantArt,
      accent: '#0FB5A0',
      starts: 'screenshot',
    },
  ];

  return (
    <section aria-label="功能推荐" className="mx-4 mb-6 h-20 shrink-0 overflow-hidden rounded-xl">
      {/* Without a graphics card each frame of an animation redraws the whole window: the slide
          and the filling dot kept a shown window at 6% of a core. They change in one frame. */}
      <Carousel
        autoplay={!hidden}
        autoplaySpeed={3000}
        speed={0}
        dots={{
          className:
            '!bottom-1.5 [&_*]:!transition-none [&_button]:!bg-current [&_button]:!text-neutral-500 [&_li]:after:!animate-none [&_li]:after:!bg-neutral-500 [&_li.slick-active]:after:!w-full',
        }}
      >
        {panels.map((panel) => (
          <div key={panel.title} className="align-top">
            <BannerPanel {...panel} />
          </div>
        ))}
      </Carousel>
    </section>
  );
}

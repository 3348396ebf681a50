import { ConfigProvider, type ThemeConfig, theme } from 'antd';
import zhCN from 'antd/es/locale/zh_CN';
import type { ReactNode } from 'react';
import type { ThemeName } from '@/bridge';
import { useSystemTheme } from './systemTheme';

const CLASS_PREFIX = 'k-screenshot';

function antdTheme(algorithm: ThemeConfig['algorithm'], colors: ThemeConfig['token']): ThemeConfig {
  return {
    // A fixed theme must not pick up the colours of the system's around it.
    inherit: false,
    algorithm,
    token: {
      colorPrimary: '#1B77FF',
      colorError: '#FF4343',
      colorErrorBg: '#FF4343',
      fontFamily: 'inherit',
      ...colors,
    },
    components: {
      Carousel: { dotWidth: 4, dotHeight: 4, dotGap: 3, dotActiveWidth: 8 },
    },
  };
}

const THEMES: Record<ThemeName, ThemeConfig> = {
  light: antdTheme(theme.defaultAlgorithm, { colorTextBase: 'rgba(0,0,0,0.86)' }),
  dark: antdTheme(theme.darkAlgorithm, {
    colorTextBase: 'rgba(255,255,255,0.9)',
    // The stock surfaces are made for a black page, and look like holes in our grey windows.
    colorBgContainer: '#33363d',
    colorBgElevated: '#383a42',
    colorBorder: '#4d5058',
  }),
};

interface Props {
  /** A theme to keep whatever the system's is. */
  fixed?: ThemeName;
  children: ReactNode;
}

/** Gives Ant Design's components our look, in the system's light or dark theme. */
export function ThemeProvider({ fixed, children }: Props) {
  const system = useSystemTheme();
  return (
    <ConfigProvider
      prefixCls={CLASS_PREFIX}
      locale={zhCN}
      theme={THEMES[fixed ?? system]}
      button={{ autoInsertSpace: false }}
    >
      {children}
    </ConfigProvider>
  );
}

// Lets code outside components use the static `message` and `Modal.confirm` with the same look.
ConfigProvider.config({
  prefixCls: CLASS_PREFIX,
  holderRender: (children) => <ThemeProvider>{children}</ThemeProvider>,
});

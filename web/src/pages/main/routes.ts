import type { ComponentType } from 'react';

interface PageRoute {
  /** Matched without regard to letter case. */
  path: string;
  load: () => Promise<{ default: ComponentType }>;
  /** The page uses no Ant Design component, so its window is spared loading them. */
  bare?: boolean;
}

/** The main window and every small window; each loads only its own module. */
export const ROUTES: PageRoute[] = [
  { path: '/', load: () => import('../home/HomePage') },
  { path: '/save', load: () => import('../save/SavePage') },
  { path: '/shortcut', load: () => import('../shortcut/ShortcutPage') },
  { path: '/about', load: () => import('../about/AboutPage') },
  { path: '/update', load: () => import('../update/UpdatePage') },
  { path: '/joinCommunity', load: () => import('../joinCommunity/JoinCommunityPage') },
  { path: '/moreSetting', load: () => import('../moreSetting/MoreSettingPage') },
  { path: '/feedback', load: () => import('../feedback/FeedbackPage') },
  { path: '/toast', load: () => import('../toast/ToastPage'), bare: true },
  { path: '/modal', load: () => import('../modal/ModalPage') },
  { path: '/chooseWrap', load: () => import('../chooseWrap/ChooseWrapPage') },
  { path: '/mobileWrap', load: () => import('../mobileWrap/MobileWrapPage') },
  { path: '/pin', load: () => import('../pin/PinPage'), bare: true },
  { path: '/scrollRenderBar', load: () => import('../scrollRenderBar/ScrollRenderBarPage') },
  { path: '/scrollImage', load: () => import('../scrollImage/ScrollImagePage'), bare: true },
  { path: '/recorderBar', load: () => import('../recorderBar/RecorderBarPage') },
];

import { getFontScaleRatio, log } from '@/bridge';
import { trackEvent } from '@/services/usage';
import { mountPage } from '@/ui/mountPage';
import { MainApp } from './MainApp';

mountPage(<MainApp />);
getFontScaleRatio().then((ratio) => log.info('[main] 字体缩放率:', ratio));
trackEvent({ event_name: 'preview' });

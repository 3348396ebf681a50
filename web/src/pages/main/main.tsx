import { trackEvent } from '@/services/usage';
import { mountPage } from '@/ui/mountPage';
import { MainApp } from './MainApp';

mountPage(<MainApp />);
trackEvent({ event_name: 'preview' });

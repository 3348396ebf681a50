import { openUrl } from '@/bridge';
import { deployment } from '@/services/addresses';
import { externalControllerscreenshotShareCreate } from '@/services/api';
import { reportOnce } from '@/services/apiClient';
import { closeDialog } from './closeDialog';

/** Opens the conversation on the web site, there to ask `question` if one is given. */
export async function continueOnWeb(conversationId: string, question?: string) {
  try {
    const site = deployment().websiteUrl.replace(/\/$/, '');
    const share = site && (await externalControllerscreenshotShareCreate(conversationId));
    if (!share) throw new Error('the conversation cannot be shared');
    const page = `${site}/chat/local_${encodeURIComponent(conversationId)}`;
    const asked = question ? `&q=${encodeURIComponent(question)}` : '';
    await openUrl(`${page}?shareId=${encodeURIComponent(share.shareId)}${asked}`);
    await closeDialog();
  } catch (error) {
    reportOnce(error);
  }
}

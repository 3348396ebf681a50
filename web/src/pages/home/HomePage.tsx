import { useEffect } from 'react';
import { dragMoving, invoke, store, useEvent } from '@/bridge';
import { cleanWorkFolders, ensureAppFolders } from './appFolders';
import { Banner } from './Banner';
import { CaptureButton } from './CaptureButton';
import { Footer } from './Footer';
import { Gallery } from './gallery/Gallery';
import { TitleBar } from './TitleBar';

const UPDATE_CHECK_DELAY_MS = 1000;

const JUST_CLOSED_MS = 10_000;

async function checkForUpdate() {
  // Closing the update window hands the focus to this one, which must not open it again.
  const closed = (await store.get('update_window_last_close')) ?? 0;
  if (Math.abs(Date.now() - closed) < JUST_CLOSED_MS) return;
  // The back end logs its own failures, and being offline is not worth a word.
  await invoke('check_update').catch(() => {});
}

export default function HomePage() {
  useEvent('window_focus', () => setTimeout(checkForUpdate, UPDATE_CHECK_DELAY_MS));
  useEffect(() => {
    ensureAppFolders();
    cleanWorkFolders();
  }, []);

  return (
    <main className="windows-bg flex h-full flex-col overflow-hidden dark:bg-[#25252B]">
      <TitleBar />
      <div className="h-[13px] shrink-0" onMouseDown={dragMoving} />
      <Banner />
      <Gallery />
      <CaptureButton />
      <Footer />
    </main>
  );
}

import Bubble from '@ant-design/x/es/bubble';
import { Button } from 'antd';
import { useEffect, useState } from 'react';
import { useKeyDown } from '@/ui/useKeyDown';
import type { AiAction } from './bots';
import { CopyButton, FooterButton, LinkButton } from './buttons';
import { closeDialog } from './closeDialog';
import { continueOnWeb } from './continueOnWeb';
import { LanguageRow } from './LanguageRow';
import { Loading } from './Loading';
import { Markdown } from './Markdown';
import { useChat } from './useChat';
import { useCopy } from './useCopy';

interface Props {
  action: AiAction;
  image: string;
  initialLanguage: string;
  /** A new answer begins. */
  onStart: () => void;
}

export function Chat({ action, image, initialLanguage, onStart }: Props) {
  const [language, setLanguage] = useState(initialLanguage);
  const { conversation, regenerate } = useChat(action, image, language);
  const { id, answer, followUps, followUpsLoading, done, failure } = conversation;
  const { copied, copy } = useCopy();
  const loading = !answer && !done;

  // A follow-up can be chosen before the id that sharing needs has arrived.
  const [chosen, setChosen] = useState<{ question?: string }>();
  useEffect(() => {
    if (!chosen || !id) return;
    setChosen(undefined);
    continueOnWeb(id, chosen.question);
  }, [chosen, id]);

  useEffect(() => {
    if (!loading) return;
    setChosen(undefined);
    onStart();
  }, [loading, onStart]);

  useKeyDown((event) => {
    if (event.key === 'Escape') closeDialog();
    if (!event.ctrlKey || event.code !== 'KeyC') return;
    event.preventDefault();
    const selected = String(getSelection());
    if (selected.trim()) copy(selected);
    else if (done) copy(answer);
  });

  const footer = (
    <div className="-ml-2 flex gap-1">
      {answer && <CopyButton copied={copied} onClick={() => copy(answer)} />}
      {(action !== 'extract' || failure !== undefined) && (
        <FooterButton icon="icon-SyncOutlined1" text="重新生成" onClick={regenerate} />
      )}
    </div>
  );

  return (
    <div className="flex flex-col gap-2">
      {action === 'translate' && <LanguageRow value={language} onChange={setLanguage} />}
      <Bubble
        variant="borderless"
        loading={loading}
        loadingRender={() => <Loading />}
        content={
          answer ? (
            <Markdown text={answer} />
          ) : (
            <span className="text-[13px] text-secondary">{failure}</span>
          )
        }
        footer={done ? footer : undefined}
        styles={{
          content: { minHeight: action === 'translate' ? 40 : 80, width: '100%' },
          footer: { marginTop: 4 },
        }}
      />
      {followUps.map((question) => (
        <div key={question}>
          <LinkButton text={question} onClick={() => setChosen({ question })} />
        </div>
      ))}
      {followUpsLoading && <Loading />}
      {id && (
        <Button block type="primary" onClick={() => setChosen({})}>
          去网页问VelmarAI
        </Button>
      )}
    </div>
  );
}

import MarkdownIt from 'markdown-it';
import './markdown.css';

// The answer comes from outside: it gets no HTML, and nothing that loads or leads elsewhere.
const renderer = new MarkdownIt({ html: false }).disable([
  'link',
  'autolink',
  'image',
  'reference',
]);

export function Markdown({ text }: { text: string }) {
  return <div className="markdown" dangerouslySetInnerHTML={{ __html: renderer.render(text) }} />;
}

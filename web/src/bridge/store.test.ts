import { expect, test, vi } from 'vitest';
import { store } from './store';

const stored = vi.hoisted(() => ({ answer: {} as object }));
vi.mock('./shell', () => ({ shell: () => ({ invoke: async () => stored.answer }) }));

test.each([
  { what: 'absent', answer: { exists: false, value: null }, expected: undefined },
  { what: 'null', answer: { exists: true, value: null }, expected: null },
  { what: 'of the wrong type', answer: { exists: true, value: 'yes' }, expected: undefined },
  { what: 'of its type', answer: { exists: true, value: true }, expected: true },
])('a setting stored $what reads as $expected', async ({ answer, expected }) => {
  stored.answer = answer;
  expect(await store.get('auto_start')).toBe(expected);
});

import { message } from 'antd';
import { globalShortcut, invoke, store } from '@/bridge';
import { isSameCombination, refusalOf } from './combination';
import { GLOBAL_ROWS, type GlobalRow } from './rows';

// Registering drops the earlier grabs and updates the copies in `appShortcuts`, so a change is
// always: store the combination, then have the back end register.

async function register(row: GlobalRow, combination: string) {
  await store.set(row.storeKey, combination);
  await invoke(row.syncCommand);
}

/** False when another program holds the combination. */
async function assign(row: GlobalRow, combination: string): Promise<boolean> {
  if (!(await globalShortcut.isAvailable(combination))) return false;
  await register(row, combination);
  return (await store.get(row.storeKey)) === combination;
}

/** Shows the warning if the combination is unusable or one of ours already. */
async function isRefused(combination: string): Promise<boolean> {
  const refusal = refusalOf(combination, (await store.get('appShortcuts')) ?? []);
  if (refusal) message.warning(refusal);
  return refusal !== null;
}

const holds = async (row: GlobalRow, combination: string) =>
  isSameCombination((await store.get(row.storeKey)) ?? '', combination);

export const clear = (row: GlobalRow) => register(row, '');

// A combination that cannot be had leaves the row as it was: only the user clears a row.
export async function commitRecorded(row: GlobalRow, combination: string) {
  if (await isRefused(combination)) return;
  if (await assign(row, combination)) message.success('设置成功');
  else message.warning('该快捷键与其他应用冲突');
}

export async function chooseSuggestion(row: GlobalRow, suggestion: string) {
  if (await isRefused(suggestion)) return;
  // What failed to register stays refused, though the other program may have let go since.
  const isConflict = ((await store.get(row.conflictsKey)) ?? []).includes(suggestion);
  if (!isConflict && (await assign(row, suggestion))) message.success('设置成功');
  else message.warning('该快捷键与其他应用冲突');
}

export async function reset(row: GlobalRow) {
  const [defaultCombination] = row.suggestions;
  const isDefault = await holds(row, defaultCombination);
  if (!isDefault && (await isRefused(defaultCombination))) return;
  if (isDefault || (await assign(row, defaultCombination))) message.success('已重置为默认快捷键');
  else message.warning('默认快捷键已被使用，无法重置');
}

export async function resetAll() {
  // All are stored first: one row's default may be what another holds just now.
  for (const row of GLOBAL_ROWS) await store.set(row.storeKey, row.suggestions[0]);
  await invoke('sync_global_shortcut_event');
  message.success('全局快捷键已重置为默认值');
}

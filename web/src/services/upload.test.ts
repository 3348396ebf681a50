import { expect, test, vi } from 'vitest';
import { uploadFile } from './upload';

vi.mock('./addresses', () => ({ deployment: () => ({ bucketHost: '', staticHost: '' }) }));
vi.mock('./api', () => ({ hasService: () => false, getStsToken: vi.fn() }));

test('without credentials nothing is stored, and no address is answered', async () => {
  const file = new File(['log'], 'report.txt', { type: 'text/plain' });
  expect(await uploadFile(file)).toEqual({ fileName: '', filePath: '' });
});

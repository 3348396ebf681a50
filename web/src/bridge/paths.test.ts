import { expect, test } from 'vitest';
import { fileUrl, freshFileUrl, pathOfFileUrl } from './paths';

test.each(['/home/a&b 图/1.png', '/tmp/100%/what?.png', '/tmp/#1/a+b.png'])(
  '%s survives the trip through a file address',
  (path) => {
    expect(fileUrl(path)).not.toMatch(/[?# ]/);
    expect(pathOfFileUrl(freshFileUrl(path))).toBe(path);
  },
);

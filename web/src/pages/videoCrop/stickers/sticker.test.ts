import { expect, it } from 'vitest';
import { uploadRefusal } from './sticker';

const MIB = 1024 * 1024;

it.each([
  ['image/png', 5 * MIB - 1, null],
  ['image/png', 5 * MIB, '图片大小不能超过5MB'],
  ['image/webp', 1, '请上传jpg、png、gif文件'],
  ['text/plain', 1, '请上传图片文件'],
])('judges an upload of type %s and %i bytes', (type, size, refusal) => {
  expect(uploadRefusal({ type, size })).toBe(refusal);
});

// The page's own gzip reader (web/inflate.js) against node's zlib: every
// kind of DEFLATE block, the gzip header's optional fields, and damaged or
// cut data, which must throw rather than give wrong bytes.
//   node --test tests/web/inflate.test.mjs
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { randomBytes } from 'node:crypto';
import zlib from 'node:zlib';
import '../../web/inflate.js';

const gunzip = globalThis.partivoGunzip;

// Text that repeats at many distances, with a random stretch repeated near
// the window's far end, so that long matches, far distances and
// overlapping copies all occur.
function repetitive(size) {
  const words = ['molecule ', 'atom ', 'crystal ', 'liquid ', 'gas ', 'pressure ', 'a', 'aaaa'];
  let text = '';
  for (let i = 0; text.length < size; i += 1) text += words[(i * 7 + (i >> 5)) % words.length];
  const bytes = Buffer.from(text.slice(0, size));
  const stretch = randomBytes(2000);
  stretch.copy(bytes, 1000);
  stretch.copy(bytes, 1000 + 32000);
  return bytes;
}

const inputs = {
  empty: Buffer.alloc(0),
  'one byte': Buffer.from('x'),
  text: Buffer.from('Brownian motion: pollen grains jiggle in water.\n'.repeat(50)),
  random: randomBytes(100000),
  repetitive: repetitive(200000),
  zeros: Buffer.alloc(70000),
};
const ways = {
  stored: { level: 0 },
  fast: { level: 1 },
  best: { level: 9 },
  'fixed codes': { level: 9, strategy: zlib.constants.Z_FIXED },
  'huffman only': { level: 9, strategy: zlib.constants.Z_HUFFMAN_ONLY },
  'run lengths': { level: 9, strategy: zlib.constants.Z_RLE },
  'small window': { level: 9, windowBits: 9, memLevel: 1 },
};

describe('the page reads gzip data as zlib wrote it', () => {
  for (const [what, bytes] of Object.entries(inputs)) {
    for (const [how, options] of Object.entries(ways)) {
      test(`${what}, ${how}`, () => {
        assert.deepEqual(Buffer.from(gunzip(new Uint8Array(zlib.gzipSync(bytes, options)))), bytes);
      });
    }
  }
});

// A gzip member with the header's optional fields: extra, name, comment and
// the header's own checksum, which the reader must step over.
function withHeaderFields(member, flags) {
  const parts = [Buffer.from([0x1f, 0x8b, 8, flags]), member.subarray(4, 10)];
  if (flags & 4) parts.push(Buffer.from([3, 0, 1, 2, 3]));
  if (flags & 8) parts.push(Buffer.from('partivo-data.bin\0'));
  if (flags & 16) parts.push(Buffer.from('packed for the page\0'));
  if (flags & 2) parts.push(Buffer.from([0xab, 0xcd]));
  parts.push(member.subarray(10));
  return new Uint8Array(Buffer.concat(parts));
}

test('the header\'s optional fields are stepped over', () => {
  const bytes = inputs.text;
  const member = zlib.gzipSync(bytes);
  for (const flags of [2, 4, 8, 16, 30]) {
    assert.deepEqual(Buffer.from(gunzip(withHeaderFields(member, flags))), bytes, `flags ${flags}`);
  }
});

test('damaged, cut or foreign data throws', () => {
  const member = zlib.gzipSync(inputs.repetitive);
  const flipped = Uint8Array.from(member);
  flipped[member.length >> 1] ^= 0x10;
  const badSize = Uint8Array.from(member);
  badSize[member.length - 1] ^= 1;
  const cases = {
    'a flipped bit in the data': flipped,
    'the size in the trailer': badSize,
    'cut in the middle': member.subarray(0, member.length >> 1),
    'no trailer': member.subarray(0, member.length - 8),
    'zlib, not gzip': zlib.deflateSync(inputs.text),
    'too short': new Uint8Array([0x1f, 0x8b]),
  };
  for (const [what, bytes] of Object.entries(cases)) {
    assert.throws(() => gunzip(new Uint8Array(bytes)), /gzip:/, what);
  }
});

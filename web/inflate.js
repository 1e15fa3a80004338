// A small gzip reader for browsers without DecompressionStream (Safari before
// 16.4, which older school iPads cannot leave). The page's data is one gzip
// member; this unpacks it as the browser's own stream would, or throws.
//   globalThis.partivoGunzip(bytes: Uint8Array) -> Uint8Array
'use strict';
(() => {
  const LENGTH_BASE = [3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99, 115,
    131, 163, 195, 227, 258];
  const LENGTH_EXTRA = [0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0];
  const DISTANCE_BASE = [1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769, 1025, 1537,
    2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577];
  const DISTANCE_EXTRA = [0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12,
    13, 13];
  // The order in which a dynamic block lists its code-length code's lengths.
  const LENGTH_ORDER = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15];

  const CRC_TABLE = new Int32Array(256);
  for (let n = 0; n < 256; n += 1) {
    let c = n;
    for (let k = 0; k < 8; k += 1) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    CRC_TABLE[n] = c;
  }
  function crc32(bytes) {
    let c = -1;
    for (let i = 0; i < bytes.length; i += 1) c = CRC_TABLE[(c ^ bytes[i]) & 0xff] ^ (c >>> 8);
    return (c ^ -1) >>> 0;
  }

  // A canonical Huffman code from its symbols' code lengths: how many codes
  // each length has, and the symbols in code order. An over-full set of
  // lengths cannot be decoded and is refused.
  function huffman(lengths) {
    const counts = new Uint16Array(16);
    for (const length of lengths) counts[length] += 1;
    counts[0] = 0;
    let left = 1;
    for (let length = 1; length < 16; length += 1) {
      left = left * 2 - counts[length];
      if (left < 0) throw new Error('gzip: over-full code');
    }
    const offsets = new Uint16Array(16);
    for (let length = 1; length < 15; length += 1) offsets[length + 1] = offsets[length] + counts[length];
    const symbols = new Uint16Array(lengths.length);
    for (let symbol = 0; symbol < lengths.length; symbol += 1) {
      if (lengths[symbol] !== 0) symbols[offsets[lengths[symbol]]++] = symbol;
    }
    return { counts, symbols };
  }

  const FIXED_LITERALS = huffman(Array.from({ length: 288 }, (_, s) => (s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8)));
  const FIXED_DISTANCES = huffman(new Array(30).fill(5));

  function inflate(input, start, expected) {
    let at = start;
    let bits = 0;
    let count = 0;
    let out = new Uint8Array(Math.max(expected, 1024));
    let size = 0;

    const need = (n) => {
      while (count < n) {
        if (at >= input.length) throw new Error('gzip: data ends early');
        bits |= input[at++] << count;
        count += 8;
      }
    };
    const take = (n) => {
      need(n);
      const value = bits & ((1 << n) - 1);
      bits >>>= n;
      count -= n;
      return value;
    };
    // One symbol, a bit at a time: codes are read from their first bit on.
    const decode = (code) => {
      let value = 0;
      let first = 0;
      let index = 0;
      for (let length = 1; length < 16; length += 1) {
        value |= take(1);
        const n = code.counts[length];
        if (value - first < n) return code.symbols[index + value - first];
        index += n;
        first = (first + n) << 1;
        value <<= 1;
      }
      throw new Error('gzip: no such code');
    };
    const room = (n) => {
      if (size + n <= out.length) return;
      const bigger = new Uint8Array(Math.max(out.length * 2, size + n));
      bigger.set(out.subarray(0, size));
      out = bigger;
    };

    const codes = (literals, distances) => {
      for (;;) {
        const symbol = decode(literals);
        if (symbol < 256) {
          room(1);
          out[size++] = symbol;
        } else if (symbol === 256) {
          return;
        } else {
          const l = symbol - 257;
          if (l >= 29) throw new Error('gzip: bad length');
          const length = LENGTH_BASE[l] + take(LENGTH_EXTRA[l]);
          const d = decode(distances);
          if (d >= 30) throw new Error('gzip: bad distance');
          const distance = DISTANCE_BASE[d] + take(DISTANCE_EXTRA[d]);
          if (distance > size) throw new Error('gzip: distance before the start');
          room(length);
          // Byte by byte: a copy may overlap what it writes.
          for (let i = 0; i < length; i += 1, size += 1) out[size] = out[size - distance];
        }
      }
    };

    const dynamic = () => {
      const literalCount = take(5) + 257;
      const distanceCount = take(5) + 1;
      const lengthCount = take(4) + 4;
      if (literalCount > 286 || distanceCount > 30) throw new Error('gzip: too many codes');
      const lengthLengths = new Array(19).fill(0);
      for (let i = 0; i < lengthCount; i += 1) lengthLengths[LENGTH_ORDER[i]] = take(3);
      const lengthCode = huffman(lengthLengths);
      const lengths = [];
      while (lengths.length < literalCount + distanceCount) {
        const symbol = decode(lengthCode);
        if (symbol < 16) {
          lengths.push(symbol);
          continue;
        }
        let repeat;
        let value = 0;
        if (symbol === 16) {
          if (lengths.length === 0) throw new Error('gzip: repeat with nothing before');
          value = lengths[lengths.length - 1];
          repeat = 3 + take(2);
        } else {
          repeat = symbol === 17 ? 3 + take(3) : 11 + take(7);
        }
        if (lengths.length + repeat > literalCount + distanceCount) throw new Error('gzip: too many lengths');
        for (let i = 0; i < repeat; i += 1) lengths.push(value);
      }
      if (lengths[256] === 0) throw new Error('gzip: no end code');
      codes(huffman(lengths.slice(0, literalCount)), huffman(lengths.slice(literalCount)));
    };

    for (let last = 0; !last;) {
      last = take(1);
      const type = take(2);
      if (type === 0) {
        bits = 0;
        count = 0;
        if (at + 4 > input.length) throw new Error('gzip: data ends early');
        const length = input[at] | (input[at + 1] << 8);
        const check = input[at + 2] | (input[at + 3] << 8);
        if ((length ^ 0xffff) !== check) throw new Error('gzip: bad stored block');
        at += 4;
        if (at + length > input.length) throw new Error('gzip: data ends early');
        room(length);
        out.set(input.subarray(at, at + length), size);
        size += length;
        at += length;
      } else if (type === 1) {
        codes(FIXED_LITERALS, FIXED_DISTANCES);
      } else if (type === 2) {
        dynamic();
      } else {
        throw new Error('gzip: bad block type');
      }
    }
    // Whole bytes held in the bit buffer were read ahead of the trailer.
    return { data: out.subarray(0, size), end: at - (count >> 3) };
  }

  function gunzip(input) {
    if (input.length < 18 || input[0] !== 0x1f || input[1] !== 0x8b || input[2] !== 8) {
      throw new Error('gzip: not a gzip member');
    }
    const flags = input[3];
    if (flags & 0xe0) throw new Error('gzip: unknown header flags');
    let at = 10;
    if (flags & 4) at += 2 + (input[10] | (input[11] << 8));  // extra field
    for (const field of [8, 16]) {  // name, comment: zero-terminated
      if (flags & field) {
        while (at < input.length && input[at] !== 0) at += 1;
        at += 1;
      }
    }
    if (flags & 2) at += 2;  // header checksum
    const word = (i) => (input[i] | (input[i + 1] << 8) | (input[i + 2] << 16) | (input[i + 3] << 24)) >>> 0;
    // The size the trailer gives, so the output is one allocation.
    const { data, end } = inflate(input, at, Math.min(word(input.length - 4), 1 << 28));
    if (end + 8 > input.length) throw new Error('gzip: no trailer');
    if (word(end) !== crc32(data) || word(end + 4) !== data.length >>> 0) throw new Error('gzip: damaged data');
    return data;
  }

  globalThis.partivoGunzip = gunzip;
})();

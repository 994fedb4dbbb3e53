"""PNG and ICO writers, so that interlacing, bit depths and the icon layout are
exactly what we ask for."""

import struct
import zlib

_ADAM7 = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)]


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else b if pb <= pc else c


def _filtered(row, above):
    """Tries all five filters and keeps the one with the smallest sum of magnitudes,
    the usual guess at what compresses best."""
    best = None
    for kind in range(5):
        out = bytearray([kind])
        for i, x in enumerate(row):
            a = row[i - 4] if i >= 4 else 0
            b = above[i]
            c = above[i - 4] if i >= 4 else 0
            out.append((x - (0, a, b, (a + b) // 2, _paeth(a, b, c))[kind]) & 0xFF)
        score = sum(v if v < 128 else 256 - v for v in out[1:])
        if best is None or score < best[0]:
            best = (score, out)
    return best[1]


def png(rows, interlaced):
    """An 8-bit RGBA PNG from rows of straight RGBA bytes."""
    height, width = len(rows), len(rows[0]) // 4
    passes = _ADAM7 if interlaced else [(0, 0, 1, 1)]
    raw = bytearray()
    for x0, y0, dx, dy in passes:
        if x0 >= width or y0 >= height:
            continue
        above = None
        for y in range(y0, height, dy):
            row = b"".join(rows[y][4 * x:4 * x + 4] for x in range(x0, width, dx))
            above = above or bytes(len(row))
            raw += _filtered(row, above)
            above = row
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 1 if interlaced else 0)
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + _chunk(b"IEND", b""))


# --- Icons

def _median_cut(counts, size):
    """A palette of at most `size` colours for a {rgb: count} table."""
    boxes = [sorted(counts)]
    while len(boxes) < size:
        def spread(box):
            return max(max(c[i] for c in box) - min(c[i] for c in box) for i in range(3)) if len(box) > 1 else -1
        widest = max(range(len(boxes)), key=lambda i: (spread(boxes[i]), -i))
        box = boxes[widest]
        if spread(box) <= 0:
            break
        channel = max(range(3), key=lambda i: max(c[i] for c in box) - min(c[i] for c in box))
        box = sorted(box, key=lambda c: (c[channel], c))
        total, running, cut = sum(counts[c] for c in box), 0, 1
        for i, c in enumerate(box[:-1]):
            running += counts[c]
            cut = i + 1
            if running * 2 >= total:
                break
        boxes[widest:widest + 1] = [box[:cut], box[cut:]]
    palette = []
    for box in boxes:
        weight = sum(counts[c] for c in box)
        palette.append(tuple(round(sum(c[i] * counts[c] for c in box) / weight) for i in range(3)))
    return palette


def _nearest(palette, rgb):
    return min(range(len(palette)), key=lambda i: sum((p - q) ** 2 for p, q in zip(palette[i], rgb)))


def _pad4(data):
    return data + bytes(-len(data) % 4)


def _dib(rows, bits, palette):
    """BITMAPINFOHEADER, palette, colour rows and AND mask of one icon image.
    Rows are bottom-up; the mask marks pixels that are less than half opaque.
    Palette images use the given palette, or one made from the picture's colours."""
    size = len(rows)
    pixels = [[tuple(row[4 * x:4 * x + 4]) for x in range(size)] for row in rows]
    opaque = [[p[3] >= 128 for p in line] for line in pixels]
    if bits <= 8 and not palette:
        counts = {}
        for line, flags in zip(pixels, opaque):
            for p, keep in zip(line, flags):
                if keep:
                    counts[p[:3]] = counts.get(p[:3], 0) + 1
        # Index 0 stays black: masked pixels use it, so the AND/XOR pair shows the background.
        palette = [(0, 0, 0)] + _median_cut(counts, (1 << bits) - 1)
    if bits <= 8:
        palette = list(palette) + [(0, 0, 0)] * ((1 << bits) - len(palette))
        cache = {}
    else:
        palette = []
    colour = bytearray()
    for line, flags in zip(reversed(pixels), reversed(opaque)):
        if bits == 32:
            row = b"".join(bytes((p[2], p[1], p[0], p[3])) for p in line)
        else:
            indices = [cache.setdefault(p[:3], _nearest(palette, p[:3])) if keep else 0 for p, keep in zip(line, flags)]
            if bits == 4:
                indices += [0] * (len(indices) % 2)
                row = bytes(indices[i] << 4 | indices[i + 1] for i in range(0, len(indices), 2))
            else:
                row = bytes(indices)
        colour += _pad4(row)
    mask = bytearray()
    for flags in reversed(opaque):
        bits_row = bytearray((size + 7) // 8)
        for x, keep in enumerate(flags):
            if not keep:
                bits_row[x // 8] |= 0x80 >> (x % 8)
        mask += _pad4(bytes(bits_row))
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, bits, 0, len(colour) + len(mask), 0, 0,
                         len(palette), 0)
    quads = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    return header + quads + bytes(colour) + bytes(mask)


def ico(images):
    """An icon file from (rows, bits per pixel, palette or None) triples, stored as
    uncompressed DIBs."""
    blobs = [_dib(rows, bits, palette) for rows, bits, palette in images]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for (rows, bits, _), blob in zip(images, blobs):
        size = len(rows)
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 16 if bits == 4 else 0, 0, 1, bits, len(blob), offset)
        offset += len(blob)
    return out + b"".join(blobs)

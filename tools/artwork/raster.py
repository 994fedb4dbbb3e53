"""A tiny anti-aliased rasteriser: shapes are signed distance functions, painted
onto a canvas of premultiplied RGBA floats. Pure Python, so every run gives the
same pixels."""

import bisect
import math


def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def smoothstep(e0, e1, x):
    t = clamp((x - e0) / (e1 - e0))
    return t * t * (3 - 2 * t)


def gradient(stops, t):
    """Colour at t along (position, colour) stops sorted by position."""
    if t <= stops[0][0]:
        return stops[0][1]
    for (p0, c0), (p1, c1) in zip(stops, stops[1:]):
        if t <= p1:
            return mix(c0, c1, smoothstep(p0, p1, t))
    return stops[-1][1]


# --- Shapes: each takes a point and returns its signed distance (negative inside).

def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ellipse(cx, cy, rx, ry):
    # Not an exact distance, but close enough near the edge for anti-aliasing.
    return lambda x, y: (math.hypot((x - cx) / rx, (y - cy) / ry) - 1) * min(rx, ry)


def rounded_box(x0, y0, x1, y1, r):
    cx, cy, hw, hh = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2 - r, (y1 - y0) / 2 - r

    def sdf(x, y):
        qx, qy = abs(x - cx) - hw, abs(y - cy) - hh
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r
    return sdf


def _segment_distance(x, y, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else clamp(((x - ax) * dx + (y - ay) * dy) / length2)
    return math.hypot(x - ax - t * dx, y - ay - t * dy)


def stroke(points, width):
    """A round-capped line through the points."""
    segments = list(zip(points, points[1:]))
    half = width / 2
    return lambda x, y: min(_segment_distance(x, y, *a, *b) for a, b in segments) - half


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def intersect(*shapes):
    return lambda x, y: max(s(x, y) for s in shapes)


def subtract(shape, cut):
    return lambda x, y: max(shape(x, y), -cut(x, y))


def grow(shape, amount):
    """Positive amounts grow the shape, negative ones shrink it."""
    return lambda x, y: shape(x, y) - amount


def arc_points(cx, cy, rx, ry, start, end, steps):
    """Points along an elliptical arc; angles in degrees, 0 = right, 90 = down."""
    return [(cx + rx * math.cos(math.radians(start + (end - start) * i / steps)),
             cy + ry * math.sin(math.radians(start + (end - start) * i / steps))) for i in range(steps + 1)]


def bezier_points(p0, p1, p2, p3, steps):
    out = []
    for i in range(steps + 1):
        t = i / steps
        u = 1 - t
        out.append(tuple(u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d
                         for a, b, c, d in zip(p0, p1, p2, p3)))
    return out


class Polygon:
    """Signed distance to a closed polygon. Distances are exact up to `reach` and
    larger than `reach` beyond it; edges are bucketed on a grid so that long
    outlines stay fast. Reach must cover a pixel plus any amount the shape is grown by."""

    def __init__(self, points, reach=3.0):
        self.edges = [(*a, *b) for a, b in zip(points, points[1:] + points[:1]) if a != b]
        self.reach = reach
        self.cell = max(reach, 2.0)
        self.grid = {}
        for index, (ax, ay, bx, by) in enumerate(self.edges):
            for gx in range(self._cell_of(min(ax, bx) - reach), self._cell_of(max(ax, bx) + reach) + 1):
                for gy in range(self._cell_of(min(ay, by) - reach), self._cell_of(max(ay, by) + reach) + 1):
                    self.grid.setdefault((gx, gy), []).append(index)
        self.crossings = {}

    def _cell_of(self, v):
        return math.floor(v / self.cell)

    def inside(self, x, y):
        row = self.crossings.get(y)
        if row is None:
            row = sorted(ax + (y - ay) * (bx - ax) / (by - ay) for ax, ay, bx, by in self.edges
                         if (ay <= y) != (by <= y))
            self.crossings[y] = row
        return bisect.bisect_right(row, x) % 2 == 1

    def __call__(self, x, y):
        near = self.grid.get((self._cell_of(x), self._cell_of(y)), ())
        distance = min((_segment_distance(x, y, *self.edges[i]) for i in near), default=math.inf)
        return -distance if self.inside(x, y) else distance


# --- The canvas.

class Canvas:
    """Premultiplied RGBA pixels: colour 0..255, alpha 0..1. Shapes and colours are
    given in design units; `unit` is how many pixels one design unit spans."""

    def __init__(self, width, height, unit=1.0):
        self.width, self.height, self.unit = width, height, unit
        self.pixels = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]

    def paint(self, shape, colour, box=None, opacity=1.0):
        """Composites colour (an (r, g, b, a) tuple or a function of x, y giving one)
        over the canvas wherever the shape covers it."""
        u = self.unit
        if box is None:
            x0, y0, x1, y1 = 0, 0, self.width, self.height
        else:
            x0, y0 = max(0, math.floor(box[0] * u) - 1), max(0, math.floor(box[1] * u) - 1)
            x1, y1 = min(self.width, math.ceil(box[2] * u) + 1), min(self.height, math.ceil(box[3] * u) + 1)
        for py in range(y0, y1):
            y = (py + 0.5) / u
            for px in range(x0, x1):
                x = (px + 0.5) / u
                coverage = clamp(0.5 - shape(x, y) * u)
                if coverage <= 0:
                    continue
                r, g, b, a = colour(x, y) if callable(colour) else colour
                a *= coverage * opacity
                p = self.pixels[py * self.width + px]
                keep = 1 - a
                p[0] = r * a + p[0] * keep
                p[1] = g * a + p[1] * keep
                p[2] = b * a + p[2] * keep
                p[3] = a + p[3] * keep

    def put(self, px, py, rgb, alpha):
        """Sets a pixel outright: straight colour, alpha 0..1."""
        self.pixels[py * self.width + px] = [rgb[0] * alpha, rgb[1] * alpha, rgb[2] * alpha, alpha]

    def clear_column(self, px):
        for py in range(self.height):
            self.pixels[py * self.width + px] = [0.0, 0.0, 0.0, 0.0]

    def rgba(self):
        """Rows of straight 8-bit RGBA, top row first; fully transparent pixels are zero."""
        rows = []
        for py in range(self.height):
            row = bytearray()
            for p in self.pixels[py * self.width:(py + 1) * self.width]:
                a = round(clamp(p[3]) * 255)
                if a == 0:
                    row += b"\0\0\0\0"
                else:
                    row += bytes(round(clamp(c / p[3], 0, 255)) for c in p[:3]) + bytes([a])
            rows.append(bytes(row))
        return rows

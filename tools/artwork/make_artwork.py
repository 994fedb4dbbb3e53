#!/usr/bin/python3
"""Draws the window's pictures and icons into resources/pictures.

Every picture is drawn from shapes and colours written out below, so the output
is the same bytes on every run. Needs only Python 3's standard library."""

import math
import pathlib
import sys

sys.dont_write_bytecode = True  # leave no __pycache__ in the source tree

from raster import (Canvas, Polygon, arc_points, bezier_points, circle, clamp, ellipse, gradient, grow, intersect,
                    mix, rounded_box, smoothstep, stroke, subtract, union)
import writers

OUT = pathlib.Path(__file__).resolve().parents[2] / "resources" / "pictures"


def rgba(rgb, alpha=1.0):
    return (*rgb, alpha)


# --- background.png: the translucent brushed-metal panel behind the whole window.

BAND_KEYS = [(5, (114, 131, 142)), (68, (209, 223, 234)), (137, (82, 107, 124)), (199, (164, 193, 213)),
             (247, (74, 109, 134))]
PANEL_ALPHA = 166 / 255
OUTLINE_RGB, OUTLINE_ALPHA = (144, 144, 144), 140 / 255


def band_colour(row):
    """Each row is one colour: eased between the key rows, plus a faint streak."""
    if row <= BAND_KEYS[0][0]:
        base = BAND_KEYS[0][1]
    elif row >= BAND_KEYS[-1][0]:
        base = BAND_KEYS[-1][1]
    else:
        for (r0, c0), (r1, c1) in zip(BAND_KEYS, BAND_KEYS[1:]):
            if r0 <= row <= r1:
                t = (1 - math.cos(math.pi * (row - r0) / (r1 - r0))) / 2
                base = mix(c0, c1, t)
                break
    # Brushed-metal streaks: a row-to-row flicker, fading out at the key rows.
    distance = min(abs(row - key) for key, _ in BAND_KEYS)
    streak = (math.sin(row * 2.39) + math.sin(row * 0.71 + 1.3)) * 0.8 * min(1.0, distance / 8)
    return tuple(clamp(c + streak, 0, 255) for c in base)


def panel_outline():
    left, right, top, radius = 3, 487, 4, 5

    def bottom(x):  # the lower edge slopes down by three rows from left to right
        return 248 + 3 * (x - left) / (right - left)

    points = arc_points(left + radius, top + radius, radius, radius, 180, 270, 12)
    points += arc_points(right - radius, top + radius, radius, radius, 270, 360, 12)
    points += arc_points(right - radius, bottom(right) - radius, radius, radius, 0, 90, 12)
    # The tab below the left end: a soft shoulder on the right, a round foot, a straight left side.
    points += bezier_points((72, bottom(72)), (58, bottom(58)), (50, 265), (30.5, 265), 40)[:-1]
    points += bezier_points((30.5, 265), (12, 265), (4, 263), (4, 253), 30)
    points += bezier_points((4, 250), (4, 248), (3, 247.5), (3, 245), 6)
    return Polygon(points)


def background():
    width, height = 490, 265
    shape = panel_outline()
    canvas = Canvas(width, height)
    for py in range(height):
        band = band_colour(py)
        for px in range(width):
            d = shape(px + 0.5, py + 0.5)
            whole = clamp(0.5 - d)  # share of the pixel inside the panel
            inner = clamp(-0.5 - d)  # share inside the panel less its one-pixel rim
            if inner > 0.95:
                inner = 1.0  # pixels all but inside a round corner keep the panel's exact alpha
            rim = whole - inner
            alpha = inner * PANEL_ALPHA + rim * OUTLINE_ALPHA
            if alpha <= 0:
                continue
            rgb = tuple((b * inner * PANEL_ALPHA + o * rim * OUTLINE_ALPHA) / alpha for b, o in zip(band, OUTLINE_RGB))
            canvas.put(px, py, rgb, alpha)
    return canvas


# --- The round blue buttons.

def question_mark_button():
    """about.png: a glossy blue button filling the square, with a white question mark."""
    canvas = Canvas(27, 27)
    c, r = 13.5, 13.5
    medium, deep, light = (38, 92, 196), (12, 34, 128), (112, 186, 246)

    def body(x, y):
        lower = mix(deep, light, smoothstep(4, 24, x + (y - c) * 0.35))
        return rgba(mix(medium, lower, smoothstep(11, 21, y)))

    canvas.paint(circle(c, c, r), body)
    canvas.paint(subtract(circle(c, c, r), circle(c, c, r - 0.9)), (10, 28, 90, 0.45))
    canvas.paint(intersect(ellipse(c, 8.2, 10, 6.4), circle(c, c, r - 1.2)),
                 lambda x, y: (255, 255, 255, 0.6 - 0.5 * smoothstep(2, 14, y)))
    curl = arc_points(c, 10.3, 3.7, 3.5, 190, 395, 24) + [(c + 0.2, 14.6), (c, 16.4)]
    mark = union(stroke(curl, 2.5), circle(c, 20.2, 1.55))
    canvas.paint(grow(mark, 0.9), (10, 30, 100, 0.35), box=(6, 4, 21, 24))  # a faint shadow edge
    canvas.paint(mark, (255, 255, 255, 1.0), box=(6, 4, 21, 24))
    return canvas


def window_button(symbol):
    """minimize.png and close.png: a glossy blue button 25 pixels across with a navy symbol."""
    canvas = Canvas(27, 27)
    c, r = 13.5, 12.5
    navy = (16, 26, 78, 1.0)
    canvas.paint(circle(c, c, r), (22, 44, 104, 1.0))  # the thin dark rim
    canvas.paint(circle(c, c, r - 0.9),
                 lambda x, y: rgba(gradient([(4, (150, 196, 246)), (13.5, (84, 144, 222)), (24, (34, 86, 178))], y)))
    canvas.paint(intersect(ellipse(c, 7.6, 9.2, 5.6), circle(c, c, r - 1.6)),
                 lambda x, y: (255, 255, 255, 0.55 - 0.45 * smoothstep(2.5, 12.5, y)))
    canvas.paint(symbol, navy, box=(5, 5, 22, 22))
    canvas.clear_column(26)
    return canvas


# --- keyboard.png: a lavender-blue keyboard with its cable.

def keyboard():
    canvas = Canvas(40, 40)
    ink = (36, 38, 92, 1.0)
    top_y, front_y, bottom_y = 17.0, 30.6, 34.4

    def edge_at(y):  # the top face widens towards the viewer
        t = (y - top_y) / (front_y - top_y)
        return 7.2 + (3.6 - 7.2) * t, 32.8 + (36.4 - 32.8) * t

    # The cable first, so that the body covers where it starts.
    cable = (bezier_points((20, 17.5), (20, 12.5), (14.5, 13), (15, 10), 16)
             + bezier_points((15, 10), (15.5, 6.5), (21, 6.8), (22.5, 9.5), 16)[1:]
             + bezier_points((22.5, 9.5), (24.5, 13), (29, 9.5), (34.6, 6.6), 16)[1:])
    canvas.paint(stroke(cable, 2.7), ink)
    canvas.paint(stroke(cable, 1.2), (150, 158, 236, 1.0))

    body = Polygon([(7.2, top_y), (32.8, top_y), (36.4, front_y), (36.4, bottom_y), (3.6, bottom_y), (3.6, front_y)])
    canvas.paint(grow(body, 0.55), ink)
    canvas.paint(body, lambda x, y: rgba(mix((164, 170, 242), (132, 140, 226), smoothstep(top_y, front_y, y))))
    front = Polygon([(3.6, front_y), (36.4, front_y), (36.4, bottom_y), (3.6, bottom_y)])
    canvas.paint(front, (104, 110, 198, 1.0))
    canvas.paint(stroke([(3.6, front_y), (36.4, front_y)], 0.7), ink)

    # Three rows of keys; the lowest has a wide space bar between two keys at each side.
    rows = [(18.4, 21.6, [1] * 6), (22.4, 25.6, [1] * 6), (26.4, 29.6, [1, 4, 1])]
    for y0, y1, widths in rows:
        (l0, r0), (l1, r1) = edge_at(y0), edge_at(y1)
        l0, l1, r0, r1 = l0 + 1.0, l1 + 1.0, r0 - 1.0, r1 - 1.0
        units, start = sum(widths), 0
        for w in widths:
            a, b = start / units, (start + w) / units
            start += w
            key = Polygon([(l0 + (r0 - l0) * a + 0.3, y0), (l0 + (r0 - l0) * b - 0.3, y0),
                           (l1 + (r1 - l1) * b - 0.3, y1), (l1 + (r1 - l1) * a + 0.3, y1)])
            canvas.paint(key, ink)
            canvas.paint(grow(key, -0.5), (214, 218, 255, 1.0))
    return canvas


# --- app.ico: an open book.

def book(unit=1.0):
    canvas = Canvas(round(64 * unit), round(64 * unit), unit)
    spine = 32.0

    def mirrored(points):
        return [(2 * spine - x, y) for x, y in reversed(points)]

    cover = Polygon([(0, 14.5), (spine, 18), (64, 14.5), (64, 53), (spine, 58), (0, 53)])
    canvas.paint(cover, lambda x, y: rgba(mix((88, 40, 124), (48, 18, 72), smoothstep(14, 58, y))))
    canvas.paint(subtract(cover, grow(cover, -0.9)), (28, 8, 44, 1.0))

    def left_page(dx, dy):
        top = bezier_points((spine, 14), (26, 9), (12, 8.6), (5 + dx, 11 + dy), 20)
        bottom = bezier_points((5 + dx, 48 + dy), (12, 46.6 + dy), (26, 48.2 + dy), (spine, 53 + dy), 20)
        return top + bottom

    # Page edges under the top leaf give the block its thickness.
    for dx, dy, shade in [(-2.2, 2.6, 196), (-1.1, 1.3, 226)]:
        leaf = left_page(dx, dy)
        for points in (leaf, mirrored(leaf)):
            page = Polygon(points)
            canvas.paint(page, (150, 146, 160, 1.0))
            canvas.paint(grow(page, -0.45), (shade, shade, shade + 6, 1.0))

    def paper(x, y):
        gutter = 1 - smoothstep(0, 9, abs(x - spine))  # shadow deepening into the spine
        outer = smoothstep(20, 29, abs(x - spine))  # and a lighter grey towards the edges
        shade = 255 - 92 * gutter * gutter - 34 * outer - 10 * smoothstep(30, 54, y)
        return (shade, shade, shade + 4 * gutter, 1.0)

    for points in (left_page(0, 0), mirrored(left_page(0, 0))):
        page = Polygon(points)
        canvas.paint(page, (120, 116, 132, 1.0))
        canvas.paint(grow(page, -0.5), paper)

    # The ribbon leaves the top of the spine and lies across the right-hand page,
    # ending in a notched tail below it.
    ribbon = [(spine + 0.6, 13.4), (36.5, 27), (41.5, 41), (44.5, 53.6)]
    canvas.paint(stroke(ribbon, 3.9), (110, 10, 20, 1.0))
    canvas.paint(stroke(ribbon, 2.5), lambda x, y: rgba(mix((226, 42, 48), (176, 20, 30), smoothstep(14, 56, y))))
    notch = Polygon([(42.5, 57.4), (44.6, 55.2), (46.7, 57.4), (46.7, 52.6), (42.5, 52.6)])
    canvas.paint(grow(notch, 0.2), (110, 10, 20, 1.0))
    canvas.paint(grow(notch, -0.6), (176, 20, 30, 1.0))
    return canvas


# --- tray.ico: a key with a blue A, and a cogwheel badge.

def gear_outline(cx, cy, inner, outer, teeth):
    points = []
    for i in range(teeth):
        base = 360 * i / teeth
        for angle, radius in [(-0.30, inner), (-0.17, outer), (0.17, outer), (0.30, inner)]:
            a = math.radians(base + angle * 360 / teeth)
            points.append((cx + radius * math.cos(a), cy + radius * math.sin(a)))
    return Polygon(points, reach=12.0)  # design units: a pixel is 6 of them in the 16-pixel icon


# Sixteen-colour icons get a palette picked from the drawing's own colours; index 0
# is black, which the transparent pixels use.
TRAY_16_COLOURS = [(0, 0, 0), (255, 255, 255), (228, 230, 236), (176, 178, 190), (140, 142, 156), (60, 60, 72),
                   (28, 78, 220), (232, 40, 36), (40, 176, 64), (255, 228, 70), (248, 176, 40), (238, 120, 16),
                   (128, 64, 8), (60, 68, 90), (40, 24, 16), (255, 244, 170)]


def tray_picture(size):
    canvas = Canvas(size, size, size / 100)
    ink = (60, 60, 72, 1.0)

    # The key: a white cap whose sides show below and to the right of its top face.
    canvas.paint(rounded_box(3, 3, 62, 62, 9), ink)
    canvas.paint(rounded_box(4.5, 4.5, 60.5, 60.5, 8),
                 lambda x, y: rgba(mix((226, 228, 234), (170, 172, 184), smoothstep(20, 60, (x + y) / 2))))
    canvas.paint(rounded_box(8, 6, 53, 50, 6), (140, 142, 156, 1.0))
    canvas.paint(rounded_box(9, 7, 52, 49, 5),
                 lambda x, y: rgba(mix((255, 255, 255), (232, 234, 240), smoothstep(7, 49, y))))
    letter = union(stroke([(17.5, 43), (30.5, 13), (43.5, 43)], 7), stroke([(22.5, 33), (38.5, 33)], 6))
    canvas.paint(letter, (28, 78, 220, 1.0), box=(10, 8, 51, 48))

    # The badge: a glossy yellow-orange ring around a cogwheel.
    c = 68.5
    canvas.paint(circle(c, c, 31), (128, 64, 8, 1.0))
    canvas.paint(circle(c, c, 29.5),
                 lambda x, y: rgba(mix((255, 228, 70), (238, 120, 16), smoothstep(44, 94, (x + y) / 2))))
    canvas.paint(intersect(ellipse(c - 3, c - 13, 22, 13), subtract(circle(c, c, 28), circle(c, c, 21))),
                 lambda x, y: (255, 255, 255, 0.7 - 0.6 * smoothstep(40, 62, y)))
    canvas.paint(circle(c, c, 20.5), (128, 64, 8, 1.0))
    canvas.paint(circle(c, c, 19.5), lambda x, y: rgba(mix((70, 80, 104), (40, 46, 64), smoothstep(50, 88, y))))
    gear = gear_outline(c, c, 12.5, 17.5, 8)
    canvas.paint(grow(gear, 1.2), (40, 24, 16, 1.0))
    canvas.paint(gear, lambda x, y: rgba(gradient([(c - 8, (232, 40, 36)), (c - 3, (250, 250, 250)),
                                                   (c + 3, (250, 250, 250)), (c + 8, (40, 176, 64))], y)))
    canvas.paint(circle(c, c, 6.5), (40, 24, 16, 1.0))
    canvas.paint(circle(c, c, 5.2), lambda x, y: rgba(mix((255, 236, 80), (236, 176, 0), smoothstep(c - 5, c + 5, y))))
    return canvas


# --- Writing the files.

def clear_outside(canvas, x0, y0, x1, y1):
    """Keeps only columns x0..x1 and rows y0..y1; anti-aliasing must not bleed past them."""
    for py in range(canvas.height):
        for px in range(canvas.width):
            if not (x0 <= px <= x1 and y0 <= py <= y1):
                canvas.pixels[py * canvas.width + px] = [0.0, 0.0, 0.0, 0.0]
    return canvas


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    minimize = rounded_box(7.3, 12.1, 19.7, 14.9, 0.6)
    close = union(stroke([(9.3, 9.3), (17.7, 17.7)], 2.6), stroke([(17.7, 9.3), (9.3, 17.7)], 2.6))
    pictures = {
        "background.png": (background(), True),
        "about.png": (question_mark_button(), False),
        "minimize.png": (window_button(minimize), True),
        "close.png": (window_button(close), True),
        "keyboard.png": (clear_outside(keyboard(), 3, 5, 36, 34), False),
    }
    for name, (canvas, interlaced) in pictures.items():
        (OUT / name).write_bytes(writers.png(canvas.rgba(), interlaced))
        print("wrote", name)

    (OUT / "app.ico").write_bytes(writers.ico([(book().rgba(), 32, None)]))
    print("wrote app.ico")
    tray = {size: tray_picture(size).rgba() for size in (128, 80, 48, 32, 16)}
    images = [(tray[s], 4, TRAY_16_COLOURS) for s in (48, 32, 16)] + [(tray[s], 8, None) for s in (48, 32, 16)]
    images += [(tray[s], 32, None) for s in (128, 80, 48, 32, 16)]
    (OUT / "tray.ico").write_bytes(writers.ico(images))
    print("wrote tray.ico")


if __name__ == "__main__":
    sys.exit(main())

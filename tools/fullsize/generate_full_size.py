#!/usr/bin/env python3
"""Writes four synthetic word lists of exactly the line counts and byte sizes the
program is designed for (KFK 55936 lines / 816452 bytes, KFF 55936 / 1933125,
FKF 16115 / 250007, FKK 16115 / 846426), in the word-list format, for benchmarks.

The words are random strings of Arabic-script letters; the lists are NOT a dictionary
and are never shipped. The output is the same on every run.

usage: generate_full_size.py OUTPUT_DIR
"""
import os
import random
import sys

KURDISH = "ئابپتجچحخدرڕزژسشعغفڤقکگلڵمنوۆھەیێ"
PERSIAN = "آابپتثجچحخدذرزژسشصضطظعغفقکگلمنوهی"
ZWNJ = "\u200c"

SPECS = {
    # name: (lines, bytes, letters, words per line (min, max), letters per word (min, max), separator)
    "KFK": (55936, 816452, KURDISH, (1, 2), (3, 7), None),
    "KFF": (55936, 1933125, PERSIAN, (1, 5), (2, 6), "، "),
    "FKF": (16115, 250007, PERSIAN, (1, 2), (3, 7), None),
    "FKK": (16115, 846426, KURDISH, (1, 8), (3, 6), ","),
}
FIRST_LINES = {
    "KFK": ["ئا", "ئائەمە"],
    "KFF": ["آری", "همین، این یکی"],
    "FKF": ["آب", "آب آشام"],
    "FKK": ["ئاو", "ئاوخۆر"],
}
MAX_CHARS = 255


def word(rng, letters, size):
    return "".join(rng.choice(letters) for _ in range(rng.randint(*size)))


def line(rng, letters, words, size, separator):
    parts = [word(rng, letters, size) for _ in range(rng.randint(*words))]
    if separator is None:
        return " ".join(parts)
    # Meaning lines: alternatives joined by the list's separator.
    return separator.join(parts)


def fit(lines, target, letters, rng):
    """Pads or trims lines (never the fixed first ones) to reach exactly `target` bytes."""
    def size():
        return 3 + sum(len(l.encode("utf-8")) for l in lines) + 2 * (len(lines) - 1)

    diff = target - size()
    first = len(FIRST_LINES["KFK"])
    i = first
    # Too long: drop trailing letters (2 bytes each) until at or just under the target.
    while diff < 0:
        l = lines[i]
        if len(l) > 3 and l[-2] not in " ,،":
            lines[i] = l[:-1]
            diff += 2
        i = i + 1 if i + 1 < len(lines) else first
    # Too short: add letters, and one space inside a line for an odd byte.
    while diff > 0:
        l = lines[i]
        if diff == 1 and 2 < len(l) < MAX_CHARS and l[-2] not in " ,،":
            lines[i] = l[:-1] + " " + l[-1]
            diff -= 1
        elif diff >= 2 and len(l) < MAX_CHARS:
            lines[i] = l + rng.choice(letters)
            diff -= 2
        i = i + 1 if i + 1 < len(lines) else first
    assert size() == target


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    os.makedirs(out, exist_ok=True)
    for name, (count, target, letters, words, size, separator) in SPECS.items():
        rng = random.Random(name)
        lines = list(FIRST_LINES[name])
        while len(lines) < count:
            lines.append(line(rng, letters, words, size, separator))
        fit(lines, target, letters, rng)
        data = b"\xef\xbb\xbf" + "\r\n".join(lines).encode("utf-8")
        with open(os.path.join(out, name + ".txt"), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()

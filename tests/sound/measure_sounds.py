"""Measures every WAV file under a folder: plain in format, audible, unclipped and faded at both ends."""

import array
import math
import struct
import sys
from pathlib import Path

RATE = 22050
FULL_SCALE = 32768


def plain_header(size):
    layout = "<4sI8sIHHIIHH4sI"
    return struct.pack(layout, b"RIFF", 36 + size, b"WAVEfmt ", 16, 1, 1, RATE, 2 * RATE, 2, 16, b"data", size)


def faults(path):
    data = path.read_bytes()
    if len(data) <= 44 or data[:44] != plain_header(len(data) - 44):
        yield "is not 16-bit mono PCM at 22050 Hz behind a 44-byte header"
        return
    samples = array.array("h", data[44:])
    peak = max(map(abs, samples))
    loudness = math.sqrt(sum(x * x for x in samples) / len(samples)) / FULL_SCALE
    if loudness < 0.003:
        yield "is silent, or nearly"
    if peak > 0.75 * FULL_SCALE:
        yield "clips, or leaves no room for mixing"
    if max(map(abs, samples[:4] + samples[-4:])) > 0.02 * peak:
        yield "is not faded at both ends"
    if path.name.startswith("say_") and loudness < 0.05:
        yield "is too quiet to be understood over the music"
    if path.name.startswith("music_") and loudness > 0.04:
        yield "would cover the voice"


def main():
    files = sorted(Path(sys.argv[1]).rglob("*.wav"))
    found = [f"{path} {fault}" for path in files for fault in faults(path)]
    if found or not files:
        sys.exit("\n".join(found) or "there are no sounds to measure")
    print(f"Measured {len(files)} sounds")


if __name__ == "__main__":
    main()

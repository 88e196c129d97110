"""Moves the pitch of speech without moving the shape of the mouth that made it.

Each period of a voiced sound is cut out round its peak and laid down again at the new spacing, so the voice sinks
while its vowels stay where they were; a plain change of speed would lower both together, like a slowed recording.
"""

import math

from synth import RATE

LOWEST, HIGHEST = 70, 400  # Hertz: the pitches that a voice is looked for between.
FRAME = 0.01  # Seconds between looks at the pitch.
WINDOW = 0.03
DECIMATE = 3  # The pitch is looked for at a third of the rate, which is plenty for it and three times as quick.
NEARLY = 0.85
VOICED = 0.45  # How alike one period must be to the next for the sound to count as voiced.
QUIET = 0.02  # Below this fraction of the loudest frame a frame is silence.
UNVOICED_PERIOD = 0.008


def periods(signal):
    """The length of the voice's period at each frame, in samples, or 0 where the sound is unvoiced."""
    small = signal[::DECIMATE]
    rate = RATE / DECIMATE
    hop, width = round(FRAME * rate), round(WINDOW * rate)
    shortest, longest = int(rate / HIGHEST), int(rate / LOWEST)
    frames = range(0, max(len(small) - width - longest, 0), hop)
    energies = [sum(x * x for x in small[s : s + width]) for s in frames]
    loud = max(energies, default=0)
    found = []
    for start, energy in zip(frames, energies):
        if energy < QUIET * loud:
            found.append(0)
            continue
        part = small[start : start + width + longest]
        likeness = []
        for lag in range(shortest, longest):
            together = sum(part[i] * part[i + lag] for i in range(width))
            power = math.sqrt(energy * sum(x * x for x in part[lag : lag + width])) or 1
            likeness.append(together / power)
        best = max(likeness, default=0)
        # Two periods are as alike as one: the shortest lag that is nearly the best is the period.
        lag = next((i for i, alike in enumerate(likeness) if alike >= NEARLY * best), 0) + shortest
        found.append(lag * DECIMATE if best >= VOICED else 0)
    return steadied(found), hop * DECIMATE


def steadied(found, reach=3, leeway=0.25):
    """Puts right the periods that jump an octave or so away from their neighbours, a slip of the looking."""
    steady = list(found)
    for index, period in enumerate(found):
        near = sorted(p for p in found[max(index - reach, 0) : index + reach + 1] if p)
        if period and near:
            middle = near[len(near) // 2]
            if abs(period - middle) > leeway * middle:
                steady[index] = middle
    return steady


def marks(signal, found, hop):
    """(sample, period) at each period's peak, and at even steps through unvoiced sound."""
    placed, at = [], 0
    while at < len(signal):
        period = found[min(at // hop, len(found) - 1)] if found else 0
        if period == 0:
            placed.append((at, 0))
            at += round(UNVOICED_PERIOD * RATE)
            continue
        # The next peak, near where one period on would put it.
        lo, hi = max(at - period // 4, 0), min(at + period // 4, len(signal))
        peak = max(range(lo, hi), key=lambda i: abs(signal[i]), default=at) if hi > lo else at
        placed.append((peak, period))
        at = peak + period
    return placed


def shifted(signal, semitones):
    """The signal with its voice `semitones` higher (or lower, below 0) and its timing kept."""
    if not signal or semitones == 0:
        return list(signal)
    factor = 2 ** (semitones / 12)
    found, hop = periods(signal)
    placed = marks(signal, found, hop)
    out = [0.0] * len(signal)
    source, time = 0, 0.0
    while time < len(signal):
        # The analysis mark nearest the time now keeps the words at their pace.
        while source + 1 < len(placed) and placed[source + 1][0] <= time:
            source += 1
        centre, period = placed[source]
        step = round(UNVOICED_PERIOD * RATE) if period == 0 else period
        # Each period is taken with half of each neighbour, faded in and out.
        half = step
        spacing = step if period == 0 else step / factor
        for offset in range(-half, half):
            taken, put = centre + offset, round(time) + offset
            if 0 <= taken < len(signal) and 0 <= put < len(out):
                out[put] += signal[taken] * (0.5 + 0.5 * math.cos(math.pi * offset / half))
        time += spacing
    return out

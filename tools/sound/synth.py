"""Oscillators, noise and struck instruments. A signal is a list of samples at RATE."""

import functools
import math

RATE = 22050
HIGHEST = 0.45 * RATE  # Partials above this would fold back as harsh, unrelated tones.

# (harmonic, amplitude). The few harmonics keep even the buzzy waves soft.
WAVES = {
    "sine": [(1, 1)],
    "triangle": [(1, 0.85), (3, -0.1), (5, 0.035)],
    "square": [(n, 0.9 / n) for n in (1, 3, 5, 7)],
    "saw": [(n, 0.6 / n) for n in range(1, 9)],
}

# (frequency ratio, amplitude, seconds to fall to a third) for each partial.
INSTRUMENTS = {
    "musicbox": [(1, 0.8, 0.45), (2, 0.14, 0.25), (3, 0.04, 0.12), (6.27, 0.06, 0.04)],
    "marimba": [(1, 0.8, 0.2), (4, 0.18, 0.04), (9.9, 0.04, 0.012)],
    "bell": [(1, 0.65, 0.35), (2, 0.18, 0.22), (2.76, 0.12, 0.13), (5.4, 0.05, 0.05)],
    "pluck": [(1, 0.6, 0.25), (2, 0.25, 0.15), (3, 0.12, 0.09), (4, 0.06, 0.05)],
    "bass": [(1, 0.7, 0.3), (2, 0.28, 0.2), (3, 0.1, 0.12)],
    "wood": [(1, 0.7, 0.02), (2.3, 0.3, 0.01)],
}


def samples(seconds):
    return round(seconds * RATE)


def glide(points, count):
    """A frequency for each sample, passing evenly in pitch through the points."""
    spans = len(points) - 1
    if spans == 0:
        return points * count
    positions = (divmod(i * spans / count, 1) for i in range(count))
    return [points[int(span)] * (points[int(span) + 1] / points[int(span)]) ** part for span, part in positions]


def tone(seconds, points, wave, vibrato):
    rate, semitones = vibrato
    signal, phase = [], 0.0
    for i, hertz in enumerate(glide(points, samples(seconds))):
        hertz *= 2 ** (semitones / 12 * math.sin(math.tau * rate * i / RATE))
        signal.append(sum(gain * math.sin(n * phase) for n, gain in WAVES[wave] if n * hertz < HIGHEST))
        phase += math.tau * hertz / RATE
    return signal


def noise(seconds, points, q, random):
    """Noise in a band that glides through the points, about as loud as a tone however narrow the band."""
    signal = [random.uniform(-1, 1) for _ in range(samples(seconds))]
    centres = [math.tan(math.pi * min(hertz, HIGHEST) / RATE) for hertz in glide(points, len(signal))]
    for _ in range(2):  # One pass leaves too much hiss beside the band.
        band_state = low_state = 0.0
        for i, g in enumerate(centres):
            band = (band_state + g * (signal[i] - low_state)) / (1 + g * (g + 1 / q))
            low_state += 2 * g * band
            band_state = 2 * band - band_state
            signal[i] = band
    scale = 0.4 / math.sqrt(sum(x * x for x in signal) / len(signal))
    return [x * scale for x in signal]


@functools.cache
def strike(instrument, hertz):
    """One note, left to ring out."""
    signal = []
    for ratio, gain, decay in INSTRUMENTS[instrument]:
        if ratio * hertz < HIGHEST:
            turn, fall = math.tau * ratio * hertz / RATE, -1 / (decay * RATE)
            mix(signal, [gain * math.sin(turn * i) * math.exp(fall * i) for i in range(samples(6 * decay))])
    return fade(signal, 0.003, 0.02)


def notes(instrument, step, score):
    signal, time = [], 0.0
    for chord, steps in score:
        for hertz in chord:
            mix(signal, strike(instrument, hertz), time, len(chord) ** -0.5)
        time += steps * step
    return signal


def mix(signal, other, at=0.0, gain=1.0):
    """Adds `other` into the signal, which grows to hold it."""
    start = samples(at)
    end = start + len(other)
    signal.extend([0.0] * (end - len(signal)))
    signal[start:end] = [x + gain * y for x, y in zip(signal[start:end], other)]


def fade(signal, attack, release):
    faded = list(signal)
    rise, fall = min(samples(attack), len(faded)), min(samples(release), len(faded))
    for i in range(rise):
        faded[i] *= math.sin(math.pi / 2 * i / rise) ** 2
    for i in range(fall):
        faded[-1 - i] *= math.sin(math.pi / 2 * i / fall) ** 2
    return faded


def transpose(signal, semitones):
    """Plays the signal faster or slower, as a tape would."""
    if semitones == 0:
        return signal
    speed = 2 ** (semitones / 12)
    positions = (divmod(i * speed, 1) for i in range(int((len(signal) - 1) / speed)))
    return [signal[int(i)] * (1 - part) + signal[int(i) + 1] * part for i, part in positions]

"""Mixes a recipe's layers into a levelled, faded WAV file."""

import array
import io
import itertools
import math
import wave
from random import Random

import synth
import voice
from recipes import RecipeError
from synth import RATE

# Loudness of the loudest fifth of a second, in decibels below full scale.
LOUDNESS = {"say": -15, "effect": -21, "loop": -26, "music": -27}
LOUDNESS_WINDOW = 0.2
PEAK = -3
INAUDIBLE = 0.002
SHORT_FADE = 0.003
END_FADE = 0.02
ECHOES = 4


def amplitude(decibels):
    return 10 ** (decibels / 20)


def source_signal(layer, random):
    if layer.source == "tone":
        return synth.tone(*layer.arguments, layer.options.get("wave", "sine"), layer.options.get("vibrato", (0, 0)))
    if layer.source == "noise":
        return synth.noise(*layer.arguments, layer.options.get("q", 1), random)
    if layer.source == "notes":
        return synth.notes(*layer.arguments)
    if layer.source == "use":
        return scaled(mixed(*layer.arguments), 0)
    return voice.speak(layer.source, *layer.arguments)


def shaped(signal, options, release):
    if "decay" in options:
        signal = [x * math.exp(-i / (options["decay"] * RATE)) for i, x in enumerate(signal)]
    if "tremolo" in options:
        rate, depth = options["tremolo"]
        signal = [x * (1 - depth * math.sin(math.pi * rate * i / RATE) ** 2) for i, x in enumerate(signal)]
    return synth.fade(signal, options.get("attack", SHORT_FADE), options.get("release", release))


def hits(options, random):
    """Yields the time and gain of each sounding of a layer."""
    count, every = options.get("repeat", (1, 0))
    for start in (index * every for index in range(count)):
        if "scatter" not in options:
            yield start, 1
            continue
        grains, span = options["scatter"]
        # One grain to each slot: irregular, yet without holes or pile-ups.
        for slot in range(grains):
            yield start + span * (slot + random.random()) / grains, random.uniform(0.35, 1)


def layer_signal(layer, release):
    options = layer.options
    random = Random(repr(layer))
    single = shaped(source_signal(layer, random), options, release)
    signal = []
    for time, gain in hits(options, random):
        semitones = options.get("pitch", 0) + options.get("vary", 0) * random.uniform(-1, 1)
        synth.mix(signal, synth.transpose(single, semitones), time, gain)
    if "echo" in options:
        delay, feedback = options["echo"]
        dry = list(signal)
        for echo in range(1, ECHOES + 1):
            synth.mix(signal, dry, echo * delay, feedback**echo)
    return signal


def mixed(recipe):
    signal = []
    for layer in recipe.layers:
        part = layer_signal(layer, SHORT_FADE if recipe.loop else END_FADE)
        synth.mix(signal, part, layer.options.get("at", 0), amplitude(layer.options.get("gain", 0)))
    if not any(signal):
        raise RecipeError("it is silent")
    if recipe.loop:
        # What rings on past the end is heard over the beginning, as it would be if the playing went on.
        size = synth.samples(recipe.loop)
        return synth.fade([sum(signal[i::size]) for i in range(size)], SHORT_FADE, SHORT_FADE)
    floor = INAUDIBLE * max(map(abs, signal))
    while abs(signal[-1]) < floor:
        signal.pop()
    return synth.fade(signal, SHORT_FADE, min(END_FADE, len(signal) / RATE / 2))


def scaled(signal, peak):
    gain = amplitude(peak) / max(map(abs, signal))
    return [x * gain for x in signal]


def loudness(signal):
    window = synth.samples(LOUDNESS_WINDOW)
    energy = [0, *itertools.accumulate(x * x for x in signal + [0] * window)]
    return 10 * math.log10(max(end - start for start, end in zip(energy, energy[window:])) / window)


def render(recipe):
    """Returns the bytes of the recipe's WAV file."""
    signal = scaled(mixed(recipe), 0)
    target = LOUDNESS["loop" if recipe.loop and recipe.kind == "effect" else recipe.kind]
    signal = scaled(signal, min(PEAK, min(PEAK, target - loudness(signal)) + recipe.level))
    data = io.BytesIO()
    with wave.open(data, "wb") as file:
        file.setparams((1, 2, RATE, len(signal), "NONE", ""))
        file.writeframes(array.array("h", (round(x * 32767) for x in signal)))
    return data.getvalue()

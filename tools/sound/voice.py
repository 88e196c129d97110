"""Spoken lines, read by festival and brightened by sox."""

import array
import subprocess
import tempfile
from pathlib import Path

from psola import shifted
from synth import RATE, samples


class Voice:
    """`change` is for sox: raising pitch and formants together makes the speaker smaller, lowering them larger, and
    the tempo sets the pace again. `lower` then sinks the pitch alone by that many semitones, leaving the vowels."""

    def __init__(self, change, lower=0, rumble=110, after=""):
        self.change, self.lower, self.after = change, lower, after
        # Takes out the rumble below the voice, and brings the loudest syllables nearer to the others.
        self.clean_up = f"highpass {rumble} compand 0.005,0.08 6:-80,-80,-26,-26,0,-14 0 -90 0.005"


VOICES = {
    "say": Voice("speed 110c tempo -s 0.82"),
    "child": Voice("speed 450c tempo -s 0.68"),
    # A grown man: a longer throat and a voice well below hers, at an easy pace.
    "man": Voice("speed -250c tempo -s 1.02", lower=-6, rumble=70, after="bass +2"),
    # A grandfather: lower still, slower, and with the smallest waver.
    "grandpa": Voice("speed -300c tempo -s 0.9", lower=-7, rumble=65, after="bass +2 tremolo 5 8"),
}
AUDIBLE = 0.02
MARGIN = 0.09  # Room for the faint "h" or "t" at either end of a line.


class VoiceError(Exception):
    """festival or sox is missing or failed."""


def run(command, text=""):
    try:
        data = text.encode() if isinstance(text, str) else text
        return subprocess.run(command, input=data, capture_output=True, check=True).stdout
    except FileNotFoundError:
        raise VoiceError(f"{command[0]} is not installed") from None
    except subprocess.CalledProcessError as error:
        raise VoiceError(f"{command[0]} failed: {error.stderr.decode().strip()}") from None


def trimmed(signal):
    """Cuts off the pauses that festival leaves around a line, and brings the rest to full scale."""
    peak = max(map(abs, signal), default=0)
    heard = [i for i, x in enumerate(signal) if abs(x) > AUDIBLE * peak]
    if not heard:
        return []
    return [x / peak for x in signal[max(0, heard[0] - samples(MARGIN)) : heard[-1] + samples(MARGIN)]]


def speak(voice, text):
    with tempfile.TemporaryDirectory() as folder:
        recording = Path(folder) / "line.wav"
        run(["text2wave", "-eval", "(voice_cmu_us_slt_arctic_hts)", "-o", recording], text)
        # festival reports success even when it has no such voice.
        if not recording.exists() or recording.stat().st_size == 0:
            raise VoiceError("festival said nothing; it needs words, and the voice festvox-us-slt-hts")
        chosen = VOICES[voice]
        raw = ["-t", "f32", "-r", str(RATE), "-c", "1"]
        if not chosen.lower:
            effects = f"gain -6 {chosen.change} rate {RATE} {chosen.clean_up} {chosen.after}".split()
            return trimmed(array.array("f", run(["sox", "-R", recording, *raw, "-", *effects])))
        changing = f"gain -6 {chosen.change} rate {RATE}".split()
        changed = array.array("f", run(["sox", "-R", recording, *raw, "-", *changing]))
        lowered = array.array("f", shifted(changed, chosen.lower)).tobytes()
        effects = f"{chosen.clean_up} {chosen.after}".split()
        signal = array.array("f", run(["sox", "-R", *raw, "-", *raw, "-", *effects], lowered))
    return trimmed(signal)

"""Spoken lines, read by festival and brightened by sox."""

import array
import subprocess
import tempfile
from pathlib import Path

from synth import RATE, samples

# Raising pitch and formants together makes the speaker sound smaller; the tempo then slows her down again.
VOICES = {
    "say": "speed 110c tempo -s 0.82",
    "child": "speed 450c tempo -s 0.68",
}
# Takes out the rumble, and brings the loudest syllables nearer to the others.
CLEAN_UP = "highpass 110 compand 0.005,0.08 6:-80,-80,-26,-26,0,-14 0 -90 0.005"
AUDIBLE = 0.02
MARGIN = 0.09  # Room for the faint "h" or "t" at either end of a line.


class VoiceError(Exception):
    """festival or sox is missing or failed."""


def run(command, text=""):
    try:
        return subprocess.run(command, input=text.encode(), capture_output=True, check=True).stdout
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
        effects = f"gain -6 {VOICES[voice]} rate {RATE} {CLEAN_UP}".split()
        signal = array.array("f", run(["sox", "-R", recording, "-t", "f32", "-r", str(RATE), "-", *effects]))
    return trimmed(signal)

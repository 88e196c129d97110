"""Runs the sound build on small tables, as the build does."""

import array
import math
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOL = Path(__file__).parents[2] / "tools/sound/build_sounds.py"


class SoundBuild(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.folder)
        self.output = self.folder / "out/toys"
        (self.folder / "tables/toys").mkdir(parents=True)

    def build(self, table, cache="cache", status=0):
        (self.folder / "tables/toys/all.sounds").write_text(table)
        environment = os.environ | {"XDG_CACHE_HOME": str(self.folder / cache)}
        command = [sys.executable, "-B", TOOL, self.folder / "tables", self.folder / "out"]
        result = subprocess.run(command, env=environment, capture_output=True, text=True, check=False)
        self.assertEqual(result.returncode, status, result.stderr)
        return result.stdout + result.stderr

    def contents(self):
        return {path.stem: path.read_bytes() for path in self.output.iterdir()}

    def test_remakes_only_changed_sounds_and_their_users_and_removes_stale_ones(self):
        kept = "kept: tone 0.1 300\nuser: use toys/edited\n"
        self.build(kept + "edited: tone 0.1 400\ngone: tone 0.1 500")
        before = self.contents()
        self.assertIn("Made 2 of 3", self.build(kept + "edited: tone 0.1 450"))
        after = self.contents()
        self.assertEqual({name for name in before if before[name] != after.get(name)}, {"edited", "user", "gone"})
        self.assertNotIn("gone", after)

    def test_gives_the_same_bytes_from_a_damaged_or_unusable_cache(self):
        table = 'say_hi: say "Hi; there!"\nrain: noise 0.02 900 scatter=9,0.3 vary=3'
        self.build(table)
        first = self.contents()
        for path in (self.folder / "cache").rglob("*.wav"):
            path.write_bytes(path.read_bytes()[:100])
        (self.folder / "a_file").touch()
        for cache in ("cache", "a_file"):
            shutil.rmtree(self.output)
            self.build(table, cache)
            self.assertEqual(self.contents(), first)

    def test_a_loop_has_its_length_and_pitch_and_its_tail_over_its_beginning(self):
        self.build("hum: loop 1; tone 0.5 A4 at=0.75")
        samples = array.array("h", self.contents()["hum"][44:])
        self.assertEqual(len(samples), 22050)
        self.assertFalse(any(samples[6000:16000]))
        fifth_of_a_second = samples[:4410]
        cycles = sum(a <= 0 < b for a, b in zip(fifth_of_a_second, fifth_of_a_second[1:]))
        self.assertAlmostEqual(cycles, 440 / 5, delta=1)

    def test_a_fault_is_reported_with_its_place(self):
        cases = {
            "good: tone 1 440": "already defined",
            "Bad Name: tone 1 440": "lower_case_name",
            "bad:": "no layers",
            "bad: honk 1": "not 'honk'",
            "bad: tone 1": "tone SECONDS PITCH",
            "bad: tone 1 H4": "not 'H4'",
            "bad: tone 1 440 q=2": "'q' is no option",
            "bad: tone 1 440 repeat=3": "two numbers",
            'bad: notes bell 1 "- -"': "silent",
            'bad: say "Hello"': "say_",
            'say_bad: say "Hello': "no closing quotation",
            'say_bad: say ""': "said nothing",
            "bad: use toys/nothing": "no sound 'toys/nothing'",
            "bad: use toys/bad": "uses itself",
        }
        for line, message in cases.items():
            with self.subTest(line):
                self.assertRegex(self.build(f"good: tone 0.1 440\n{line}", status=1), f"all.sounds:2: .*{message}")


class PitchWithoutVowels(unittest.TestCase):
    """A voice made lower by `man` and `grandpa` keeps its pace and the ring of its mouth."""

    def test_the_pitch_sinks_and_the_length_and_the_resonance_stay(self):
        sys.path.insert(0, str(TOOL.parent))
        import psola  # pylint: disable=import-outside-toplevel
        from synth import RATE  # pylint: disable=import-outside-toplevel

        # A buzz at 200 Hz through a mouth that rings at 1500 Hz.
        period, ring = RATE // 200, 1500
        voice = [
            math.exp(-(i % period) / 20) * math.sin(2 * math.pi * ring * (i % period) / RATE) for i in range(RATE)
        ]
        lowered = psola.shifted(voice, -12)
        self.assertEqual(len(lowered), len(voice))
        found, _ = psola.periods(lowered[RATE // 10 : -RATE // 10])
        voiced = sorted(p for p in found if p)
        self.assertAlmostEqual(voiced[len(voiced) // 2] / period, 2, delta=0.1)
        # The ring swings as fast as before, where slowing the recording down would halve it.
        def swings(signal):
            return sum(1 for a, b in zip(signal, signal[1:]) if a < 0 <= b)

        self.assertAlmostEqual(swings(lowered) / swings(voice), 1, delta=0.1)


if __name__ == "__main__":
    unittest.main()

"""Brings a folder of WAV files up to date with the .sounds tables."""

import argparse
import contextlib
import hashlib
import json
import os
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from recipes import RecipeError, read_recipes
from render import render
from voice import VoiceError

RENDERING_CODE = b"".join(
    Path(__file__).with_name(name).read_bytes() for name in ("render.py", "synth.py", "voice.py", "psola.py")
)
MANIFEST = ".built.json"


def key_of(recipe):
    return hashlib.sha256(RENDERING_CODE + repr(recipe).encode()).hexdigest()


def write_whole(path, data):
    """Replaces the file in one step, so that another build never reads half of it."""
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f".{path.name}.{os.getpid()}")
    temporary.write_bytes(data)
    temporary.replace(path)


def cached_render(recipe):
    """The cache serves every build folder of this user. It only saves time, so the build goes on without it."""
    home = os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache")
    path = Path(home) / "pipkin-sounds" / f"{key_of(recipe)}.wav"
    with contextlib.suppress(OSError):
        data = path.read_bytes()
        if len(data) == 8 + int.from_bytes(data[4:8], "little"):
            return data
    data = render(recipe)
    with contextlib.suppress(OSError):
        write_whole(path, data)
    return data


def read_manifest(output):
    try:
        return json.loads((output / MANIFEST).read_text())
    except (OSError, ValueError):
        return {}


def build(recipes, output):
    """Returns a message for each sound that could not be made."""
    keys = {name: key_of(recipe) for name, recipe in recipes.items()}
    files = {name: output / f"{name}.wav" for name in recipes}
    built = {name: key for name, key in read_manifest(output).items() if keys.get(name) == key and files[name].exists()}
    # Forget first: a build that is interrupted must not leave a new file under its old key.
    write_whole(output / MANIFEST, json.dumps(built).encode())
    for stale in set(output.rglob("*.wav")) - {files[name] for name in built}:
        stale.unlink()

    errors = []
    with ProcessPoolExecutor() as pool:
        jobs = {name: pool.submit(cached_render, recipe) for name, recipe in recipes.items() if name not in built}
        for name, job in jobs.items():
            try:
                write_whole(files[name], job.result())
                built[name] = keys[name]
            except (RecipeError, VoiceError) as error:
                errors.append(f"{recipes[name].place}: cannot make {name}: {error}")
    write_whole(output / MANIFEST, json.dumps(built).encode())
    if jobs:
        print(f"Made {len(jobs) - len(errors)} of {len(recipes)} sounds")
    return errors


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("tables", type=Path, help="the folder that holds <group>/*.sounds")
    parser.add_argument("output", type=Path, help="the folder for <group>/<name>.wav; other WAV files are removed")
    arguments = parser.parse_args()
    try:
        errors = build(read_recipes(arguments.tables), arguments.output)
    except RecipeError as error:
        errors = [str(error)]
    if errors:
        sys.exit("\n".join(errors))


if __name__ == "__main__":
    main()

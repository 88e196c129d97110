"""Reads the .sounds tables into checked recipes. assets/sound/README.md describes the format."""

import math
import re
import shlex
from dataclasses import dataclass, field

from synth import INSTRUMENTS, RATE, WAVES
from voice import VOICES

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}


class RecipeError(Exception):
    """A fault in a table, worded for whoever wrote it."""


@dataclass
class Layer:
    """One source of sound, with the options that shape and place it."""

    source: str
    arguments: list
    options: dict


@dataclass
class Recipe:
    """All that decides a sound's samples. Its name and place are left out of repr(), which keys the cache."""

    name: str = field(repr=False)
    place: str = field(repr=False)
    kind: str
    layers: list = field(default_factory=list)
    loop: float = 0
    level: float = 0


def number(low, high, kind=float):
    def parse(text):
        try:
            value = kind(text)
        except ValueError:
            value = math.nan
        if not low <= value <= high:
            whole = "whole " if kind is int else ""
            raise RecipeError(f"expected a {whole}number from {low} to {high}, not '{text}'")
        return value

    return parse


def one_of(names):
    def parse(text):
        if text not in names:
            raise RecipeError(f"expected one of {', '.join(names)}, not '{text}'")
        return text

    return parse


def pair(first, second):
    def parse(text):
        if text.count(",") != 1:
            raise RecipeError(f"expected two numbers with a comma between them, not '{text}'")
        left, right = text.split(",")
        return first(left), second(right)

    return parse


def frequency(text):
    note = re.fullmatch(r"([A-G])([#b]?)([1-8])", text)
    if not note:
        return number(20, RATE // 2 - 1000)(text)
    midi = 12 * (int(note[3]) + 1) + SEMITONES[note[1]] + ACCIDENTALS[note[2]]
    return 440 * 2 ** ((midi - 69) / 12)


def glide(text):
    return [frequency(point) for point in text.split("..")]


def score(text):
    """Turns "C5 -:2 C4+E4:0.5" into (frequencies, steps) pairs."""
    events = []
    for word in text.replace("|", " ").split():
        chord, _, steps = word.partition(":")
        pitches = [] if chord == "-" else [frequency(note) for note in chord.split("+")]
        events.append((pitches, number(0.05, 256)(steps or "1")))
    return events


seconds = number(0, 60)
length = number(0.002, 60)
decibels = number(-60, 20)
count = number(1, 2000, int)

ARGUMENTS = {
    **{name: {"TEXT": str} for name in VOICES},
    "tone": {"SECONDS": length, "PITCH": glide},
    "noise": {"SECONDS": length, "PITCH": glide},
    "notes": {"INSTRUMENT": one_of(INSTRUMENTS), "STEP": length, "SCORE": score},
    "use": {"SOUND": str},
}
OWN_OPTIONS = {
    "tone": {"wave": one_of(WAVES), "vibrato": pair(number(0, 200), number(0, 24))},
    "noise": {"q": number(0.3, 50)},
}
OPTIONS = {
    "at": seconds,
    "gain": decibels,
    "pitch": number(-24, 24),
    "attack": seconds,
    "decay": length,
    "release": seconds,
    "tremolo": pair(number(0, 200), number(0, 1)),
    "repeat": pair(count, length),
    "scatter": pair(count, length),
    "vary": number(0, 24),
    "echo": pair(length, number(0, 0.9)),
}
SETTINGS = {"loop": length, "level": decibels}


def parse_layer(source, words):
    expected = ARGUMENTS[source]
    if len(words) < len(expected):
        raise RecipeError(f"write it as: {source} {' '.join(expected)}")
    arguments = [parse(word) for parse, word in zip(expected.values(), words)]
    allowed = OPTIONS | OWN_OPTIONS.get(source, {})
    options = {}
    for word in words[len(expected) :]:
        key, _, value = word.partition("=")
        if key not in allowed:
            raise RecipeError(f"'{key}' is no option of {source}, which takes {', '.join(allowed)}")
        options[key] = allowed[key](value)
    return Layer(source, arguments, options)


def add_statement(recipe, text):
    try:
        head, *words = shlex.split(text)
    except ValueError as error:
        raise RecipeError(str(error).lower()) from None
    if one_of(ARGUMENTS | SETTINGS)(head) in SETTINGS:
        setattr(recipe, head, SETTINGS[head](" ".join(words)))
        return
    if head in VOICES and recipe.kind != "say":
        raise RecipeError("a spoken line's name must begin with say_")
    recipe.layers.append(parse_layer(head, words))


def entries(path):
    """Yields (place, text) for each line that is not a comment. A quotation may run over several lines."""
    place, text = "", ""
    for index, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        place, text = (place, f"{text} {line.strip()}") if text else (f"{path}:{index}", line)
        if text.count('"') % 2 == 0:
            yield place, text
            text = ""
    if text:
        raise RecipeError(f"{place}: no closing quotation")


def read_table(path, group, recipes):
    recipe = None
    for place, text in entries(path):
        try:
            if not (recipe and text[0].isspace()):
                heading = re.fullmatch(r"([a-z0-9_]+):(.*)", text)
                if not heading:
                    raise RecipeError("expected 'lower_case_name:' or an indented line under one")
                name, text = f"{group}/{heading[1]}", heading[2]
                if name in recipes:
                    raise RecipeError(f"{name} is already defined at {recipes[name].place}")
                prefix = re.match(r"(say|music)_", heading[1])
                recipe = recipes[name] = Recipe(name, place, prefix[1] if prefix else "effect")
            for statement in re.findall(r'(?:"[^"]*"|[^;"])+', text):
                if statement.strip():
                    add_statement(recipe, statement)
        except RecipeError as error:
            raise RecipeError(f"{place}: {error}") from None


def link(recipe, recipes, users=()):
    """Puts the recipe that each `use` names in place of its name, so that editing it rebuilds its users."""
    if recipe.name in users:
        raise RecipeError(f"{recipe.place}: {recipe.name} uses itself")
    if not recipe.layers:
        raise RecipeError(f"{recipe.place}: {recipe.name} has no layers")
    for layer in recipe.layers:
        if layer.source == "use" and isinstance(name := layer.arguments[0], str):
            if name not in recipes:
                raise RecipeError(f"{recipe.place}: there is no sound '{name}' to use; name one as group/name")
            link(recipes[name], recipes, (*users, recipe.name))
            layer.arguments = [recipes[name]]


def read_recipes(folder):
    """Returns the recipes of every table under the folder, by "group/name"."""
    recipes = {}
    for path in sorted(folder.rglob("*.sounds")):
        if path.parent.parent != folder:
            raise RecipeError(f"{path}: a table belongs directly in a group's folder")
        read_table(path, path.parent.name, recipes)
    for recipe in recipes.values():
        link(recipe, recipes)
    return recipes

#!/usr/bin/env python3
"""Writes the game's sound effects: the twelve clips of the game's clip table.

    python3 tools/sounds/generate_sounds.py [OUTPUT_DIR]      (default: assets/Sounds)

Every clip is synthesised from sines, a little filtered noise and envelopes, with the standard
library only (a fixed random seed, so the files come out the same every run). The files are
16-bit mono PCM WAV at 44.1 kHz, named after the clip ("Tile.Tap 1.wav", ...). Each clip is
normalised to its own peak level, always at or below -1 dBFS, and starts and ends with a short
fade so that it never clicks.
"""

import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 44100
TWO_PI = 2.0 * math.pi
MAX_PEAK_DB = -1.0  # no clip may be louder than this


def note(name):
    """Frequency of a note such as "A4", "C#5", "Eb3" (equal temperament, A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semis -= 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2.0 ** ((semis + 12 * (octave - 4)) / 12.0)


class Clip:
    """A mono buffer of float samples that sounds are mixed into."""

    def __init__(self, seconds):
        self.samples = [0.0] * int(round(seconds * RATE))

    def add(self, start, samples):
        i0 = int(round(start * RATE))
        buf = self.samples
        for i, v in enumerate(samples):
            j = i0 + i
            if j >= len(buf):
                break
            buf[j] += v

    def finish(self, peak_db, fade_in=0.002, fade_out=0.015):
        """Short fades at both ends, then scale so the loudest sample sits at peak_db."""
        assert peak_db <= MAX_PEAK_DB
        buf = self.samples
        n_in = max(1, int(fade_in * RATE))
        n_out = max(1, int(fade_out * RATE))
        for i in range(min(n_in, len(buf))):
            buf[i] *= i / n_in
        for i in range(min(n_out, len(buf))):
            buf[len(buf) - 1 - i] *= i / n_out
        peak = max(abs(v) for v in buf) or 1.0
        gain = 10.0 ** (peak_db / 20.0) / peak
        self.samples = [v * gain for v in buf]
        return self


# --- building blocks -------------------------------------------------------------------------

def tone(freq, seconds, partials=((1, 1.0),), attack=0.005, decay=None, vibrato=0.0,
         vibrato_rate=5.0, glide_to=None):
    """A tone of summed partials (multiple, amplitude) with an attack and an exponential decay
    (time constant `decay` seconds; None = held, with a release over the last 30 ms)."""
    n = int(seconds * RATE)
    out = [0.0] * n
    phases = [0.0] * len(partials)
    for i in range(n):
        t = i / RATE
        f = freq if glide_to is None else freq * (glide_to / freq) ** (t / seconds)
        if vibrato:
            f *= 1.0 + vibrato * math.sin(TWO_PI * vibrato_rate * t)
        env = min(1.0, t / attack) if attack > 0 else 1.0
        if decay is not None:
            env *= math.exp(-t / decay)
        else:
            env *= min(1.0, (seconds - t) / 0.03)
        v = 0.0
        for k, (mult, amp) in enumerate(partials):
            phases[k] += TWO_PI * f * mult / RATE
            v += amp * math.sin(phases[k])
        out[i] = v * env
    return out


def bell(freq, seconds, decay=0.35, brightness=1.0):
    """A bright struck tone: inharmonic partials that fade faster the higher they are."""
    n = int(seconds * RATE)
    partials = [(1.0, 1.0, decay), (2.0, 0.45 * brightness, decay * 0.6),
                (3.01, 0.22 * brightness, decay * 0.4), (4.2, 0.12 * brightness, decay * 0.25)]
    out = [0.0] * n
    for mult, amp, dec in partials:
        w = TWO_PI * freq * mult / RATE
        for i in range(n):
            t = i / RATE
            out[i] += amp * math.sin(w * i) * math.exp(-t / dec) * min(1.0, t / 0.002)
    return out


def noise(seconds, rng, decay, lowpass=0.5, highpass=0.0):
    """Decaying noise through one-pole low-pass (0..1, higher = brighter) and high-pass filters."""
    n = int(seconds * RATE)
    out = [0.0] * n
    lp = 0.0
    hp_prev_in = 0.0
    hp = 0.0
    for i in range(n):
        x = rng.uniform(-1.0, 1.0)
        lp += lowpass * (x - lp)
        if highpass > 0.0:
            hp = highpass * (hp + lp - hp_prev_in)
            hp_prev_in = lp
            y = hp
        else:
            y = lp
        out[i] = y * math.exp(-(i / RATE) / decay)
    return out


def drum(freq_start, freq_end, seconds, rng, decay=0.18, noise_amount=0.25):
    """A tom-like hit: a sine whose pitch falls quickly, plus a short burst of soft noise."""
    n = int(seconds * RATE)
    out = [0.0] * n
    phase = 0.0
    hit = noise(min(seconds, 0.06), rng, 0.015, lowpass=0.25)
    for i in range(n):
        t = i / RATE
        f = freq_end + (freq_start - freq_end) * math.exp(-t / 0.03)
        phase += TWO_PI * f / RATE
        out[i] = math.sin(phase) * math.exp(-t / decay) * min(1.0, t / 0.001)
        if i < len(hit):
            out[i] += noise_amount * hit[i]
    return out


def scale(samples, gain):
    return [v * gain for v in samples]


# --- the clips -------------------------------------------------------------------------------

def tile_tap(rng):
    """A soft wooden tick."""
    c = Clip(0.09)
    c.add(0.0, scale(tone(1750.0, 0.05, ((1, 1.0), (2.7, 0.3)), attack=0.0008, decay=0.008), 0.8))
    c.add(0.0, scale(tone(620.0, 0.08, ((1, 1.0),), attack=0.001, decay=0.018), 0.6))
    c.add(0.0, scale(noise(0.03, rng, 0.004, lowpass=0.35), 0.35))
    return c.finish(-8.0, fade_in=0.0005, fade_out=0.01)


def line_chime(rng):
    """A bright two-note arpeggio."""
    c = Clip(0.6)
    c.add(0.0, bell(note("E6"), 0.45, decay=0.22))
    c.add(0.085, scale(bell(note("B6"), 0.5, decay=0.28), 0.9))
    return c.finish(-5.0)


def missed(rng):
    """A low, soft buzz."""
    c = Clip(0.34)
    partials = tuple((k, 1.0 / k) for k in range(1, 8))  # a soft sawtooth
    c.add(0.0, tone(110.0, 0.32, partials, attack=0.012, decay=0.16, vibrato=0.012, vibrato_rate=18.0))
    c.add(0.0, scale(tone(116.5, 0.32, partials, attack=0.012, decay=0.16), 0.5))
    return c.finish(-6.0, fade_out=0.03)


def complete_level(rng):
    """A rising arpeggio to a held major chord, about 1.5 s."""
    c = Clip(1.55)
    run = ["C5", "E5", "G5", "C6", "E6"]
    for k, name in enumerate(run):
        c.add(0.11 * k, scale(bell(note(name), 0.7, decay=0.3), 0.8))
    start = 0.11 * len(run)
    for name, amp in (("C5", 0.5), ("E5", 0.45), ("G5", 0.45), ("C6", 0.55)):
        c.add(start, scale(tone(note(name), 1.55 - start, ((1, 1.0), (2, 0.25), (3, 0.08)),
                                attack=0.02, decay=0.45), amp))
    c.add(start, scale(bell(note("G6"), 0.9, decay=0.35), 0.4))
    return c.finish(-3.0, fade_out=0.05)


def coin(rng):
    """The classic two-tone ding."""
    c = Clip(0.42)
    soft_square = ((1, 1.0), (3, 0.28), (5, 0.1))
    c.add(0.0, scale(tone(note("B5"), 0.075, soft_square, attack=0.002), 0.8))
    c.add(0.07, tone(note("E6"), 0.35, soft_square, attack=0.002, decay=0.12))
    return c.finish(-8.0, fade_out=0.02)


def star(rng):
    """A sparkly chime: a bell with a scatter of tiny high glints."""
    c = Clip(0.9)
    c.add(0.0, bell(note("A6"), 0.8, decay=0.3))
    c.add(0.05, scale(bell(note("E7"), 0.6, decay=0.2), 0.5))
    for _ in range(14):
        t = rng.uniform(0.02, 0.55)
        f = rng.uniform(3500.0, 7000.0)
        c.add(t, scale(tone(f, 0.08, attack=0.001, decay=0.015), rng.uniform(0.1, 0.25)))
    return c.finish(-4.0, fade_out=0.04)


def claim(rng):
    """An upward sweep of notes (a quick pentatonic run) ending on a bright chord."""
    c = Clip(1.0)
    run = ["C5", "D5", "E5", "G5", "A5", "C6", "D6", "E6", "G6"]
    for k, name in enumerate(run):
        c.add(0.055 * k, scale(bell(note(name), 0.35, decay=0.12), 0.7))
    end = 0.055 * len(run)
    for name in ("C6", "E6", "G6", "C7"):
        c.add(end, scale(bell(note(name), 1.0 - end, decay=0.25), 0.45))
    return c.finish(-3.0, fade_out=0.04)


def gift(rng):
    """A magical shimmer: a rising glissando under a cloud of bell grains and a soft chord."""
    c = Clip(1.4)
    c.add(0.0, scale(tone(note("C5"), 0.9, ((1, 1.0), (2, 0.3)), attack=0.05, decay=0.4,
                          glide_to=note("C6")), 0.35))
    for name in ("E5", "G5", "B5", "D6"):
        c.add(0.35, scale(tone(note(name), 1.05, ((1, 1.0), (2, 0.15)), attack=0.15, decay=0.45,
                               vibrato=0.004, vibrato_rate=6.0), 0.22))
    for _ in range(40):
        t = rng.uniform(0.0, 1.05)
        name = rng.choice(["C7", "D7", "E7", "G7", "A7", "C8"])
        c.add(t, scale(bell(note(name), 0.25, decay=0.06, brightness=0.5), rng.uniform(0.05, 0.18)))
    return c.finish(-4.0, fade_in=0.01, fade_out=0.08)


def out_of_lives(rng):
    """A drum-like countdown: three hits, then a deeper final one, about 1.5 s."""
    c = Clip(1.55)
    for k in range(3):
        c.add(0.32 * k, scale(drum(260.0 - 20 * k, 150.0 - 10 * k, 0.3, rng, decay=0.09), 0.75))
    c.add(0.96, drum(200.0, 70.0, 0.59, rng, decay=0.22, noise_amount=0.35))
    c.add(0.96, scale(tone(55.0, 0.55, ((1, 1.0), (2, 0.3)), attack=0.004, decay=0.18), 0.5))
    return c.finish(-3.0, fade_in=0.0005, fade_out=0.06)


def life_back(rng):
    """A gentle notification: two soft, rounded notes going up."""
    c = Clip(0.75)
    warm = ((1, 1.0), (2, 0.18), (3, 0.05))
    c.add(0.0, scale(tone(note("G5"), 0.35, warm, attack=0.012, decay=0.16), 0.9))
    c.add(0.14, tone(note("D6"), 0.6, warm, attack=0.012, decay=0.22))
    return c.finish(-5.0, fade_out=0.05)


def mistake_count(rng):
    """Two low notes going down."""
    c = Clip(0.7)
    triangle = ((1, 1.0), (3, -1.0 / 9), (5, 1.0 / 25))
    c.add(0.0, scale(tone(note("E3"), 0.3, triangle, attack=0.01, decay=0.14), 0.9))
    c.add(0.22, tone(note("C3"), 0.48, triangle, attack=0.01, decay=0.2))
    return c.finish(-5.0, fade_out=0.05)


def button_pop(rng):
    """A short pop: a sine whose pitch drops fast."""
    c = Clip(0.08)
    c.add(0.0, tone(950.0, 0.07, ((1, 1.0), (2, 0.15)), attack=0.001, decay=0.018, glide_to=320.0))
    return c.finish(-7.0, fade_in=0.0005, fade_out=0.01)


# Clip name -> maker. The file is "<name>.wav".
CLIPS = [
    ("Tile.Tap 1", tile_tap),
    ("Complete Line. Correct 1", line_chime),
    ("Missed 1", missed),
    ("Complete Level", complete_level),
    ("Button.Pop", button_pop),
    ("Coin 1", coin),
    ("Achievement_Star2", star),
    ("Claim x5. Matching 5", claim),
    ("Gift. Achievement 3", gift),
    ("Out of live. Countdown - Drummelow", out_of_lives),
    ("Out of Live. Notification Sound 9", life_back),
    ("Mistake Count", mistake_count),
]


def write_wav(path, samples):
    frames = bytearray()
    for v in samples:
        frames += struct.pack("<h", max(-32767, min(32767, int(round(v * 32767.0)))))
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


def main():
    out_dir = Path(sys.argv[1]) if len(sys.argv) > 1 else \
        Path(__file__).resolve().parents[2] / "assets" / "Sounds"
    out_dir.mkdir(parents=True, exist_ok=True)
    for name, make in CLIPS:
        rng = random.Random(f"tessaplot:{name}")  # a fixed seed per clip
        clip = make(rng)
        peak = max(abs(v) for v in clip.samples)
        peak_db = 20.0 * math.log10(peak) if peak > 0 else -120.0
        assert peak_db <= MAX_PEAK_DB + 1e-6, name
        path = out_dir / f"{name}.wav"
        write_wav(path, clip.samples)
        print(f"{path}  {len(clip.samples) / RATE:.2f} s  peak {peak_db:.1f} dBFS")


if __name__ == "__main__":
    main()

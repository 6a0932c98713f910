#!/usr/bin/env python3
"""Writes the demo scenario's sound set: short generated tones and noises, 22050 Hz,
16-bit mono, and SSET.dat. The files take turns at the chunk layouts other programs write (an
18-byte fmt chunk, a fact chunk, an odd-sized LIST chunk with its pad byte, the data chunk
before a LIST chunk, a 40-byte extensible fmt chunk, the plain 44-byte header), so the demo
plays them all. Deterministic: the same bytes on every run.  Usage: make_demo_sounds.py [output dir] (default scenarios/DATA1)."""
import math
import os
import struct
import sys

RATE = 22050


class Noise:
    """A small linear congruential generator, so the noise is the same every run."""

    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return (self.state / 0x3FFFFFFF) - 1.0


def envelope(i, n, attack=0.01, release=0.3):
    t = i / n
    if t < attack:
        return t / attack
    if t > 1 - release:
        return max(0.0, (1 - t) / release)
    return 1.0


def tone(freq_from, freq_to, seconds, volume=0.5, shape="sine"):
    n = int(RATE * seconds)
    out, phase = [], 0.0
    for i in range(n):
        f = freq_from + (freq_to - freq_from) * i / n
        phase += 2 * math.pi * f / RATE
        v = math.sin(phase) if shape == "sine" else (1.0 if math.sin(phase) >= 0 else -1.0) * 0.6
        out.append(v * volume * envelope(i, n))
    return out


def noise(seconds, volume, seed, smooth=0.0, swell=False):
    n = int(RATE * seconds)
    gen, out, last = Noise(seed), [], 0.0
    for i in range(n):
        last = last * smooth + gen.next() * (1 - smooth)  # a one-pole low-pass
        amp = math.sin(math.pi * i / n) if swell else envelope(i, n, 0.005, 0.6)
        out.append(last * volume * amp)
    return out


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def mix(*parts):
    n = max(len(p) for p in parts)
    return [sum(p[i] for p in parts if i < len(p)) for i in range(n)]


# Keyed by the sound IDs the engine plays: 1 a refused command, 2 a step, 3 a blocked step,
# 4 and 5 the party's miss and hit, 6 and 7 a creature's, 8 a power evaded or a creature
# fleeing off the map, 9 a corrected entry, 10 and 11 the ranged miss and hit, 12 the gulls
# of the dock (a script's), 30 to 33 space travel.
SOUNDS = {
    1: ("invalid", tone(180, 150, 0.15, 0.4, "square")),
    2: ("step", noise(0.05, 0.9, 11, smooth=0.9) + silence(0.08) + noise(0.05, 0.8, 12, smooth=0.9)),
    3: ("blocked", mix(noise(0.08, 0.8, 41, smooth=0.95), tone(90, 60, 0.12, 0.5))),
    4: ("miss", noise(0.2, 0.8, 31, smooth=0.75, swell=True)),
    5: ("hit", mix(noise(0.06, 0.7, 21, smooth=0.5), tone(220, 70, 0.16, 0.6))),
    # A creature's claws and teeth: a lower swish, a duller thud.
    6: ("creature miss", noise(0.22, 0.7, 61, smooth=0.85, swell=True)),
    7: ("creature hit", mix(noise(0.08, 0.8, 71, smooth=0.7), tone(140, 50, 0.2, 0.6))),
    8: ("evaded", tone(400, 900, 0.18, 0.35) + tone(900, 600, 0.08, 0.25)),
    # A typed value the creation form had to correct: a short falling buzz.
    9: ("corrected entry", tone(440, 440, 0.06, 0.3, "square") + tone(330, 330, 0.09, 0.3, "square")),
    # The ranged attack: an arrow whistling past, and one striking home.
    10: ("ranged miss", mix(tone(1800, 900, 0.25, 0.25), noise(0.25, 0.3, 101, smooth=0.6, swell=True))),
    11: ("ranged hit", tone(1800, 1200, 0.12, 0.25) + mix(noise(0.05, 0.8, 111, smooth=0.4), tone(180, 90, 0.1, 0.5))),
    # Gulls crying over the dock: three falling, wavering calls.
    12: ("gulls", tone(1500, 1100, 0.18, 0.3) + silence(0.05) + tone(1700, 1200, 0.2, 0.3) + silence(0.08) +
         tone(1400, 1000, 0.25, 0.25)),
    # Space travel: the hum of a craft in orbit (played in a loop), the launch, the hyperwarp
    # drive winding up, and the warp itself.
    30: ("orbit", mix(tone(60, 60, 1.0, 0.35), tone(90, 90, 1.0, 0.15))),
    31: ("launch", mix(noise(1.2, 0.7, 301, smooth=0.97, swell=True), tone(50, 120, 1.2, 0.4))),
    32: ("prepare warp", tone(200, 900, 0.6, 0.35) + tone(900, 900, 0.2, 0.35)),
    33: ("warp", mix(tone(1200, 80, 0.5, 0.45), noise(0.5, 0.5, 331, smooth=0.8, swell=True))),
}


def runs(ids):
    """The IDs as runs of consecutive numbers: one "S:" line loads each run."""
    out = []
    for i in sorted(ids):
        if out and i == out[-1][1] + 1:
            out[-1][1] = i
        else:
            out.append([i, i])
    return out


def chunk(name, body):
    """One RIFF chunk, with the pad byte that an odd size takes."""
    return name + struct.pack("<I", len(body)) + body + (b"\0" if len(body) % 2 else b"")


def fmt_body(layout):
    plain = struct.pack("<HHIIHH", 1, 1, RATE, RATE * 2, 2, 16)
    if layout == "fmt18":
        return plain + struct.pack("<H", 0)
    if layout == "extensible":
        guid = struct.pack("<H", 1) + bytes([0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71])
        return struct.pack("<HHIIHH", 0xFFFE, 1, RATE, RATE * 2, 2, 16) + struct.pack("<HHI", 22, 16, 4) + guid
    return plain


LAYOUTS = ["fmt18", "fact", "list", "data-before-list", "extensible", "plain"]
LIST_BODY = b"INFOISFT" + struct.pack("<I", 11) + b"make_demo\0\0"  # an odd size: 23 bytes


def wave_bytes(samples, layout="plain"):
    data = b"".join(struct.pack("<h", max(-32767, min(32767, int(v * 32767)))) for v in samples)
    fmt = chunk(b"fmt ", fmt_body(layout))
    if layout == "fact":
        body = fmt + chunk(b"fact", struct.pack("<I", len(samples))) + chunk(b"data", data)
    elif layout == "list":
        body = fmt + chunk(b"LIST", LIST_BODY) + chunk(b"data", data)
    elif layout == "data-before-list":
        body = fmt + chunk(b"data", data) + chunk(b"LIST", LIST_BODY)
    else:
        body = fmt + chunk(b"data", data)
    return b"RIFF" + struct.pack("<I", 4 + len(body)) + b"WAVE" + body


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join("scenarios", "DATA1")
    os.makedirs(out_dir, exist_ok=True)
    lines = ["# Demo sounds, made by scripts/make_demo_sounds.py", "SS: %d" % (len(SOUNDS) + 2)]
    for n, (sound_id, (name, samples)) in enumerate(sorted(SOUNDS.items())):
        with open(os.path.join(out_dir, "%d.wav" % sound_id), "wb") as f:
            f.write(wave_bytes(samples, LAYOUTS[n % len(LAYOUTS)]))
        lines.append("# %d %s" % (sound_id, name))
    for first, last in runs(SOUNDS):
        lines.append("S: %d %d" % (first, last) if last > first else "S: %d" % first)
    with open(os.path.join(out_dir, "SSET.dat"), "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()

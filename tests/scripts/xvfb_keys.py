#!/usr/bin/env python3
"""Plays the first player notes of a song by pressing keys through the X server (xdotool), for
the real-window judgement test.

  xvfb_keys.py play   <game log> <chart json> <count> <game pid>
      waits for the game's "play: song started" line, then presses each of the first <count>
      notes the player sings on the arrow of its lane at its chart time (counted from that line),
      holding it through the note's sustain, and prints one "sent <lane> <time ms> <before>
      <after>" line per press (steady-clock seconds around the sending of the key)
  xvfb_keys.py report <game log> <sent file>
      prints how late each press was judged: against its note, and, on the game's steady clock,
      after the key was sent
  xvfb_keys.py latency <game log> <sent file>
      prints the median, 95th percentile and maximum of how long after its sending each key
      was judged (the time the game judged it at) and handled (when the game got to it), and
      how long the server took to take it (the round trip of its sending, which a busy machine
      makes long); fails when a key sent was not judged once, or was judged before it was
      sent; with XTest also when it was judged later than the server had taken it (the key
      lost its own time)

DISPLAY is the display to press on. Keys are sent with xdotool; with BVP_JUDGE_KEYS=xtest they
are sent straight through the XTest extension instead, which takes far less time to send, for
measuring how late the game handles them. BVP_JUDGE_LANE_KEYS names the four lanes' keys
(keysyms, comma-separated, "Left,Down,Up,Right" by default), for a game whose lane keys were
rebound. BVP_JUDGE_JITTER_MS moves each press by a random amount up to that many milliseconds
either way (the same draw every run), so that the keys meet the game's frames at every phase.
Only the standard library is used.
"""

import ctypes
import ctypes.util
import json
import os
import random
import subprocess
import sys
import time

ARROWS = ["Left", "Down", "Up", "Right"]


def lane_keys():
    """The key pressed for each lane."""
    named = os.environ.get("BVP_JUDGE_LANE_KEYS", "")
    if not named:
        return ARROWS
    keys = named.split(",")
    if len(keys) != 4 or not all(keys):
        raise SystemExit("BVP_JUDGE_LANE_KEYS must name four keys: %r" % named)
    return keys


def player_notes(chart_path):
    """(time, lane, hold) of every note the player sings, by time."""
    with open(chart_path) as f:
        song = json.load(f)["song"]
    notes = []
    for section in song["notes"]:
        must_hit = section.get("mustHitSection", True)
        for entry in section.get("sectionNotes", []):
            time_ms, lane, hold = float(entry[0]), int(entry[1]), float(entry[2])
            if lane < 0 or lane > 7:
                continue
            # A lane above 3 is the other side's of the section.
            if (lane < 4) == must_hit:
                notes.append((time_ms, lane % 4, hold))
    return sorted(notes)


class Xdotool:
    def send(self, key, down):
        subprocess.run(["xdotool", "keydown" if down else "keyup", key], check=True)


class XTest:
    def __init__(self):
        self.x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
        self.xtst = ctypes.CDLL(ctypes.util.find_library("Xtst"))
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            raise SystemExit("cannot open the display")

    def send(self, key, down):
        code = self.x11.XKeysymToKeycode(self.display, self.x11.XStringToKeysym(key.encode()))
        self.xtst.XTestFakeKeyEvent(self.display, code, 1 if down else 0, 0)
        # A round trip: once it is back, the server has taken the key (and stamped it).
        self.x11.XSync(self.display, 0)


def wait_for_start(log_path, game_pid, patience=60):
    deadline = time.monotonic() + patience
    while time.monotonic() < deadline:
        try:
            os.kill(game_pid, 0)
        except ProcessLookupError:
            raise SystemExit("the game ended before its song started")
        try:
            with open(log_path) as f:
                if "play: song started" in f.read():
                    return time.monotonic()
        except FileNotFoundError:
            pass
        time.sleep(0.001)
    raise SystemExit("the song did not start within %d s" % patience)


def play(log_path, chart_path, count, game_pid):
    notes = player_notes(chart_path)[:count]
    if len(notes) < count:
        raise SystemExit("the chart has only %d player notes" % len(notes))
    keys = XTest() if os.environ.get("BVP_JUDGE_KEYS") == "xtest" else Xdotool()
    lanes = lane_keys()
    jitter = float(os.environ.get("BVP_JUDGE_JITTER_MS", "0"))
    draw = random.Random(count)
    # Each key goes down at its note and up after its sustain (a short tap without one).
    events = []
    for time_ms, lane, hold in notes:
        at = time_ms + draw.uniform(-jitter, jitter)
        events.append((at, True, lane))
        events.append((at + hold + 40, False, lane))
    events.sort()
    start = wait_for_start(log_path, game_pid)
    for time_ms, down, lane in events:
        delay = start + time_ms / 1000 - time.monotonic()
        if delay > 0:
            time.sleep(delay)
        before = time.monotonic()
        keys.send(lanes[lane], down)
        after = time.monotonic()
        if down:
            print("sent %d %.3f %.6f %.6f" % (lane, time_ms, before, after), flush=True)


def sent_and_judged(log_path, sent_path):
    """The keys sent (lane, note ms, before, after) and the presses the game reported
    (lane, song ms, judged steady s, handled steady s)."""
    with open(sent_path) as f:
        sent = [line.split()[1:] for line in f if line.startswith("sent ")]
    with open(log_path) as f:
        presses = [line.split() for line in f if line.startswith("play: press ")]
    # "play: press <lane> song <ms> steady <s> [handled <s>]"
    judged = [(int(p[2]), float(p[4]), float(p[6]), float(p[8]) if len(p) > 8 else float(p[6]))
              for p in presses]
    return sent, judged


def spread(values):
    """Median, 95th percentile (nearest rank) and maximum."""
    ordered = sorted(values)
    n = len(ordered)
    median = (ordered[(n - 1) // 2] + ordered[n // 2]) / 2
    p95 = ordered[max(0, -(-95 * n // 100) - 1)]
    return median, p95, ordered[-1]


def latency(log_path, sent_path, round_trip):
    sent, judged = sent_and_judged(log_path, sent_path)
    if not sent:
        raise SystemExit("no key was sent")
    if len(judged) != len(sent):
        raise SystemExit("%d keys sent, %d presses judged" % (len(sent), len(judged)))
    judged_after, handled_after, taken_after = [], [], []
    for (lane, _, before, after), (handled_lane, _, steady, handled) in zip(sent, judged):
        if int(lane) != handled_lane:
            raise SystemExit("a key of lane %s was judged on lane %d" % (lane, handled_lane))
        judged_after.append((steady - float(before)) * 1000)
        handled_after.append((handled - float(before)) * 1000)
        taken_after.append((float(after) - float(before)) * 1000)
    for name, values in (("judged minus sent", judged_after),
                         ("handled minus sent", handled_after),
                         ("the sending's round trip", taken_after)):
        print("%s over %d keys: median %.2f ms, p95 %.2f ms, max %.2f ms"
              % ((name, len(values)) + spread(values)))
    # The server names the millisecond a key went down, and the game takes its middle: half a
    # millisecond before the sending at most, never more.
    if min(judged_after) < -0.6:
        raise SystemExit("a key was judged %.2f ms before it was sent" % -min(judged_after))
    if round_trip:
        late = max(j - t for j, t in zip(judged_after, taken_after))
        print("judged after the server had taken the key: at most %.2f ms" % late)
        if late > 1:
            raise SystemExit("a key was judged %.2f ms after the server had taken it" % late)


def report(log_path, sent_path):
    sent, judged = sent_and_judged(log_path, sent_path)
    if len(judged) != len(sent):
        print("presses handled: %d, keys sent: %d" % (len(judged), len(sent)))
    errors, lags = [], []
    for (lane, note_ms, before, after), (handled_lane, song_ms, steady, _) in zip(sent, judged):
        error = song_ms - float(note_ms)
        lag_low, lag_high = (steady - float(after)) * 1000, (steady - float(before)) * 1000
        errors.append(error)
        lags.append(lag_high)
        print("lane %s note %8.1f judged %+7.2f ms, at %5.2f-%5.2f ms after the key was sent"
              % (lane, float(note_ms), error, lag_low, lag_high))
    if errors:
        print("judged against the note: %+.2f to %+.2f ms; after sending: at most %.2f ms"
              % (min(errors), max(errors), max(lags)))


if __name__ == "__main__":
    if len(sys.argv) == 6 and sys.argv[1] == "play":
        play(sys.argv[2], sys.argv[3], int(sys.argv[4]), int(sys.argv[5]))
    elif len(sys.argv) == 4 and sys.argv[1] == "report":
        report(sys.argv[2], sys.argv[3])
    elif len(sys.argv) == 4 and sys.argv[1] == "latency":
        latency(sys.argv[2], sys.argv[3], os.environ.get("BVP_JUDGE_KEYS") == "xtest")
    else:
        raise SystemExit(__doc__)

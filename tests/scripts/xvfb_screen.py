#!/usr/bin/env python3
"""Looks at a virtual X screen for the smoke test, with nothing beyond the standard library.

  xvfb_screen.py window  <display> <title>             prints "x y width height" of the window
  xvfb_screen.py resize  <display> <title> <w> <h>     resizes the window (no window manager)
  xvfb_screen.py check   <xwd file> <wx,wy,ww,wh> <gw,gh> <expectation>...
                                                       checks regions of the game picture (see
                                                       check()); exits 1 when one fails
  xvfb_screen.py png     <xwd file> <out.png>          saves the screen (for a failing run)

The screen is the XWD file Xvfb keeps with -fbdir; the window is found through libX11.
"""

import ctypes
import ctypes.util
import struct
import sys
import zlib


# ------------------------------------------------------------------ the framebuffer file

class Screen:
    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        fields = struct.unpack(">25I", data[:100])
        (header_size, _version, _format, _depth, width, height, _xoffset, byte_order,
         _unit, _bit_order, _pad, bits_per_pixel, bytes_per_line, _visual, red_mask,
         green_mask, blue_mask, _bits_per_rgb, _entries, ncolors) = fields[:20]
        if bits_per_pixel != 32:
            raise SystemExit("unexpected XWD pixel size %d" % bits_per_pixel)
        self.width, self.height = width, height
        self.stride = bytes_per_line
        self.data = data
        self.start = header_size + ncolors * 12
        self.order = "<" if byte_order == 0 else ">"
        self.masks = (red_mask, green_mask, blue_mask)
        self.shifts = tuple((m & -m).bit_length() - 1 for m in self.masks)

    def row(self, y):
        """The RGB triples of one row."""
        offset = self.start + y * self.stride
        words = struct.unpack_from("%s%dI" % (self.order, self.width), self.data, offset)
        (rm, gm, bm), (rs, gs, bs) = self.masks, self.shifts
        return [((w & rm) >> rs, (w & gm) >> gs, (w & bm) >> bs) for w in words]


def is_figure(rgb):
    """The stand-in's body: a light-to-mid blue, far from the dark background and outlines."""
    r, g, b = rgb
    return b >= 150 and b - r >= 80 and g >= 90


def is_bright(rgb):
    """White type: every channel near full."""
    return min(rgb) >= 220


def near(rgb, want, tolerance):
    return all(abs(a - b) <= tolerance for a, b in zip(rgb, want))


def check(path, window, game_size, expectations):
    """Checks regions given in game pixels; the game is fitted to the window and centred.

    Expectations:
      solid:X,Y,W,H:RRGGBB   at least 95 % of the region is that colour (within 12)
      figure:X,Y,W,H:N       at least N game pixels of the figure's blue in the region
      nofigure:X,Y,W,H       none of the figure's blue in the region
      bright:X,Y,W,H:N       at least N game pixels of white type in the region
      nobright:X,Y,W,H       no white type in the region
    Prints one line per failed expectation and returns 1 when any failed.
    """
    screen = Screen(path)
    wx, wy, ww, wh = window
    gw, gh = game_size
    zoom = min(ww / gw, wh / gh)
    ox, oy = wx + (ww - gw * zoom) / 2, wy + (wh - gh * zoom) / 2
    rows = {}

    def pixels(x, y, w, h):
        """Screen pixels of a game rectangle, every other row and column."""
        x0, y0 = int(ox + x * zoom), int(oy + y * zoom)
        x1, y1 = int(ox + (x + w) * zoom), int(oy + (y + h) * zoom)
        x0, y0 = max(x0, 0, wx), max(y0, 0, wy)
        x1, y1 = min(x1, screen.width, wx + ww), min(y1, screen.height, wy + wh)
        for yy in range(y0, y1, 2):
            if yy not in rows:
                rows[yy] = screen.row(yy)
            yield from rows[yy][x0:x1:2]

    failed = []
    for expected in expectations:
        kind, box, *rest = expected.split(":")
        x, y, w, h = (float(v) for v in box.split(","))
        found = list(pixels(x, y, w, h))
        if not found:
            failed.append("%s: the region is outside the window" % expected)
            continue
        if kind == "solid":
            want = tuple(int(rest[0][i:i + 2], 16) for i in (0, 2, 4))
            share = sum(near(p, want, 12) for p in found) / len(found)
            if share < 0.95:
                common = max(set(found), key=found.count)
                failed.append("%s: only %.0f %% match; most common is %02X%02X%02X" %
                              ((expected, share * 100) + common))
        elif kind == "figure":
            # Each sampled pixel stands for 2 x 2 screen pixels, that is 4 / zoom^2 game pixels.
            count = sum(is_figure(p) for p in found) * 4 / (zoom * zoom)
            if count < float(rest[0]):
                failed.append("%s: %.0f figure pixels" % (expected, count))
        elif kind == "nofigure":
            count = sum(is_figure(p) for p in found)
            if count:
                failed.append("%s: %d figure pixels" % (expected, count))
        elif kind == "bright":
            count = sum(is_bright(p) for p in found) * 4 / (zoom * zoom)
            if count < float(rest[0]):
                failed.append("%s: %.0f bright pixels" % (expected, count))
        elif kind == "nobright":
            count = sum(is_bright(p) for p in found)
            if count:
                failed.append("%s: %d bright pixels" % (expected, count))
        else:
            failed.append("%s: unknown expectation" % expected)
    for line in failed:
        print(line)
    return 1 if failed else 0


def save_png(path, out):
    screen = Screen(path)
    raw = bytearray()
    for y in range(screen.height):
        raw.append(0)
        for r, g, b in screen.row(y):
            raw += bytes((r, g, b))

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    with open(out, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", screen.width, screen.height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(bytes(raw), 6)))
        f.write(chunk(b"IEND", b""))
    return 0


# ------------------------------------------------------------------ the window, through Xlib

class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("border_width", ctypes.c_int),
                ("depth", ctypes.c_int), ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong),
                ("c_class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int),
                ("all_event_masks", ctypes.c_long), ("your_event_mask", ctypes.c_long),
                ("do_not_propagate_mask", ctypes.c_long), ("override_redirect", ctypes.c_int),
                ("screen", ctypes.c_void_p)]


def xlib():
    name = ctypes.util.find_library("X11") or "libX11.so.6"
    x = ctypes.CDLL(name)
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                             ctypes.POINTER(ctypes.c_ulong),
                             ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                             ctypes.POINTER(ctypes.c_uint)]
    x.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
    x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                       ctypes.POINTER(XWindowAttributes)]
    x.XResizeWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_uint, ctypes.c_uint]
    x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x.XFree.argtypes = [ctypes.c_void_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    return x


def find_window(x, dpy, title):
    """The viewable top-level window with that title (without a window manager, the game's
    own window is a direct child of the root)."""
    root = x.XDefaultRootWindow(dpy)
    root_ret, parent_ret = ctypes.c_ulong(), ctypes.c_ulong()
    children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    if not x.XQueryTree(dpy, root, ctypes.byref(root_ret), ctypes.byref(parent_ret),
                        ctypes.byref(children), ctypes.byref(count)):
        return None
    found = None
    for i in range(count.value):
        w = children[i]
        attrs = XWindowAttributes()
        x.XGetWindowAttributes(dpy, w, ctypes.byref(attrs))
        if attrs.map_state != 2:  # IsViewable
            continue
        name = ctypes.c_char_p()
        if x.XFetchName(dpy, w, ctypes.byref(name)) and name.value is not None:
            matches = name.value.decode("utf-8", "replace") == title
            x.XFree(name)
            if matches:
                found = (w, attrs.x, attrs.y, attrs.width, attrs.height)
    if children:
        x.XFree(children)
    return found


def window_command(display, title, size=None):
    x = xlib()
    dpy = x.XOpenDisplay(display.encode())
    if not dpy:
        print("cannot open display", display, file=sys.stderr)
        return 1
    try:
        found = find_window(x, dpy, title)
        if not found:
            print("none")
            return 1
        if size:
            x.XResizeWindow(dpy, found[0], size[0], size[1])
            x.XSync(dpy, 0)
        else:
            print(*found[1:])
        return 0
    finally:
        x.XCloseDisplay(dpy)


def main(argv):
    if len(argv) >= 4 and argv[1] == "window":
        return window_command(argv[2], argv[3])
    if len(argv) >= 6 and argv[1] == "resize":
        return window_command(argv[2], argv[3], (int(argv[4]), int(argv[5])))
    if len(argv) >= 6 and argv[1] == "check":
        window = tuple(int(v) for v in argv[3].split(","))
        game = tuple(int(v) for v in argv[4].split(","))
        return check(argv[2], window, game, argv[5:])
    if len(argv) >= 4 and argv[1] == "png":
        return save_png(argv[2], argv[3])
    print(__doc__, file=sys.stderr)
    return 64


if __name__ == "__main__":
    sys.exit(main(sys.argv))

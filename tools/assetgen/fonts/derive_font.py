#!/usr/bin/env python3
"""Derives one of the game's fonts from a free font file.

    derive_font.py SOURCE OUTPUT --family F --style S --full N --postscript P [--cff]

The glyphs are cut down to Latin text (ASCII, Latin-1 and the common quotes and dashes), the
name table is rewritten so the file carries the game's font name (name ID 4 is what the text
system registers it under), and with --cff the TrueType outlines are turned into CFF ones and
the file is written as CFF-flavoured OpenType. The copyright and licence records of the source
stay, with a note saying where the font came from. The output depends only on the input file:
the time stamps of the source are kept, so the same source gives the same bytes.
"""

import argparse
import logging
import sys

from fontTools import subset
from fontTools.fontBuilder import FontBuilder
from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.ttLib import TTFont

# Latin text: what the game's menus, dialogue and counters print.
UNICODES = (
    list(range(0x20, 0x7F))
    + list(range(0xA0, 0x100))
    + [0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026]
)

# Records kept from the source: copyright, licence description, licence URL.
KEPT_NAME_IDS = (0, 13, 14)


def cut_to_latin(font):
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.recalc_timestamp = False
    options.hinting = True
    subsetter = subset.Subsetter(options=options)
    subsetter.populate(unicodes=UNICODES)
    subsetter.subset(font)


def rename(font, family, style, full, postscript, source_name):
    name = font["name"]
    kept = [r for r in name.names if r.nameID in KEPT_NAME_IDS]
    version = name.getDebugName(5) or "Version 1.0"
    name.names = kept
    records = {
        1: family,
        2: style,
        3: postscript + ";" + version,
        4: full,
        5: version,
        6: postscript,
        10: "Derived from " + source_name + " for the game's text.",
    }
    for name_id, text in records.items():
        name.setName(text, name_id, 3, 1, 0x409)  # Windows, Unicode BMP, English
        name.setName(text, name_id, 1, 0, 0)  # Macintosh, Roman, English
    if "OS/2" in font:
        # The face is no longer the source's registered face.
        font["OS/2"].achVendID = "NONE"


def to_cff(font, family, full, postscript):
    glyph_set = font.getGlyphSet()
    hmtx = font["hmtx"]
    charstrings = {}
    for glyph_name in font.getGlyphOrder():
        pen = T2CharStringPen(hmtx[glyph_name][0], glyph_set)
        glyph_set[glyph_name].draw(pen)
        charstrings[glyph_name] = pen.getCharString()
    for table in ("glyf", "loca", "fpgm", "prep", "cvt ", "gasp", "hdmx", "LTSH", "VDMX"):
        if table in font:
            del font[table]
    font.sfntVersion = "OTTO"
    builder = FontBuilder(font=font)
    builder.setupCFF(
        postscript,
        {"FullName": full, "FamilyName": family, "Weight": "Bold"},
        charstrings,
        {},
    )
    maxp = font["maxp"]
    maxp.tableVersion = 0x00005000
    for attr in list(vars(maxp)):
        if attr not in ("tableTag", "tableVersion", "numGlyphs"):
            delattr(maxp, attr)
    font["post"].formatType = 3.0
    font["post"].extraNames = []
    font["post"].mapping = {}


def main(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument("source")
    parser.add_argument("output")
    parser.add_argument("--family", required=True)
    parser.add_argument("--style", required=True)
    parser.add_argument("--full", required=True)
    parser.add_argument("--postscript", required=True)
    parser.add_argument("--cff", action="store_true")
    args = parser.parse_args(argv)
    # Tables the cut cannot shrink are dropped; that is expected, not worth a line per build.
    logging.getLogger("fontTools").setLevel(logging.ERROR)

    font = TTFont(args.source, recalcTimestamp=False, recalcBBoxes=True)
    source_name = font["name"].getDebugName(4) or args.source.rsplit("/", 1)[-1]
    cut_to_latin(font)
    rename(font, args.family, args.style, args.full, args.postscript, source_name)
    if args.cff:
        to_cff(font, args.family, args.full, args.postscript)
    font.recalcTimestamp = False
    font.save(args.output, reorderTables=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

#!/usr/bin/env python3
"""Draws the program's images as small flat SVG files.

Writes resources/images/<name>.svg and resources/automation/<tag>.svg (the
resource build strips the .svg so they are found as ":/images/<name>" and
":/automation/<tag>"), plus the one automation image whose tag carries a .png
name. Every icon is drawn on a 24 x 24 grid and scaled by its width and height.
Run it from anywhere; it rewrites the files in place.
"""

import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")

GREEN = "#2e9d57"
ORANGE = "#e8912d"
RED = "#d64541"
BLUE = "#2f80d1"
PURPLE = "#8e5bd0"
DARK = "#37474f"
GREY = "#9aa5ab"
LIGHT = "#eceff1"
WHITE = "#ffffff"
BLACK = "#000000"


def svg(body, size=24, height=None, view="0 0 24 24"):
    height = size if height is None else height
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%s">%s</svg>\n'
            % (size, height, view, body))


def text(x, y, label, color=WHITE, size=8, anchor="middle"):
    return ('<text x="%g" y="%g" font-family="sans-serif" font-weight="bold" font-size="%g" '
            'text-anchor="%s" fill="%s">%s</text>' % (x, y, size, anchor, color, label))


def line(points, color=WHITE, width=2):
    return ('<polyline points="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" '
            'stroke-linejoin="round"/>' % (points, color, width))


# --- base glyphs -------------------------------------------------------------

def film(c):
    holes = "".join('<rect x="%g" y="%g" width="2" height="2" fill="%s"/>' % (x, y, WHITE)
                    for x in (4, 18) for y in (6, 9.5, 13, 16.5))
    return ('<rect x="3" y="4" width="18" height="16" rx="2" fill="%s"/>' % c + holes
            + '<rect x="7.5" y="6" width="9" height="12" rx="1" fill="%s" opacity="0.35"/>' % WHITE)


def playlist(c):
    return "".join('<rect x="3" y="%g" width="18" height="4" rx="1.2" fill="%s"/>'
                   '<circle cx="5.5" cy="%g" r="0.9" fill="%s"/>' % (y, c, y + 2, WHITE) for y in (4, 10, 16))


def template(c):
    return "".join('<rect x="3.8" y="%g" width="16.4" height="3.4" rx="1" fill="none" stroke="%s" '
                   'stroke-width="1.5" stroke-dasharray="2.2 1.4"/>' % (y, c) for y in (4.5, 10.5, 16.5))


def key(c):
    return ('<circle cx="7.5" cy="12" r="4.5" fill="%s"/><circle cx="7.5" cy="12" r="1.6" fill="%s"/>'
            '<rect x="11" y="10.5" width="10" height="3" rx="1" fill="%s"/>'
            '<rect x="16" y="13" width="2" height="3" fill="%s"/><rect x="19" y="13" width="2" height="4" fill="%s"/>'
            % (c, WHITE, c, c, c))


def antenna(c):
    return ('<rect x="3" y="9" width="18" height="11" rx="2" fill="%s"/>' % c
            + line("8,4 12,9 16,4", c, 1.8)
            + '<circle cx="12" cy="14.5" r="2.5" fill="%s" opacity="0.6"/>' % WHITE)


def frame(c, dashed=False):
    if dashed:
        return ('<rect x="4" y="5" width="16" height="14" rx="2" fill="none" stroke="%s" stroke-width="2" '
                'stroke-dasharray="3 2"/>' % c)
    return '<rect x="4" y="5" width="16" height="14" rx="2" fill="%s"/>' % c


def person(c):
    return ('<circle cx="11" cy="7.5" r="4" fill="%s"/><path d="M3 21 C3 14 19 14 19 21 Z" fill="%s"/>' % (c, c))


def projector(c):
    return ('<rect x="2" y="8" width="17" height="10" rx="2" fill="%s"/><circle cx="14" cy="13" r="3.2" fill="%s"/>'
            '<circle cx="14" cy="13" r="1.8" fill="%s"/><path d="M19 10 L22.5 8 L22.5 18 L19 16 Z" fill="%s"/>'
            '<rect x="4" y="18" width="2.5" height="2" fill="%s"/><rect x="14" y="18" width="2.5" height="2" fill="%s"/>'
            % (c, WHITE, c, c, c, c))


def speaker(c):
    return ('<path d="M3 9 H7 L12 5 V19 L7 15 H3 Z" fill="%s"/>' % c
            + '<path d="M15 9 Q17.5 12 15 15 M17.5 6.5 Q22 12 17.5 17.5" fill="none" stroke="%s" '
              'stroke-width="1.8" stroke-linecap="round"/>' % c)


def disk(c):
    return ('<rect x="3" y="5" width="18" height="14" rx="2.5" fill="%s"/><circle cx="12" cy="12" r="4.5" fill="%s" '
            'opacity="0.5"/><circle cx="12" cy="12" r="1.3" fill="%s"/>' % (c, WHITE, c))


def bulb(c, lit=1.0):
    rays = ""
    if lit > 0:
        rays = "".join(line(p, c, 1.5) for p in ("12,0.5 12,2.5", "4,4.5 5.2,5.7", "20,4.5 18.8,5.7", "1.5,11 3.5,11",
                                                 "22.5,11 20.5,11"))
    return (rays + '<path d="M12 5 A6 6 0 0 1 15.5 15.8 V18 H8.5 V15.8 A6 6 0 0 1 12 5 Z" fill="%s" opacity="%g"/>'
            % (c, 0.35 + 0.65 * lit) + '<rect x="9" y="19" width="6" height="2.5" rx="1" fill="%s"/>' % c)


def lock(c, closed=True):
    shackle = "M8 11 V8 A4 4 0 0 1 16 8 V11" if closed else "M8 11 V8 A4 4 0 0 1 16 8 V7"
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="2.2"/>' % (shackle, c)
            + '<rect x="5" y="11" width="14" height="10" rx="2" fill="%s"/><circle cx="12" cy="16" r="1.6" fill="%s"/>'
            % (c, WHITE))


def clock(c):
    return ('<circle cx="12" cy="12" r="9" fill="%s"/>' % c + line("12,6.5 12,12 16,14", WHITE, 2))


def circle_mark(c, mark):
    return '<circle cx="12" cy="12" r="10" fill="%s"/>' % c + MARKS[mark](12, 12, 1.6)


def triangle_mark(c):
    return ('<path d="M12 2.5 L22.5 20.5 H1.5 Z" fill="%s" stroke="%s" stroke-width="1" stroke-linejoin="round"/>'
            % (c, c) + '<rect x="11" y="8.5" width="2" height="6.5" rx="1" fill="%s"/>' % WHITE
            + '<circle cx="12" cy="17.5" r="1.2" fill="%s"/>' % WHITE)


def hand(c):
    fingers = "".join('<rect x="%g" y="%g" width="2.6" height="%g" rx="1.3" fill="%s"/>' % (x, y, 14 - y, c)
                      for x, y in ((7, 4), (10, 2.5), (13, 3), (16, 5)))
    return fingers + ('<path d="M7 12 H18.6 V16 A6 6 0 0 1 12.6 22 H11 A6 6 0 0 1 5 17 L3.5 12.5 A1.5 1.5 0 0 1 '
                      '6.2 11.2 L7 13 Z" fill="%s"/>' % c)


def calendar(c):
    return ('<rect x="3" y="5" width="18" height="16" rx="2" fill="%s"/><rect x="5" y="10" width="14" height="9" '
            'fill="%s"/><rect x="7" y="3" width="2" height="4" rx="1" fill="%s"/><rect x="15" y="3" width="2" '
            'height="4" rx="1" fill="%s"/>' % (c, WHITE, c, c)
            + "".join('<rect x="%g" y="%g" width="2.4" height="2.2" fill="%s"/>' % (x, y, c)
                      for x in (6.5, 10.8, 15.1) for y in (11.5, 15)))


def magnifier(c, sign):
    body = ('<circle cx="10" cy="10" r="6.5" fill="none" stroke="%s" stroke-width="2.4"/>' % c
            + line("15,15 21,21", c, 3) + line("7,10 13,10", c, 2))
    return body + (line("10,7 10,13", c, 2) if sign == "+" else "")


def trash(c):
    return ('<rect x="4" y="5" width="16" height="2.5" rx="1" fill="%s"/><rect x="9" y="3" width="6" height="2" '
            'fill="%s"/><path d="M6 9 H18 L17 21 H7 Z" fill="%s"/>' % (c, c, c)
            + line("10,11.5 10,18.5", WHITE, 1.3) + line("14,11.5 14,18.5", WHITE, 1.3))


def curved_arrow(c, mirrored):
    path = ('<path d="M19 17 A7 7 0 1 0 12 10 H8" fill="none" stroke="%s" stroke-width="2.4" '
            'stroke-linecap="round"/><path d="M9 5.5 L4 10 L9 14.5 Z" fill="%s"/>' % (c, c))
    return '<g transform="matrix(-1 0 0 1 24 0)">%s</g>' % path if mirrored else path


def arrow(c, angle, width=2.6):
    return '<g transform="rotate(%d 12 12)">%s</g>' % (
        angle, line("4,12 19,12", c, width) + line("13,6 19,12 13,18", c, width))


def chevron(c, angle):
    return '<g transform="rotate(%d 12 12)">%s</g>' % (angle, line("9,5 16,12 9,19", c, 3))


def triangle(c, angle):
    return '<g transform="rotate(%d 12 12)"><path d="M5 9 H19 L12 17 Z" fill="%s"/></g>' % (angle, c)


def stack(glyph):
    return ('<g opacity="0.45" transform="translate(3 -3)">%s</g>' % glyph + glyph)


def checkbox(c, filled):
    box = '<rect x="4" y="4" width="16" height="16" rx="2.5" fill="%s" stroke="%s" stroke-width="2"/>' % (
        c if filled else WHITE, c)
    return box + line("7.5,12 11,15.5 17,8.5", WHITE if filled else c, 2.4)


def scaled(body):
    return '<g transform="translate(3 3) scale(0.75)">%s</g>' % body


def faded(body, opacity=0.4):
    """The picture of a disabled control: the same drawing, faded."""
    return '<g opacity="%g">%s</g>' % (opacity, body)


def color_bars():
    return ("".join('<rect x="%g" y="3" width="3" height="18" fill="%s"/>' % (1.5 + 3 * i, c) for i, c in
                    enumerate(("#ffffff", "#f4d03f", "#48c9b0", "#52be80", "#c39bd3", "#e74c3c", "#3498db")))
            + '<rect x="1.5" y="3" width="21" height="18" fill="none" stroke="%s" stroke-width="1"/>' % DARK)


def tile(color, inner):
    return '<rect x="1" y="1" width="22" height="22" rx="4" fill="%s"/>%s' % (color, inner)


def media(shape, c):
    shapes = {
        "play": '<path d="M8 5 L19 12 L8 19 Z" fill="%s"/>',
        "pause": '<rect x="6.5" y="5" width="4" height="14" rx="1" fill="%s"/><rect x="13.5" y="5" width="4" '
                 'height="14" rx="1" fill="%s"/>',
        "stop": '<rect x="6" y="6" width="12" height="12" rx="1.5" fill="%s"/>',
        "clear": '<path d="M6 6 L18 18 M18 6 L6 18" stroke="%s" stroke-width="3.2" stroke-linecap="round"/>',
        "select": '<rect x="4" y="6" width="12" height="2.6" rx="1" fill="%s"/><rect x="4" y="11" width="12" '
                  'height="2.6" rx="1" fill="%s"/><rect x="4" y="16" width="8" height="2.6" rx="1" fill="%s"/>'
                  '<path d="M15 13 L21 17.5 L15 22 Z" fill="%s"/>',
        "repeat": '<path d="M5 13 V10 A3 3 0 0 1 8 7 H17" fill="none" stroke="%s" stroke-width="2.4"/>'
                  '<path d="M16 3.5 L20.5 7 L16 10.5 Z" fill="%s"/><path d="M19 11 V14 A3 3 0 0 1 16 17 H7" '
                  'fill="none" stroke="%s" stroke-width="2.4"/><path d="M8 13.5 L3.5 17 L8 20.5 Z" fill="%s"/>',
        "rewind": '<path d="M12 6 L4 12 L12 18 Z M20 6 L12 12 L20 18 Z" fill="%s"/>',
        "forward": '<path d="M4 6 L12 12 L4 18 Z M12 6 L20 12 L12 18 Z" fill="%s"/>',
        "next": '<path d="M5 6 L15 12 L5 18 Z" fill="%s"/><rect x="16" y="6" width="3" height="12" fill="%s"/>',
        "previous": '<path d="M19 6 L9 12 L19 18 Z" fill="%s"/><rect x="5" y="6" width="3" height="12" fill="%s"/>',
        "position": '<rect x="3" y="11" width="18" height="2" fill="%s"/><path d="M12 6 L16 11 H8 Z" fill="%s"/>'
                    '<rect x="11" y="13" width="2" height="6" fill="%s"/>',
    }
    body = shapes[shape]
    return body.replace("%s", c)


# --- badges --------------------------------------------------------------------

MARKS = {
    "check": lambda x, y, s: line("%g,%g %g,%g %g,%g" % (x - 2.2 * s, y, x - 0.6 * s, y + 1.7 * s, x + 2.3 * s,
                                                          y - 1.8 * s), WHITE, 1.1 * s + 0.4),
    "cross": lambda x, y, s: line("%g,%g %g,%g" % (x - 1.8 * s, y - 1.8 * s, x + 1.8 * s, y + 1.8 * s), WHITE,
                                  1.1 * s + 0.4)
    + line("%g,%g %g,%g" % (x + 1.8 * s, y - 1.8 * s, x - 1.8 * s, y + 1.8 * s), WHITE, 1.1 * s + 0.4),
    "clock": lambda x, y, s: line("%g,%g %g,%g %g,%g" % (x, y - 2.3 * s, x, y, x + 1.7 * s, y + 1 * s), WHITE,
                                  0.9 * s + 0.4),
    "question": lambda x, y, s: text(x, y + 2.6 * s, "?", WHITE, 7.5 * s),
    "info": lambda x, y, s: text(x, y + 2.6 * s, "i", WHITE, 7.5 * s),
    "exclaim": lambda x, y, s: text(x, y + 2.6 * s, "!", WHITE, 7.5 * s),
    "arrow": lambda x, y, s: line("%g,%g %g,%g" % (x - 2 * s, y, x + 2 * s, y), WHITE, 0.9 * s + 0.4)
    + line("%g,%g %g,%g %g,%g" % (x, y - 2 * s, x + 2 * s, y, x, y + 2 * s), WHITE, 0.9 * s + 0.4),
    "key": lambda x, y, s: '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (x - 1.3 * s, y, 1.3 * s, WHITE)
    + line("%g,%g %g,%g" % (x, y, x + 2.6 * s, y), WHITE, 1.1 * s),
    "macro": lambda x, y, s: text(x, y + 2.4 * s, "M", WHITE, 6.5 * s),
    "satellite": lambda x, y, s: '<path d="M%g %g A%g %g 0 0 0 %g %g Z" fill="%s"/>' % (
        x - 2.2 * s, y - 1.2 * s, 2.6 * s, 2.6 * s, x + 1.2 * s, y + 2.2 * s, WHITE)
    + line("%g,%g %g,%g" % (x - 0.3 * s, y + 0.3 * s, x + 1.9 * s, y - 1.9 * s), WHITE, 0.8 * s),
    "wrench": lambda x, y, s: line("%g,%g %g,%g" % (x - 1.8 * s, y + 1.8 * s, x + 1 * s, y - 1 * s), WHITE, 1.1 * s)
    + '<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="%g"/>' % (
        x + 1.2 * s, y - 1.2 * s, 1.2 * s, WHITE, 0.8 * s),
    "plus": lambda x, y, s: line("%g,%g %g,%g" % (x - 2 * s, y, x + 2 * s, y), WHITE, 1.1 * s)
    + line("%g,%g %g,%g" % (x, y - 2 * s, x, y + 2 * s), WHITE, 1.1 * s),
}

BADGE_COLORS = {"check": GREEN, "cross": RED, "clock": ORANGE, "question": ORANGE, "arrow": BLUE, "key": RED,
                "exclaim": ORANGE, "macro": RED, "satellite": RED, "wrench": BLUE, "info": BLUE, "plus": GREEN}


def badge(mark, color=None):
    color = color or BADGE_COLORS[mark]
    return ('<circle cx="18" cy="18" r="5.6" fill="%s" stroke="%s" stroke-width="1.2"/>' % (color, WHITE)
            + MARKS[mark](18, 18, 0.9))


def immersive():
    return ('<circle cx="19.5" cy="4.5" r="4.2" fill="%s" stroke="%s" stroke-width="1"/>' % (PURPLE, WHITE)
            + '<path d="M18 3 Q19.5 4.5 18 6 M20 1.8 Q22.6 4.5 20 7.2" fill="none" stroke="%s" stroke-width="1"/>'
            % WHITE)


# --- image table ---------------------------------------------------------------

IMAGES = {}


def add(name, body, size=24, height=None, view="0 0 24 24"):
    IMAGES[name] = svg(body, size, height, view)


def add_with_small(name, body):
    add(name, body, 24)
    add(name + "Small", body, 16)


# Validity icons: (state suffix, colour, badge, immersive).
VALIDITY_STATES = {
    "Invalid": (RED, "cross", False),
    "NotEncrypted": (GREEN, None, False),
    "Valid": (GREEN, "check", False),
    "NearExpiration": (ORANGE, "clock", False),
    "MissingAsset": (ORANGE, "question", False),
    "MissingKey": (RED, "key", False),
    "Futurevalid": (BLUE, "arrow", False),
    "FutureValid": (BLUE, "arrow", False),
    "ImmersiveInvalid": (RED, "cross", True),
    "ImmersiveFutureValid": (BLUE, "arrow", True),
    "ImmersiveMissingKey": (RED, "key", True),
}


def state_icon(glyph, state):
    color, mark, has_immersive = VALIDITY_STATES[state]
    return glyph(color) + (badge(mark) if mark else "") + (immersive() if has_immersive else "")


for prefix, glyph, states in (
        ("template", template, ["Invalid", "NotEncrypted", "NearExpiration", "MissingAsset", "MissingKey",
                                "Futurevalid", "ImmersiveInvalid", "ImmersiveFutureValid", "ImmersiveMissingKey"]),
        ("spl", playlist, ["Invalid", "NotEncrypted", "NearExpiration", "MissingAsset", "MissingKey",
                           "ImmersiveInvalid", "ImmersiveFutureValid", "ImmersiveMissingKey"]),
        ("cpl", film, ["Invalid", "NotEncrypted", "Valid", "NearExpiration", "MissingAsset", "MissingKey",
                       "ImmersiveInvalid", "ImmersiveFutureValid", "ImmersiveMissingKey"])):
    for state in states:
        add_with_small(prefix + state, state_icon(glyph, state))
add_with_small("showFuturevalid", state_icon(playlist, "Futurevalid"))
add_with_small("clipFuturevalid", state_icon(film, "Futurevalid"))
add_with_small("invalidKdm", key(RED) + badge("cross"))
add_with_small("validKey", key(GREEN) + badge("check"))
add_with_small("kdmNearExpiration", key(ORANGE) + badge("clock"))
add_with_small("boardInvalidKdm", key(RED) + badge("exclaim", RED))
add_with_small("keyFuturevalid", key(BLUE) + badge("arrow"))
add("ShowMacroRed", playlist(RED) + badge("macro"))
add("ShowSatelliteRed", playlist(RED) + badge("satellite"))
add_with_small("AlternativeGreen", antenna(GREEN))
add_with_small("AlternativeMacroRed", antenna(RED) + badge("macro"))
add_with_small("AlternativeSatelliteRed", antenna(RED) + badge("satellite"))
add_with_small("black", frame(BLACK))
add_with_small("placeholder", frame(GREY, dashed=True))

# Plain item icons and the list tabs.
add("clip", film(DARK))
add("key", key(DARK))
add("show", playlist(DARK))
add("showSmall", playlist(DARK), 16)
add("templateSmall", template(DARK), 16)
for name, body in (("showTab", playlist(DARK)), ("clipTab", film(DARK)), ("keyTab", key(DARK)),
                   ("specialTab", frame(BLACK)), ("AlternativeTab", antenna(DARK)),
                   ("cueTab", tile(ORANGE, '<path d="M13 3 L6 13 H11 L10 21 L18 10 H13 Z" fill="%s"/>' % WHITE))):
    add(name, body, 20)
add("cueTabLarge", '<path d="M2 4 H18 L23 12 L18 20 H2 Z" fill="%s"/>' % "#f6d7ab", 24)

# Tags inside list rows.
add("timeWindow", clock(GREY), 16)
add("timeWindowArrowRight", arrow(GREY, 0), 12)
add("immersiveAudio", '<circle cx="12" cy="12" r="11" fill="%s"/>' % PURPLE + scaled(speaker(WHITE)), 16)
add("contentIngest", tile(BLUE, line("12,5 12,15", WHITE, 2.4) + line("7.5,11 12,15.5 16.5,11", WHITE, 2.4)
                          + line("5,19 19,19", WHITE, 2.4)), 16)
add("clipIngest", line("12,3 12,14", GREY, 2.6) + line("7,9.5 12,14.5 17,9.5", GREY, 2.6)
    + '<path d="M3 14 V20 H21 V14" fill="none" stroke="%s" stroke-width="2.4"/>' % GREY, 16)
for label in ("4K", "HD", "2K"):
    add(label, '<rect x="0.5" y="4" width="23" height="16" rx="3" fill="%s"/>' % DARK + text(12, 16.5, label, WHITE, 11),
        16)
add("ckdm", '<rect x="1" y="3" width="22" height="18" rx="3" fill="%s"/>' % ORANGE + text(12, 16.5, "N", WHITE, 12), 16)
add("contentMissing", '<path d="M5 2 H14 L19 7 V22 H5 Z" fill="%s"/>' % GREY + badge("question", RED), 16)
add("okGreen", circle_mark(GREEN, "check"), 16)
add("redCross", circle_mark(RED, "cross"), 16)
add("check", line("4,12.5 9.5,18 20,6", GREEN, 3.2), 16)

# Message box, log and status-message icons.
add("question", circle_mark(BLUE, "question"), 32)
add("information", circle_mark(BLUE, "info"), 32)
add("iconWarning", triangle_mark(ORANGE), 32)
add("error", circle_mark(RED, "cross"), 32)
add("iconError", circle_mark(RED, "exclaim"), 32)
add("infoLog", circle_mark(BLUE, "info"))
add("errorLog", circle_mark(RED, "cross"))
add("warningLog", triangle_mark(ORANGE))
add("operator", person(DARK))
add("operatorOk", person(DARK) + badge("check"))
add("operatorWarning", person(DARK) + badge("exclaim"))
add("operatorError", person(DARK) + badge("cross"))
add("operatorMaintenance", person(DARK) + badge("wrench"))
add("projectorOk", projector(DARK) + badge("check"))
add("projectorWarning", projector(DARK) + badge("exclaim"))
add("projectorError", projector(DARK) + badge("cross"))
add("projectorMaintenance", projector(DARK) + badge("wrench"))
add("projectorLampOff", projector(GREY))
add("projectorDowserClosed", projector(DARK) + '<rect x="10" y="8.5" width="8" height="9" fill="%s"/>' % BLACK)

# Navigation of the top bar: normal and active.
NAVIGATION = {
    "player": lambda c: media("play", c),
    "contentbrowser": lambda c: '<rect x="3" y="3" width="8" height="8" rx="1.5" fill="%s"/><rect x="13" y="3" '
                                'width="8" height="8" rx="1.5" fill="%s"/><rect x="3" y="13" width="8" height="8" '
                                'rx="1.5" fill="%s"/><rect x="13" y="13" width="8" height="8" rx="1.5" fill="%s"/>'
                                % (c, c, c, c),
    "control": lambda c: projector(c),
    "ingest": lambda c: line("12,3 12,14", c, 2.8) + line("7,9.5 12,14.5 17,9.5", c, 2.8)
    + '<path d="M3 14 V20 H21 V14" fill="none" stroke="%s" stroke-width="2.6"/>' % c,
    "monitoring": lambda c: line("2,13 7,13 9.5,6 13.5,19 16,11 17.5,13 22,13", c, 2.4),
    "options": lambda c: '<circle cx="12" cy="12" r="6.5" fill="none" stroke="%s" stroke-width="3"/>' % c
    + "".join('<rect x="10.5" y="1.5" width="3" height="5" rx="1" fill="%s" transform="rotate(%d 12 12)"/>' % (c, a)
              for a in range(0, 360, 45)),
    "scheduler": lambda c: calendar(c),
    "showEditor": lambda c: playlist(c) + '<path d="M14 21 L15 17 L21.5 10.5 L24 13 L17.5 19.5 Z" fill="%s" '
                                          'stroke="%s" stroke-width="1"/>' % (ORANGE, WHITE),
}
for name, glyph in NAVIGATION.items():
    add(name, glyph(DARK), 32)
    add(name + "_active", glyph(BLUE), 32)

# Player buttons and statuses.
for name, shape in (("play", "play"), ("pause", "pause"), ("stop", "stop")):
    add(name, media(shape, DARK), 32)
    add(name + "Pressed", media(shape, BLUE), 32)
    add(name + "Disabled", media(shape, GREY), 32)
add("doClear", media("clear", DARK), 32)
add("btnClearPressed", media("clear", BLUE), 32)
add("btnClearDisabled", media("clear", GREY), 32)
add("doClearDisabled", media("clear", GREY), 32)
add("select", media("select", DARK), 32)
add("btnSelectPressed", media("select", BLUE), 32)
add("btnSelectDisabled", media("select", GREY), 32)
add("btnRepeat", media("repeat", DARK), 32)
add("btnRepeatActive", media("repeat", BLUE), 32)
add("btnRepeatDisabled", media("repeat", GREY), 32)
add("btnRepeatActiveDisabled", faded(media("repeat", BLUE)), 32)
add("btnSchedulerManual", calendar(DARK) + badge("macro", DARK), 32)
add("btnSchedulerScheduled", calendar(BLUE) + badge("check"), 32)
add("btnSchedulerDisabled", calendar(GREY), 32)
# The mode button of a user who may not change the mode: its mode still
# shows, faded.
add("btnSchedulerManualDisabled", faded(calendar(DARK) + badge("macro", DARK)), 32)
add("btnSchedulerScheduledDisabled", faded(calendar(BLUE) + badge("check")), 32)
add("playerStopError", media("stop", RED), 32)
for name, shape in (("Clear", "clear"), ("Pause", "pause"), ("Play", "play"), ("Stop", "stop")):
    add("playerStatus%sSmall" % name, media(shape, DARK), 16)
# The faces of the round transport buttons, drawn at the size of their
# buttons (80 and 60 pixels): the style sheet draws each once, unscaled.
for prefix, size in (("playerButton", 80), ("smallPlayerButton", 60)):
    for state, fill, stroke in (("Normal", LIGHT, GREY), ("Pressed", "#cfe3f7", BLUE), ("Disabled", "#f5f6f7", LIGHT)):
        add(prefix + state, '<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="2"/>'
            % (size / 2, size / 2, size / 2 - 1, fill, stroke), size, size, "0 0 %d %d" % (size, size))

# Editing, selection and navigation glyphs.
add("cancel", media("clear", RED))
add("cancelDisabled", faded(media("clear", RED), 0.35))
add("clear", circle_mark(GREY, "cross"))
add("delete", trash(DARK))
add("deleteDisabled", trash(GREY))
for name, angle in (("right_arrow", 0), ("down_arrow", 90), ("left_arrow", 180), ("up_arrow", 270)):
    add(name, chevron(DARK, angle), 16)
    add(name + "Disabled", chevron(GREY, angle), 16)
add("right", arrow(DARK, 0))
add("left", arrow(DARK, 180))
add("moveUp", arrow(DARK, 270))
add("moveDown", arrow(DARK, 90))
add("dropDown", triangle(DARK, 0), 16)
add("dropUp", triangle(DARK, 180), 16)
add("contextMenuDropDown", "".join('<circle cx="%d" cy="12" r="2.2" fill="%s"/>' % (x, DARK) for x in (5, 12, 19)))
add("hand", hand(DARK))
add("drag", hand(BLUE))
add("copyCursorHand", hand(DARK) + badge("plus"))
add("copyDragHand", hand(BLUE) + badge("plus"))
add("lock", lock(DARK))
add("lockDisabled", lock(GREY))
add("unlock", lock(DARK, closed=False))
add("lockLarge", lock(DARK), 64)
add("multipleSelect", stack(checkbox(DARK, False)))
add("multipleSelectBlack", stack(checkbox(BLACK, False)))
add("selectAll", stack(checkbox(DARK, True)))
add("selectAllBlack", stack(checkbox(BLACK, True)))
add("undo", curved_arrow(DARK, False))
add("redo", curved_arrow(DARK, True))
add("undodisabled", curved_arrow(GREY, False))
add("redodisabled", curved_arrow(GREY, True))
add("zoomin", magnifier(DARK, "+"))
add("zoomindisabled", magnifier(GREY, "+"))
add("zoomout", magnifier(DARK, "-"))
add("zoomoutdisabled", magnifier(GREY, "-"))
for name, glyph in (("copyShow", lambda c: stack(playlist(c))),
                    ("moveShow", lambda c: playlist(c) + badge("arrow", c)),
                    ("copyDay", lambda c: stack(calendar(c))),
                    ("moveDay", lambda c: calendar(c) + badge("arrow", c)),
                    ("viewDay", lambda c: calendar(c) + badge("info", c)),
                    ("showProperty", lambda c: playlist(c) + badge("info", c))):
    add(name, glyph(DARK))
    add(name + "Disabled", glyph(GREY))

# Projector control: lens, test patterns, lamp, dowser, connection and status.
add("alignment", '<rect x="3" y="3" width="18" height="18" fill="none" stroke="%s" stroke-width="2"/>' % DARK
    + line("12,3 12,21", DARK, 1.5) + line("3,12 21,12", DARK, 1.5))
add("focus", '<circle cx="12" cy="12" r="4" fill="%s"/>' % DARK
    + line("3,8 3,3 8,3", DARK, 2) + line("16,3 21,3 21,8", DARK, 2) + line("21,16 21,21 16,21", DARK, 2)
    + line("8,21 3,21 3,16", DARK, 2))
add("framing", '<rect x="2" y="5" width="20" height="14" rx="1.5" fill="none" stroke="%s" stroke-width="2"/>' % DARK
    + '<rect x="6" y="8.5" width="12" height="7" fill="%s"/>' % DARK)
add("alternate", arrow(DARK, 0).replace("rotate(0 12 12)", "translate(0 -4)")
    + arrow(DARK, 180).replace("rotate(180 12 12)", "rotate(180 12 12) translate(0 -4)"))
add("colorBars", color_bars())
for name, fill in (("fullScreenBlack", BLACK), ("fullScreenBlue", "#1f5fd6"), ("fullScreenGreen", "#1fa64a"),
                   ("fullScreenWhite", WHITE), ("fullscreenRed", "#d62d2d")):
    add(name, '<rect x="2" y="4" width="20" height="16" rx="1.5" fill="%s" stroke="%s" stroke-width="1.2"/>'
        % (fill, DARK))
# The quick test pattern buttons of a locked page, or of a user without the
# right: their pictures faded.
for name in ("alternate", "focus", "framing", "alignment", "colorBars", "fullScreenBlack", "fullScreenBlue",
             "fullScreenGreen", "fullScreenWhite", "fullscreenRed"):
    add(name + "Disabled", faded(IMAGES[name].split(">", 1)[1].rsplit("</svg>", 1)[0], 0.35))
for name, c in (("connectionOk", GREEN), ("connectionError", RED), ("connectionTransition", ORANGE)):
    add(name, '<circle cx="12" cy="12" r="9" fill="%s"/>' % c
        + line("8,12 16,12", WHITE, 2) + line("9,8.5 9,15.5", WHITE, 2) + line("15,8.5 15,15.5", WHITE, 2), 16)
add("dualStatusMaster", tile(BLUE, text(12, 16.5, "M", WHITE, 12)), 16)
add("dualStatusSlave", tile(GREY, text(12, 16.5, "S", WHITE, 12)), 16)
add("slaveActive", tile(GREEN, text(12, 16.5, "S", WHITE, 12)), 16)
add("slaveInActive", tile(GREY, text(12, 16.5, "S", WHITE, 12)), 16)
add("slaveActiveDisabled", faded(tile(GREEN, text(12, 16.5, "S", WHITE, 12))), 16)
add("slaveInActiveDisabled", faded(tile(GREY, text(12, 16.5, "S", WHITE, 12))), 16)
# The bottom bar's style sheet draws these over the whole inside of their
# 45-pixel buttons (43 pixels): drawn at that size, the picture takes the
# middle 30 pixels, as the bar's other icons, and keeps clear of the edges.
BAR_VIEW = "-5 -5 34 34"
add("hddStatusOk", disk(DARK) + badge("check"), 43, None, BAR_VIEW)
add("hddStatusError", disk(DARK) + badge("cross"), 43, None, BAR_VIEW)
add("audio_green", speaker(GREEN), 43, None, BAR_VIEW)
add("audio_grey", speaker(GREY), 43, None, BAR_VIEW)
add("audio_red", speaker(RED), 43, None, BAR_VIEW)
for name, body in (("hddStatusOk", disk(DARK) + badge("check")), ("hddStatusError", disk(DARK) + badge("cross")),
                   ("audio_green", speaker(GREEN)), ("audio_grey", speaker(GREY)), ("audio_red", speaker(RED))):
    add(name + "Disabled", faded(body), 43, None, BAR_VIEW)
PANEL_VIEW = "0 0 24 24"
OUTLINE = "#455a64"
PANEL = (("lampOnControlPanel", bulb(ORANGE)),
         ("lampOffControlPanel", '<path d="M12 5 A6 6 0 0 1 15.5 15.8 V18 H8.5 V15.8 A6 6 0 0 1 12 5 Z" fill="%s" '
                                 'stroke="%s" stroke-width="1.5"/><rect x="9" y="19" width="6" height="2.5" rx="1" '
                                 'fill="%s"/>' % (LIGHT, OUTLINE, OUTLINE)),
         ("dowserOpenControlPanel", projector(DARK)),
         ("dowserCloseControlPanel", projector(DARK) + '<rect x="10" y="8.5" width="8" height="9" '
                                                       'fill="%s"/>' % BLACK),
         ("testPatternOnControlPanel", color_bars()),
         ("testPatternOffControlPanel", '<rect x="1.5" y="3" width="21" height="18" fill="%s" stroke="%s" '
                                        'stroke-width="1.5"/>' % (LIGHT, OUTLINE)))
for name, body in PANEL + (("sleepControlPanel", '<path d="M15 3 A9 9 0 1 0 21 15 A7 7 0 0 1 15 3 Z" fill="%s"/>'
                                                 % BLUE),):
    add(name, tile(LIGHT, scaled(body)), 64, None, PANEL_VIEW)
# Locked, the same pictures faded on a grey tile.
for name, body in PANEL:
    add(name + "Disabled", tile("#c4c8ca", faded(scaled(body))), 64, None, PANEL_VIEW)

# Splash screen.
add("Splash", '<rect width="400" height="300" fill="%s"/>' % DARK
    + '<g transform="translate(150 60) scale(4.2)">%s</g>' % film(BLUE)
    + text(200, 215, "Pendrel", WHITE, 40) + text(200, 245, "Media server console", GREY, 16),
    400, 300, "0 0 400 300")

# --- automation cues -------------------------------------------------------------

AUTOMATION = {}


def cue(tag, inner, light=False):
    AUTOMATION[tag] = svg(tile(LIGHT if light else DARK, inner), 32)


def glyph_colour(tag):
    return BLACK if tag.endswith("Black") else WHITE


def labelled(tag, label, size=8):
    cue(tag, text(12, 12 + size * 0.36, label, WHITE, size))


for colour_name in ("Black", "White"):
    c = BLACK if colour_name == "Black" else WHITE
    light = colour_name == "Black"
    for direction, angle in (("Right", 0), ("Down", 90), ("Left", 180), ("Up", 270)):
        cue("arrow%s%s" % (direction, colour_name), arrow(c, angle), light)
    cue("circle" + colour_name, '<circle cx="12" cy="12" r="6.5" fill="%s"/>' % c, light)
    cue("square" + colour_name, '<rect x="6" y="6" width="12" height="12" rx="1" fill="%s"/>' % c, light)
    cue("cross" + colour_name, line("7,7 17,17", c, 3) + line("17,7 7,17", c, 3), light)
    cue("minus" + colour_name, line("6,12 18,12", c, 3), light)
    if colour_name == "White":
        cue("plusWhite", line("6,12 18,12", c, 3) + line("12,6 12,18", c, 3))
cue("arrDownBlack", arrow(BLACK, 90), True)
for tag, shape in (("btnPlay", "play"), ("btnPause", "pause"), ("btnStop", "stop"), ("btnRewind", "rewind"),
                   ("btnFastForward", "forward"), ("btnNext", "next"), ("btnPrevious", "previous"),
                   ("btnSelect", "select"), ("btnPosition", "position"), ("btnPlayBack", "repeat")):
    cue(tag, scaled(media(shape, WHITE)))
for tag, level in (("000", 0), ("025", 0.25), ("050", 0.5), ("075", 0.75), ("100", 1.0)):
    body = scaled(bulb(WHITE if level else GREY, level))
    cue("light" + tag, body)
    cue("podiumLights" + tag, body + '<rect x="5" y="19.5" width="14" height="2" rx="1" fill="%s"/>' % ORANGE)
cue("projector", scaled(projector(WHITE)))
cue("projectorLampOn", scaled(bulb(ORANGE)))
cue("projectorLampOff", scaled(bulb(GREY, 0)))
cue("projectorDowserOpen", scaled(projector(WHITE)))
cue("projectorDowserClose", scaled(projector(WHITE) + '<rect x="10" y="8.5" width="8" height="9" fill="%s"/>'
                                      % BLACK))
cue("lockOpen", scaled(lock(WHITE, closed=False)))
cue("lockClose", scaled(lock(WHITE)))
cue("key", scaled(key(WHITE)))
cue("sound", scaled(speaker(WHITE)))
cue("sound2", scaled(speaker(GREEN)))
cue("soundOff", scaled(speaker(WHITE) + line("3,3 21,21", RED, 2.5)))
cue("sound2Off", scaled(speaker(GREEN) + line("3,3 21,21", RED, 2.5)))
cue("player", scaled(media("play", WHITE)))
cue("server", scaled(disk(WHITE)))
cue("raidDevice", scaled(disk(WHITE) + badge("check")))
cue("raidCtrlr", scaled(disk(WHITE) + badge("wrench")))
cue("mediablock", scaled('<rect x="3" y="6" width="18" height="12" rx="2" fill="%s"/>' % WHITE
                            + '<rect x="6" y="9" width="8" height="2" fill="%s"/>' % DARK))
cue("folder", scaled('<path d="M2 6 H9 L11 8 H22 V19 H2 Z" fill="%s"/>' % WHITE))
cue("file", scaled('<path d="M5 2 H14 L19 7 V22 H5 Z" fill="%s"/>' % WHITE))
cue("library", scaled("".join('<rect x="%d" y="4" width="3.5" height="16" rx="0.5" fill="%s"/>' % (x, WHITE)
                              for x in (3, 8, 13))
                      + '<rect x="17" y="5" width="3.5" height="15" fill="%s" transform="rotate(-12 19 12)"/>' % WHITE))
cue("suitcase", scaled('<rect x="3" y="8" width="18" height="12" rx="2" fill="%s"/>' % WHITE
                          + '<path d="M9 8 V5 H15 V8" fill="none" stroke="%s" stroke-width="2"/>' % WHITE))
cue("scissors", scaled('<circle cx="6" cy="17" r="3" fill="none" stroke="%s" stroke-width="2"/>' % WHITE
                          + '<circle cx="18" cy="17" r="3" fill="none" stroke="%s" stroke-width="2"/>' % WHITE
                          + line("8,15 18,3", WHITE, 2) + line("16,15 6,3", WHITE, 2)))
cue("lightning", '<path d="M13 3 L6 13 H11 L10 21 L18 10 H13 Z" fill="%s"/>' % "#f4d03f")
cue("emergencyStop", '<circle cx="12" cy="12" r="8.5" fill="%s"/>' % RED + text(12, 15, "STOP", WHITE, 5.5))
cue("network", scaled('<rect x="9" y="2" width="6" height="5" fill="%s"/>' % WHITE
                         + "".join('<rect x="%d" y="16" width="6" height="5" fill="%s"/>' % (x, WHITE) for x in (2, 16))
                         + line("12,7 12,12 5,12 5,16", WHITE, 2) + line("12,12 19,12 19,16", WHITE, 2)))
cue("Connection-Yes", scaled(circle_mark(GREEN, "check")))
cue("Connection-No", scaled(circle_mark(RED, "cross")))
cue("tickUp", line("7,15 12,9 17,15", WHITE, 3))
cue("tickLeft", line("15,7 9,12 15,17", WHITE, 3))
cue("syncTimer", scaled(clock(WHITE).replace('stroke="%s"' % WHITE, 'stroke="%s"' % DARK)))
cue("pulse", line("2,13 7,13 9.5,6 13.5,19 16,11 17.5,13 22,13", WHITE, 2))
cue("curtains", scaled('<rect x="2" y="3" width="20" height="2" fill="%s"/>' % WHITE
                          + '<path d="M3 5 H11 Q8 13 11 21 H3 Z M21 5 H13 Q16 13 13 21 H21 Z" fill="%s"/>' % RED))
cue("curtainsOpen", scaled('<rect x="2" y="3" width="20" height="2" fill="%s"/>' % WHITE
                              + '<path d="M3 5 H7 Q5 13 7 21 H3 Z M21 5 H17 Q19 13 17 21 H21 Z" fill="%s"/>' % RED))
cue("curtainsClose", scaled('<rect x="2" y="3" width="20" height="2" fill="%s"/>' % WHITE
                               + '<path d="M3 5 H12 V21 H3 Z M21 5 H12 V21 H21 Z" fill="%s"/>' % RED
                               + line("12,5 12,21", DARK, 0.8)))
cue("doorOpen", scaled('<rect x="5" y="2" width="14" height="20" fill="none" stroke="%s" stroke-width="2"/>'
                          % WHITE + '<path d="M5 2 L13 5 V22 L5 22 Z" fill="%s"/>' % WHITE))
cue("doorClose", scaled('<rect x="5" y="2" width="14" height="20" rx="1" fill="%s"/>' % WHITE
                           + '<circle cx="16" cy="12" r="1.3" fill="%s"/>' % DARK))
cue("catcher", scaled('<path d="M3 8 Q12 22 21 8" fill="none" stroke="%s" stroke-width="2.5"/>' % WHITE
                         + '<circle cx="12" cy="7" r="3" fill="%s"/>' % ORANGE))
cue("closedCaption", '<rect x="3.5" y="6" width="17" height="12" rx="2" fill="none" stroke="%s" stroke-width="1.8"/>'
    % WHITE + text(12, 15, "CC", WHITE, 7))
cue("unknown", text(12, 16.5, "?", WHITE, 13))
cue("Automation", '<path d="M13 3 L6 13 H11 L10 21 L18 10 H13 Z" fill="%s"/>' % ORANGE)
cue("break", scaled(media("pause", WHITE)))
for tag, label, size in (("3D", "3D", 10), ("ads", "ADS", 8), ("Type-35mm", "35mm", 7), ("Type-4K", "4K", 10),
                         ("Type-3D", "3D", 10), ("forceFormat", "FMT", 8), ("forceFormat2-39", "2.39", 8),
                         ("forceFormat1-66", "1.66", 8), ("forceFormat1-77", "1.77", 8),
                         ("forceFormat1-85", "1.85", 8), ("forceFormat1-90", "1.90", 8),
                         ("forceFormat1-33", "1.33", 8), ("forceFormatMxf", "MXF", 8), ("forceFormatRgb", "RGB", 8),
                         ("forceFormatHd", "HD", 10), ("forceFormatP3", "P3", 10), ("forceFormatP7", "P7", 10)):
    labelled(tag, label, size)


def png_plus_black(size=32):
    """A light tile with a black plus, as PNG (its tag names a .png file)."""
    rows = []
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            inside = 1 <= x < size - 1 and 1 <= y < size - 1
            bar = (abs(x - size / 2 + 0.5) < 2 and 8 <= y < size - 8) or (abs(y - size / 2 + 0.5) < 2 and 8 <= x < size - 8)
            if bar:
                row += bytes((0, 0, 0, 255))
            elif inside:
                row += bytes((0xec, 0xef, 0xf1, 255))
            else:
                row += bytes((0, 0, 0, 0))
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def write(folder, name, content, binary=False):
    path = os.path.join(ROOT, folder, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb" if binary else "w") as handle:
        handle.write(content)


def main():
    for name, content in sorted(IMAGES.items()):
        write("images", name + ".svg", content)
    for tag, content in sorted(AUTOMATION.items()):
        write("automation", tag + ".svg", content)
    write("automation", "images/automation/plusBlack.png", png_plus_black(), binary=True)
    print("%d images, %d automation images" % (len(IMAGES), len(AUTOMATION) + 1))


if __name__ == "__main__":
    main()

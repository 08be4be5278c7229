#!/usr/bin/python3
"""Draws the compiled-in framework and program pictures under resources/.

Every picture is a small drawing made here, so the program carries no images
from elsewhere. Run from anywhere with Debian's python3 and python3-pil:

    /usr/bin/python3 resources/tools/make_framework_images.py

The output is deterministic; commit the files it writes. Qt cannot write GIF,
which is why the tab-strip pictures come from this script and not from Qt.
"""
import colorsys
import math
import os
import re

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)

COLOURS = {
    "blue": (40, 90, 200),
    "green": (30, 150, 60),
    "grey": (120, 120, 120),
    "orange": (240, 140, 20),
    "purple": (130, 50, 170),
    "red": (210, 30, 30),
}
BROWN = (120, 70, 30)

BLUE_ARROWS = ["down-arrow", "left-arrow", "right-arrow", "up-arrow"]
SINGLES = {
    "brownbullet-9x9": BROWN,
    "brownbulletspace-18x9": BROWN,
    "camera-14x11": (60, 60, 60),
    "downbluearrow-14x18": COLOURS["blue"],
    "green-tick-12x12": COLOURS["green"],
    "information-10x9": COLOURS["blue"],
    "leftbluearrow-18x14": COLOURS["blue"],
    "rainbow-14x14": COLOURS["red"],
    "red-cross-12x12": COLOURS["red"],
    "rightbluearrow-18x14": COLOURS["blue"],
    "smiley-12x12": (230, 190, 0),
    "stopsign-16x16": COLOURS["red"],
    "taggedrecord-14x14": COLOURS["orange"],
    "thumbsdown-14x15": COLOURS["red"],
    "thumbsup-14x15": COLOURS["green"],
    "unhappy-12x12": (230, 190, 0),
    "upbluearrow-14x18": COLOURS["blue"],
}
TOOLBUTTONS = [
    "cursor-arrow", "cursor-openhand", "exportjpg", "exportpdf", "file-open", "fit-page",
    "fit-width", "floppydisk", "go-first", "go-last", "go-next", "go-previous",
    "layout-landscape", "layout-portrait", "margins", "page-setup", "print", "printpdf",
    "printpreview", "search", "view-page-multi", "view-page-one", "view-page-sided",
    "zoom-in", "zoom-out",
]
# The eight colours of each page colour scheme, as the style sheet writes
# them (foundation/cmncolorscheme.cpp); the tab pictures take colours 2 and 3.
SCHEME_COLOURS = {
    "SEPIA": ["white", "#4C2626", "#BA7474", "#E4C6C6", "#FBF7F7", "#F3E5E5", "#E8CECE", "#DEB8B8"],
    "DESERT": ["white", "#4A402E", "#B09E7C", "#D5CCBB", "#F4F1EC", "#E6DFD2", "#D5CCBB", "#C6BAA2"],
    "SLATE": ["white", "#243740", "#4F798D", "#AAC4D0", "#EBF3F5", "#D0E3E8", "#AAC4D0", "#91B3C3"],
    "HIGHCONTRAST": ["white", "black", "#888888", "white", "white", "#eeeeee", "yellow", "red"],
    "GREY": ["white", "black", "#888888", "#DDDDDD", "#F0F0F0", "#E8E8E8", "#DDDDDD", "#D0D0D0"],
}
NAMED = {"white": (255, 255, 255), "black": (0, 0, 0), "yellow": (255, 255, 0), "red": (255, 0, 0)}
TAB_PARTS = ["tab_bkgd", "tab_left", "tab_left_current", "tab_right", "tab_right_current"]


def size_of(name, default=(16, 16)):
    m = re.search(r"-(\d+)x(\d+)$", name)
    return (int(m.group(1)), int(m.group(2))) if m else default


def arrow(draw, w, h, direction, colour):
    pts = {
        "down": [(0, 0), (w - 1, 0), ((w - 1) / 2, h - 1)],
        "up": [(0, h - 1), (w - 1, h - 1), ((w - 1) / 2, 0)],
        "left": [(w - 1, 0), (w - 1, h - 1), (0, (h - 1) / 2)],
        "right": [(0, 0), (0, h - 1), (w - 1, (h - 1) / 2)],
    }[direction]
    draw.polygon(pts, fill=colour)


def star(draw, w, h, colour):
    cx, cy, r1, r2 = (w - 1) / 2, (h - 1) / 2, min(w, h) / 2, min(w, h) / 5
    pts = []
    for i in range(10):
        r = r1 if i % 2 == 0 else r2
        a = -math.pi / 2 + i * math.pi / 5
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    draw.polygon(pts, fill=colour)


def draw_shape(name, colour):
    w, h = size_of(name)
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    base = re.sub(r"-\d+x\d+$", "", name)
    for direction in ("down", "up", "left", "right"):
        if base.startswith(direction) or base.endswith(direction + "arrow") \
                or base == direction + "-arrow" or base == direction + "bluearrow":
            arrow(d, w, h, direction, colour)
            return img
    if "bullet" in base:
        d.ellipse([0, 0, h - 1, h - 1], fill=colour)  # the space variant keeps its right half clear
    elif base.endswith("star") or base == "rainbow":
        star(d, w, h, colour)
    elif base.endswith("plus"):
        d.rectangle([w // 2 - 1, 0, w // 2, h - 1], fill=colour)
        d.rectangle([0, h // 2 - 1, w - 1, h // 2], fill=colour)
    elif base.endswith("minus"):
        d.rectangle([0, h // 2 - 1, w - 1, h // 2], fill=colour)
    elif base.endswith("target"):
        d.ellipse([0, 0, w - 1, h - 1], outline=colour)
        d.ellipse([w // 4, h // 4, w - 1 - w // 4, h - 1 - h // 4], fill=colour)
    elif base.endswith("cross"):
        d.line([0, 0, w - 1, h - 1], fill=colour, width=2)
        d.line([0, h - 1, w - 1, 0], fill=colour, width=2)
    elif base.endswith("tick"):
        d.line([(1, h // 2), (w // 3, h - 2), (w - 1, 1)], fill=colour, width=2)
    elif base in ("smiley", "unhappy", "paw") or base.endswith("paw") or base.endswith("marker"):
        d.ellipse([0, 0, w - 1, h - 1], fill=colour)
    else:
        d.rectangle([0, 0, w - 1, h - 1], fill=colour, outline=(0, 0, 0))
    return img


def save_png(img, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, "PNG", optimize=True)


# Tool-button drawings: each is drawn on a 96 by 96 grid at four times the
# size asked for and scaled down, which smooths the edges the same way on
# every run.
TB_GRID = 96
TB_SCALE = 4
INK = (50, 50, 50, 255)
PAPER = (255, 255, 255, 255)
SHADE = (205, 210, 220, 255)
TEXT_LINE = (150, 160, 175, 255)
GO = (40, 140, 60, 255)
ACCENT = (40, 90, 200, 255)
PDF_RED = (200, 30, 30, 255)
GLASS = (210, 230, 250, 255)


class ToolCanvas:
    """Drawing calls in grid units on the oversized image."""

    def __init__(self, px):
        self.size = px * TB_SCALE
        self.k = self.size / TB_GRID
        self.img = Image.new("RGBA", (self.size, self.size), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.img)

    def pts(self, points):
        return [(x * self.k, y * self.k) for x, y in points]

    def box(self, x0, y0, x1, y1):
        return [x0 * self.k, y0 * self.k, x1 * self.k - 1, y1 * self.k - 1]

    def w(self, width):
        return max(1, int(round(width * self.k)))

    def rect(self, x0, y0, x1, y1, fill=None, outline=INK, width=4):
        self.d.rectangle(self.box(x0, y0, x1, y1), fill=fill, outline=outline,
                         width=self.w(width) if outline else 0)

    def rounded(self, x0, y0, x1, y1, radius, fill=None, outline=INK, width=4):
        self.d.rounded_rectangle(self.box(x0, y0, x1, y1), radius=radius * self.k, fill=fill,
                                 outline=outline, width=self.w(width) if outline else 0)

    def line(self, points, fill=INK, width=4):
        self.d.line(self.pts(points), fill=fill, width=self.w(width), joint="curve")

    def polygon(self, points, fill=INK, outline=None):
        self.d.polygon(self.pts(points), fill=fill, outline=outline)

    def ellipse(self, x0, y0, x1, y1, fill=None, outline=INK, width=4):
        self.d.ellipse(self.box(x0, y0, x1, y1), fill=fill, outline=outline,
                       width=self.w(width) if outline else 0)

    def done(self, px):
        return self.img.resize((px, px), Image.LANCZOS)


def tb_page(c, x0, y0, x1, y1, lines=True, fold=True):
    """A sheet of paper with a folded corner and lines of text."""
    f = min(x1 - x0, y1 - y0) * 0.25 if fold else 0
    outline = [(x0, y0), (x1 - f, y0), (x1, y0 + f), (x1, y1), (x0, y1)]
    c.polygon(outline, fill=PAPER)
    c.line(outline + [(x0, y0)], width=4)
    if fold:
        c.polygon([(x1 - f, y0), (x1 - f, y0 + f), (x1, y0 + f)], fill=SHADE)
        c.line([(x1 - f, y0), (x1 - f, y0 + f), (x1, y0 + f)], width=3)
    if lines:
        top = y0 + max(f, (y1 - y0) * 0.12) + 6
        step = max(8, (y1 - y0) / 7)
        y = top
        while y < y1 - 8:
            c.line([(x0 + 8, y), (x1 - 8, y)], fill=TEXT_LINE, width=4)
            y += step


def tb_triangle(c, x0, y0, x1, y1, pointing, fill=GO):
    mid_y = (y0 + y1) / 2
    if pointing == "right":
        c.polygon([(x0, y0), (x1, mid_y), (x0, y1)], fill=fill, outline=INK)
    else:
        c.polygon([(x1, y0), (x0, mid_y), (x1, y1)], fill=fill, outline=INK)


def tb_arrow(c, x0, y0, x1, y1, fill=GO, width=8, head=14):
    """A straight arrow from the first point to the second."""
    angle = math.atan2(y1 - y0, x1 - x0)
    back = (x1 - head * math.cos(angle), y1 - head * math.sin(angle))
    c.line([(x0, y0), back], fill=fill, width=width)
    left = (back[0] + head * 0.7 * math.sin(angle), back[1] - head * 0.7 * math.cos(angle))
    right = (back[0] - head * 0.7 * math.sin(angle), back[1] + head * 0.7 * math.cos(angle))
    c.polygon([(x1, y1), left, right], fill=fill)


def tb_magnifier(c, cx, cy, r, mark=None):
    """A magnifying glass, its lens centred at cx, cy; mark "+" or "-"."""
    handle = r * 0.72
    c.line([(cx + handle, cy + handle), (cx + handle * 2.05, cy + handle * 2.05)], fill=(90, 60, 30, 255),
           width=r * 0.42)
    c.ellipse(cx - r, cy - r, cx + r, cy + r, fill=GLASS, outline=INK, width=max(5, r * 0.2))
    if mark:
        c.line([(cx - r * 0.5, cy), (cx + r * 0.5, cy)], fill=INK, width=r * 0.22)
        if mark == "+":
            c.line([(cx, cy - r * 0.5), (cx, cy + r * 0.5)], fill=INK, width=r * 0.22)


def tb_printer(c):
    """A desk printer with a sheet coming out of it."""
    tb_page(c, 26, 6, 70, 40, lines=False, fold=False)
    c.rounded(8, 34, 88, 70, 8, fill=(150, 155, 165, 255), width=4)
    c.rect(18, 60, 78, 88, fill=PAPER, width=4)
    for y in (68, 76):
        c.line([(26, y), (70, y)], fill=TEXT_LINE, width=4)
    c.ellipse(72, 42, 80, 50, fill=GO, outline=None)


def tb_pdf_band(c, x0, y0, x1, y1):
    """The red label that marks a PDF file."""
    c.rect(x0, y0, x1, y1, fill=PDF_RED, outline=None)
    # Three white strokes read as letters at button size.
    step = (x1 - x0) / 4
    for i in range(3):
        x = x0 + step * (i + 0.6)
        c.line([(x, y0 + 5), (x, y1 - 5)], fill=PAPER, width=5)
        c.line([(x, y0 + 5), (x + step * 0.5, y0 + 5)], fill=PAPER, width=5)


def tb_hand(c):
    """An open hand, palm towards the viewer."""
    skin = (250, 225, 195, 255)
    for x0, top in ((26, 16), (38, 10), (50, 12), (62, 20)):
        c.rounded(x0, top, x0 + 11, 58, 5.5, fill=skin, width=3)
    c.polygon([(18, 50), (10, 40), (16, 34), (30, 48)], fill=skin, outline=INK)
    c.rounded(20, 42, 74, 84, 14, fill=skin, width=3)
    for x0, top in ((26, 16), (38, 10), (50, 12), (62, 20)):
        c.rect(x0 + 1.5, 44, x0 + 9.5, 52, fill=skin, outline=None)


def draw_toolbutton(name, c):
    if name == "cursor-arrow":
        arrow_pts = [(24, 8), (24, 76), (40, 60), (52, 88), (64, 82), (52, 56), (74, 56)]
        c.polygon(arrow_pts, fill=INK)
        c.line(arrow_pts + [(24, 8)], fill=PAPER, width=3)
    elif name == "cursor-openhand":
        tb_hand(c)
    elif name == "exportjpg":
        c.rect(6, 14, 70, 66, fill=(150, 200, 240, 255), width=4)
        c.ellipse(46, 22, 60, 36, fill=(250, 200, 40, 255), outline=None)
        c.polygon([(8, 64), (28, 36), (44, 64)], fill=(60, 140, 70, 255))
        c.polygon([(30, 64), (48, 44), (68, 64)], fill=(90, 170, 90, 255))
        c.rect(6, 14, 70, 66, outline=INK, width=4)
        tb_arrow(c, 58, 58, 90, 90)
    elif name == "exportpdf":
        tb_page(c, 10, 6, 62, 80)
        tb_pdf_band(c, 10, 52, 62, 72)
        tb_arrow(c, 60, 60, 90, 90)
    elif name == "file-open":
        folder = (240, 200, 80, 255)
        c.polygon([(6, 20), (32, 20), (38, 28), (80, 28), (80, 82), (6, 82)], fill=(215, 170, 50, 255),
                  outline=INK)
        c.polygon([(18, 42), (92, 42), (80, 82), (6, 82)], fill=folder, outline=INK)
    elif name == "fit-page":
        tb_page(c, 26, 18, 70, 78, fold=False)
        for (x0, y0, x1, y1) in ((48, 14, 48, 2), (48, 82, 48, 94), (22, 48, 4, 48), (74, 48, 92, 48)):
            tb_arrow(c, x0, y0, x1, y1, fill=ACCENT, width=5, head=10)
    elif name == "fit-width":
        tb_page(c, 10, 8, 86, 88, fold=False)
        tb_arrow(c, 48, 48, 90, 48, fill=ACCENT, width=8, head=16)
        tb_arrow(c, 48, 48, 6, 48, fill=ACCENT, width=8, head=16)
    elif name == "floppydisk":
        c.polygon([(8, 8), (78, 8), (88, 18), (88, 88), (8, 88)], fill=ACCENT, outline=INK)
        c.rect(24, 8, 70, 36, fill=(200, 205, 215, 255), width=3)
        c.rect(56, 13, 66, 32, fill=ACCENT, outline=None)
        c.rect(18, 52, 78, 88, fill=PAPER, width=3)
        for y in (62, 72):
            c.line([(26, y), (70, y)], fill=TEXT_LINE, width=4)
    elif name == "go-first":
        c.rect(14, 18, 24, 78, fill=GO)
        tb_triangle(c, 26, 18, 80, 78, "left")
    elif name == "go-last":
        tb_triangle(c, 16, 18, 70, 78, "right")
        c.rect(72, 18, 82, 78, fill=GO)
    elif name == "go-next":
        tb_triangle(c, 24, 14, 78, 82, "right")
    elif name == "go-previous":
        tb_triangle(c, 18, 14, 72, 82, "left")
    elif name == "layout-landscape":
        tb_page(c, 4, 20, 92, 78)
    elif name == "layout-portrait":
        tb_page(c, 18, 4, 78, 92)
    elif name == "margins":
        tb_page(c, 12, 4, 84, 92, lines=False, fold=False)
        for x in range(24, 72, 10):
            c.line([(x, 16), (x + 5, 16)], fill=ACCENT, width=3)
            c.line([(x, 80), (x + 5, 80)], fill=ACCENT, width=3)
        for y in range(16, 80, 10):
            c.line([(24, y), (24, y + 5)], fill=ACCENT, width=3)
            c.line([(72, y), (72, y + 5)], fill=ACCENT, width=3)
        for y in (30, 42, 54, 66):
            c.line([(32, y), (64, y)], fill=TEXT_LINE, width=4)
    elif name == "page-setup":
        tb_page(c, 14, 4, 70, 74)
        c.rect(8, 70, 90, 90, fill=(245, 215, 120, 255), width=3)
        for x in range(14, 88, 8):
            c.line([(x, 70), (x, 76 if (x - 14) % 16 else 82)], fill=INK, width=2)
    elif name == "print":
        tb_printer(c)
    elif name == "printpdf":
        tb_printer(c)
        tb_pdf_band(c, 46, 74, 92, 94)
    elif name == "printpreview":
        tb_page(c, 8, 4, 64, 84)
        tb_magnifier(c, 56, 56, 18)
    elif name == "search":
        tb_magnifier(c, 38, 38, 26)
    elif name == "view-page-multi":
        for x0, y0 in ((6, 6), (52, 6), (6, 52), (52, 52)):
            tb_page(c, x0, y0, x0 + 38, y0 + 38, lines=False)
            c.line([(x0 + 8, y0 + 20), (x0 + 30, y0 + 20)], fill=TEXT_LINE, width=4)
            c.line([(x0 + 8, y0 + 28), (x0 + 30, y0 + 28)], fill=TEXT_LINE, width=4)
    elif name == "view-page-one":
        tb_page(c, 20, 6, 76, 90)
    elif name == "view-page-sided":
        tb_page(c, 4, 12, 48, 84, fold=False)
        tb_page(c, 48, 12, 92, 84)
    elif name == "zoom-in":
        tb_magnifier(c, 38, 38, 26, "+")
    elif name == "zoom-out":
        tb_magnifier(c, 38, 38, 26, "-")
    else:
        raise ValueError("no drawing for tool button " + name)


def toolbutton(name, px):
    c = ToolCanvas(px)
    draw_toolbutton(name, c)
    return c.done(px)


def rgb(text):
    if text in NAMED:
        return NAMED[text]
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


WHITE = (255, 255, 255)
TAB_HEIGHT = 55
TAB_RADIUS = 5


def tab_colours(scheme):
    """(fill of a plain tab, edge lines, strip base line)."""
    colours = SCHEME_COLOURS[scheme]
    if scheme == "HIGHCONTRAST":
        return rgb(colours[1]), (0x77, 0x77, 0x77), (0, 0, 0)
    return rgb(colours[1]), rgb(colours[2]), rgb(colours[2])


def corner_pixel(dx, dy):
    """Inside a rounded corner of TAB_RADIUS: 'out', 'edge' or 'in' for the
    pixel dx, dy away from the corner (0, 0 is the corner pixel)."""
    cx = TAB_RADIUS - dx - 0.5
    cy = TAB_RADIUS - dy - 0.5
    dist = math.hypot(cx, cy)
    if dist > TAB_RADIUS:
        return "out"
    if dist > TAB_RADIUS - 1:
        return "edge"
    return "in"


def tab_piece(width, fill, edge, left):
    """A tab end: the edge line along the top and the outer side, rounded at
    the top outer corner, white outside the curve."""
    img = Image.new("RGB", (width, TAB_HEIGHT), fill)
    px = img.load()
    for y in range(TAB_HEIGHT):
        for x in range(width):
            dx = x if left else width - 1 - x
            if dx < TAB_RADIUS and y < TAB_RADIUS:
                kind = corner_pixel(dx, y)
                px[x, y] = {"out": WHITE, "edge": edge, "in": fill}[kind]
            elif dx == 0 or y == 0:
                px[x, y] = edge
    return img


def save_gif(img, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    # An exact palette of the few colours used, in a fixed order, so the
    # output is the same on every run.
    colours = sorted(set(img.getdata()))
    palette = [c for colour in colours for c in colour]
    palette += [0] * (768 - len(palette))
    index = {colour: i for i, colour in enumerate(colours)}
    out = Image.new("P", img.size)
    out.putpalette(palette)
    out.putdata([index[p] for p in img.getdata()])
    out.save(path, "GIF")


def tab_gif(part, scheme, path):
    fill, edge, base = tab_colours(scheme)
    if part == "tab_bkgd":
        img = Image.new("RGB", (26, 125), WHITE)
        ImageDraw.Draw(img).line([0, 124, 25, 124], fill=base)
    else:
        width = 6 if part.startswith("tab_left") else 400
        piece_fill = WHITE if part.endswith("_current") else fill
        img = tab_piece(width, piece_fill, edge, part.startswith("tab_left"))
    save_gif(img, path)


def grey_hatch():
    """A 48 by 48 tile of thin grey diagonal lines on a light grey ground."""
    img = Image.new("RGB", (48, 48), (235, 235, 235))
    px = img.load()
    for y in range(48):
        for x in range(48):
            if (x + y) % 8 == 0:
                px[x, y] = (170, 170, 170)
    return img


def text_bars(d, x, y, widths, colour, height=3, gap=4):
    """A line of text drawn as word bars."""
    for width in widths:
        d.rectangle([x, y, x + width - 1, y + height - 1], fill=colour)
        x += width + gap


def sample_page(scheme):
    """The colour-scheme panel's picture of a page in the scheme's eight
    colours, placed as the style sheet places them: page ground, text,
    borders and greyed text, menu and rule fill, box and row fill, alternate
    row and heading fill, highlight and summary fill, alternate summary."""
    c = [rgb(text) for text in SCHEME_COLOURS[scheme]]
    ground, text, border, menu, box, alternate, summary, summary2 = c
    img = Image.new("RGB", (200, 130), ground)
    d = ImageDraw.Draw(img)

    # Menu bar with its entries.
    d.rectangle([0, 0, 199, 14], fill=menu)
    d.line([0, 15, 199, 15], fill=border)
    text_bars(d, 6, 6, [16, 22, 14, 20, 18], text)

    # Heading, a greyed line under it, then a rule.
    text_bars(d, 8, 22, [34, 20, 28], text, height=5)
    text_bars(d, 8, 31, [18, 26, 12], border)
    d.rectangle([8, 37, 95, 38], fill=menu)

    # A box of fields.
    d.rectangle([8, 44, 95, 79], fill=box, outline=border)
    for row, widths in enumerate([[14, 30], [20, 18, 12], [12, 36], [22, 16]]):
        text_bars(d, 13, 49 + 7 * row, widths, text)

    # Paragraphs under the box.
    for row, widths in enumerate([[24, 18, 30], [16, 28, 22], [30, 20]]):
        text_bars(d, 8, 87 + 7 * row, widths, text)

    # A summary table: heading, alternating rows, two summary rows.
    left, right, top, row_height = 104, 192, 22, 11
    fills = [alternate, box, alternate, box, alternate, summary, summary2, summary]
    for i, fill in enumerate(fills):
        y = top + i * row_height
        d.rectangle([left, y, right, y + row_height], fill=fill, outline=border)
        d.line([left + 30, y, left + 30, y + row_height], fill=border)
        bar = 5 if i == 0 else 3
        text_bars(d, left + 4, y + 4, [18], text, height=bar)
        text_bars(d, left + 35, y + 4, [24, 14] if i % 2 else [30], text, height=bar)
    return img


# ---- The pixmap popup's 87 pictures ----------------------------------------
#
# Nine shapes and four arrows in six colours, then nine single pictures, each
# at exactly the size its file name gives, on a transparent ground. A family
# is drawn in shades of its one hue (the grey ones in greys), so a picture's
# colour is the one its name says. Shapes are drawn eight times larger and
# scaled down, which smooths their edges.

SCALE = 8
FAMILY_SHAPES = ["block-16x16", "bullet-9x9", "label-14x14", "marker-13x13", "plus-16x16",
                 "minus-16x6", "star-14x14", "paw-15x14", "target-14x14"]
FAMILY_ARROWS = ["uparrow-11x6", "downarrow-11x6", "leftarrow-6x11", "rightarrow-6x11"]
FAMILY_SINGLES = ["green-tick-12x12", "red-cross-12x12", "information-10x9", "rainbow-14x14",
                  "smiley-12x12", "unhappy-12x12", "stopsign-16x16", "thumbsdown-14x15",
                  "thumbsup-14x15"]


def shade(colour, lightness):
    """The colour with its hue and saturation kept and its lightness set."""
    h, _, s = colorsys.rgb_to_hls(*[c / 255 for c in colour])
    return tuple(round(c * 255) for c in colorsys.hls_to_rgb(h, lightness, s)) + (255,)


def tones(colour):
    """(outline, body, highlight) of one hue."""
    _, l, _ = colorsys.rgb_to_hls(*[c / 255 for c in colour])
    return shade(colour, l * 0.55), shade(colour, l), shade(colour, min(0.8, l + 0.22))


class Canvas:
    """A drawing in picture pixels on a canvas SCALE times larger."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.img = Image.new("RGBA", (w * SCALE, h * SCALE), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.img)

    def pts(self, points):
        return [(x * SCALE, y * SCALE) for x, y in points]

    def box(self, x0, y0, x1, y1):
        return [x0 * SCALE, y0 * SCALE, x1 * SCALE - 1, y1 * SCALE - 1]

    def polygon(self, points, fill):
        self.d.polygon(self.pts(points), fill=fill)

    def ellipse(self, x0, y0, x1, y1, fill):
        self.d.ellipse(self.box(x0, y0, x1, y1), fill=fill)

    def rect(self, x0, y0, x1, y1, fill, radius=0):
        if radius:
            self.d.rounded_rectangle(self.box(x0, y0, x1, y1), radius * SCALE, fill=fill)
        else:
            self.d.rectangle(self.box(x0, y0, x1, y1), fill=fill)

    def line(self, points, fill, width):
        self.d.line(self.pts(points), fill=fill, width=round(width * SCALE), joint="curve")
        r = width * SCALE / 2
        for x, y in self.pts(points):
            self.d.ellipse([x - r, y - r, x + r, y + r], fill=fill)

    def arc(self, x0, y0, x1, y1, start, end, fill, width):
        self.d.arc(self.box(x0, y0, x1, y1), start, end, fill=fill, width=round(width * SCALE))

    def clear_ellipse(self, x0, y0, x1, y1):
        self.ellipse(x0, y0, x1, y1, (0, 0, 0, 0))

    def image(self):
        # Premultiplied while scaling, so transparent pixels lend no colour
        # to the edges.
        small = self.img.convert("RGBa").resize((self.w, self.h), Image.LANCZOS)
        return small.convert("RGBA")


def inset(points, cx, cy, by):
    """The polygon shrunk towards (cx, cy) by the given distance."""
    out = []
    for x, y in points:
        dx, dy = x - cx, y - cy
        length = math.hypot(dx, dy) or 1
        out.append((x - dx / length * by, y - dy / length * by))
    return out


def outlined_polygon(c, points, colour, border=1.0):
    dark, body, _ = tones(colour)
    cx = sum(x for x, _ in points) / len(points)
    cy = sum(y for _, y in points) / len(points)
    c.polygon(points, dark)
    c.polygon(inset(points, cx, cy, border), body)


def star_points(cx, cy, outer, inner):
    pts = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        a = -math.pi / 2 + i * math.pi / 5
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def picture_block(c, colour):
    dark, body, light = tones(colour)
    c.rect(1, 1, 15, 15, dark, radius=1.5)
    c.rect(2, 2, 14, 14, body, radius=1)
    c.rect(3, 3, 13, 5, light, radius=1)


def picture_bullet(c, colour):
    dark, body, light = tones(colour)
    c.ellipse(0, 0, 9, 9, dark)
    c.ellipse(1, 1, 8, 8, body)
    c.ellipse(2.2, 2.0, 5.0, 4.8, light)


def picture_label(c, colour):
    # A luggage label pointing left, with its hole.
    outline = [(0.5, 7), (4.5, 2), (13.5, 2), (13.5, 12), (4.5, 12)]
    dark, body, _ = tones(colour)
    c.polygon(outline, dark)
    c.polygon([(1.9, 7), (5.0, 3.1), (12.4, 3.1), (12.4, 10.9), (5.0, 10.9)], body)
    c.ellipse(3.6, 5.6, 6.4, 8.4, dark)
    c.clear_ellipse(4.2, 6.2, 5.8, 7.8)


def picture_marker(c, colour):
    # A map pin: a head with a hole, narrowing to its point.
    dark, body, light = tones(colour)
    c.polygon([(2.2, 6.5), (10.8, 6.5), (6.5, 13)], dark)
    c.ellipse(1.5, 0, 11.5, 10, dark)
    c.polygon([(3.4, 6.5), (9.6, 6.5), (6.5, 11.4)], body)
    c.ellipse(2.5, 1, 10.5, 9, body)
    c.ellipse(4.6, 3.1, 8.4, 6.9, light)


def picture_plus(c, colour):
    outlined_polygon(c, [(5.5, 1), (10.5, 1), (10.5, 5.5), (15, 5.5), (15, 10.5), (10.5, 10.5),
                         (10.5, 15), (5.5, 15), (5.5, 10.5), (1, 10.5), (1, 5.5), (5.5, 5.5)], colour)
    _, _, light = tones(colour)
    c.rect(6.5, 2, 9.5, 3, light)


def picture_minus(c, colour):
    dark, body, light = tones(colour)
    c.rect(1, 0.5, 15, 5.5, dark, radius=1)
    c.rect(2, 1.5, 14, 4.5, body)
    c.rect(2, 1.5, 14, 2.5, light)


def picture_star(c, colour):
    dark, body, _ = tones(colour)
    c.polygon(star_points(7, 7.6, 7, 2.9), dark)
    c.polygon(star_points(7, 7.6, 5.4, 2.2), body)


def picture_paw(c, colour):
    # The pad and four toes of an animal's paw print.
    dark, body, _ = tones(colour)
    for x0, y0, x1, y1 in [(0.3, 4.6, 3.9, 9.0), (3.4, 0.6, 7.0, 5.4), (8.0, 0.6, 11.6, 5.4), (11.1, 4.6, 14.7, 9.0)]:
        c.ellipse(x0, y0, x1, y1, dark)
        c.ellipse(x0 + 0.8, y0 + 0.8, x1 - 0.8, y1 - 0.8, body)
    c.ellipse(3.6, 6.6, 11.4, 13.8, dark)
    c.ellipse(4.5, 7.5, 10.5, 12.9, body)


def picture_target(c, colour):
    # Rings around a bull's eye, the gaps left clear.
    dark, body, _ = tones(colour)
    c.ellipse(0, 0, 14, 14, dark)
    c.clear_ellipse(1.8, 1.8, 12.2, 12.2)
    c.ellipse(3.3, 3.3, 10.7, 10.7, body)
    c.clear_ellipse(4.9, 4.9, 9.1, 9.1)
    c.ellipse(5.6, 5.6, 8.4, 8.4, dark)


def picture_arrow(c, colour, direction):
    w, h = c.w, c.h
    pts = {
        "up": [(0, h), (w, h), (w / 2, 0)],
        "down": [(0, 0), (w, 0), (w / 2, h)],
        "left": [(w, 0), (w, h), (0, h / 2)],
        "right": [(0, 0), (0, h), (w, h / 2)],
    }[direction]
    outlined_polygon(c, pts, colour, border=0.9)


def picture_tick(c, colour):
    dark, body, _ = tones(colour)
    c.line([(1.6, 6.4), (4.6, 9.6), (10.6, 2.0)], dark, 3.0)
    c.line([(1.6, 6.4), (4.6, 9.6), (10.6, 2.0)], body, 1.8)


def picture_cross(c, colour):
    dark, body, _ = tones(colour)
    for a, b in [((2, 2), (10, 10)), ((2, 10), (10, 2))]:
        c.line([a, b], dark, 3.0)
    for a, b in [((2, 2), (10, 10)), ((2, 10), (10, 2))]:
        c.line([a, b], body, 1.8)


def picture_information(c, colour):
    # A white "i" on a round blue sign.
    dark, body, _ = tones(colour)
    c.ellipse(0.5, 0, 9.5, 9, dark)
    c.ellipse(1.3, 0.8, 8.7, 8.2, body)
    white = (255, 255, 255, 255)
    c.ellipse(4.25, 1.6, 5.75, 3.1, white)
    c.rect(4.3, 3.7, 5.7, 7.4, white)
    c.rect(3.6, 6.7, 6.4, 7.4, white)


def picture_rainbow(c):
    # Bands from red outside to violet inside, arching over a clear sky.
    bands = [(220, 30, 30), (245, 140, 20), (240, 210, 20), (40, 160, 50), (40, 90, 210), (130, 50, 170)]
    for i, colour in enumerate(bands):
        r = 7 - i * 1.05
        c.arc(7 - r, 11.5 - r, 7 + r, 11.5 + r, 180, 360, colour + (255,), 1.05)


def face(c, happy):
    yellow = (240, 200, 20)
    dark, body, _ = tones(yellow)
    brown = (90, 60, 10, 255)
    c.ellipse(0, 0, 12, 12, dark)
    c.ellipse(0.8, 0.8, 11.2, 11.2, body)
    c.ellipse(3.3, 3.2, 5.1, 5.4, brown)
    c.ellipse(6.9, 3.2, 8.7, 5.4, brown)
    if happy:
        c.arc(3.0, 4.0, 9.0, 9.6, 20, 160, brown, 1.1)
    else:
        c.arc(3.2, 7.4, 8.8, 12.0, 200, 340, brown, 1.1)


def picture_stopsign(c, colour):
    # A red octagon with a white rim and the white bar of its word.
    pts = []
    for i in range(8):
        a = math.pi / 8 + i * math.pi / 4
        pts.append((8 + 8.2 * math.cos(a), 8 + 8.2 * math.sin(a)))
    dark, body, _ = tones(colour)
    c.polygon(pts, dark)
    c.polygon(inset(pts, 8, 8, 0.9), (255, 255, 255, 255))
    c.polygon(inset(pts, 8, 8, 1.8), body)
    c.rect(3, 6.6, 13, 9.4, (255, 255, 255, 255))


def picture_thumb(c, colour, up):
    # A fist with its thumb raised, in its cuff; turned over for "down".
    dark, body, light = tones(colour)
    c.rect(0, 6.5, 3.6, 15, dark, radius=0.6)        # cuff
    c.rect(0.7, 7.2, 2.9, 14.3, light)
    c.rect(5.0, 0.3, 9.2, 8.0, dark, radius=2)        # thumb
    c.rect(5.8, 1.1, 8.4, 8.0, body, radius=1.4)
    c.rect(3.2, 6.0, 14, 15, dark, radius=1.6)        # fingers
    c.rect(4.0, 6.8, 13.2, 14.2, body, radius=1.2)
    for y in (9.0, 11.2):
        c.rect(8.5, y, 13.2, y + 0.6, dark)
    if not up:
        c.img = c.img.transpose(Image.FLIP_TOP_BOTTOM)


def framework_picture(name):
    """One of the pixmap popup's pictures, by its file name (no suffix)."""
    w, h = size_of(name)
    c = Canvas(w, h)
    parts = name.split("-")
    if parts[0] in COLOURS and len(parts) == 3:
        colour = COLOURS[parts[0]]
        shape = parts[1]
        if shape.endswith("arrow"):
            picture_arrow(c, colour, shape[:-len("arrow")])
        else:
            {"block": picture_block, "bullet": picture_bullet, "label": picture_label,
             "marker": picture_marker, "plus": picture_plus, "minus": picture_minus,
             "star": picture_star, "paw": picture_paw, "target": picture_target,
             "tick": picture_tick, "cross": picture_cross}[shape](c, colour)
    elif parts[0] == "information":
        picture_information(c, COLOURS["blue"])
    elif parts[0] == "rainbow":
        picture_rainbow(c)
    elif parts[0] in ("smiley", "unhappy"):
        face(c, parts[0] == "smiley")
    elif parts[0] == "stopsign":
        picture_stopsign(c, COLOURS["red"])
    elif parts[0] in ("thumbsup", "thumbsdown"):
        picture_thumb(c, COLOURS["green"] if parts[0] == "thumbsup" else COLOURS["red"], parts[0] == "thumbsup")
    else:
        raise ValueError(name)
    return c.image()


def framework_picture_names():
    names = []
    for shape in FAMILY_SHAPES:
        names += ["%s-%s" % (colour, shape) for colour in COLOURS]
    for colour in COLOURS:
        names += ["%s-%s" % (colour, arrow) for arrow in FAMILY_ARROWS]
    return names + FAMILY_SINGLES



def main():
    pix = os.path.join(ROOT, "cmn", "pixmaps")
    popup_pictures = framework_picture_names()
    assert len(popup_pictures) == 87
    for name in popup_pictures:
        save_png(framework_picture(name), os.path.join(pix, name + ".png"))
    for a in BLUE_ARROWS:
        for px in (12, 18):
            save_png(draw_shape("%s-%dx%d" % (a, px, px), COLOURS["blue"]),
                     os.path.join(pix, "blue-%s-%dx%d.png" % (a, px, px)))
    for name, colour in SINGLES.items():
        if name not in popup_pictures:
            save_png(draw_shape(name, colour), os.path.join(pix, name + ".png"))

    tb = os.path.join(ROOT, "cmn", "toolbuttons")
    for name in TOOLBUTTONS:
        for px in (24, 32):
            save_png(toolbutton(name, px), os.path.join(tb, "%s-%d.png" % (name, px)))

    cs = os.path.join(ROOT, "cmn", "colorscheme")
    for part in TAB_PARTS:
        for scheme in SCHEME_COLOURS:
            tab_gif(part, scheme, os.path.join(cs, "%s-%s.gif" % (part, scheme)))

    rtm = os.path.join(ROOT, "rtm")
    save_png(grey_hatch(), os.path.join(rtm, "greyhatch.png"))

    nifty = Image.new("RGB", (64, 64))
    for y in range(64):
        for x in range(64):
            nifty.putpixel((x, y), (250 - y // 2, 245 - y // 3, 230 - x // 4))
    save_png(nifty, os.path.join(rtm, "niftybackground.png"))

    for scheme in SCHEME_COLOURS:
        save_png(sample_page(scheme), os.path.join(rtm, "colorscheme", "sample-%s.png" % scheme))

if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Draws the pictures of the built-in Kestrel sample and the program icon, and
lists them with the sample file in resources/sample.qrc.

Everything here is drawn from shapes and a fixed random seed, so running the
script again gives the same pictures. Needs python3-pil (Debian) and the DejaVu
fonts. Writes into resources/inbuiltsample/ and resources/Rootmere-96x96.png.

    /usr/bin/python3 resources/tools/make_pictures.py
"""
import math
import os
import random
import sys

try:
    from PIL import Image, ImageDraw, ImageFilter, ImageFont, ImageOps
except ImportError:  # the GEDCOM generator only needs the catalogue below
    Image = None

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.dirname(HERE)
OUT = os.path.join(RESOURCES, "inbuiltsample")
FONT_DIR = "/usr/share/fonts/truetype/dejavu"

# file name, kind, parameters, title used by the GEDCOM file.
# Kinds: portrait, group, place, map, document, poster.
PICTURES = [
    ("ambrose_kestrel_sketch.png", "portrait", dict(sex="M", era="sketch", age=60, hair="grey", beard=False, wig=True), "Ambrose Kestrel, pencil sketch after a lost portrait"),
    ("edward_kestrel.jpg", "portrait", dict(sex="M", era="sepia", age=55, hair="grey", beard=True), "Edward Kestrel, about 1860"),
    ("marie_therese_lecuyer.jpg", "portrait", dict(sex="F", era="sepia", age=50, hair="dark", cap=True), "Marie-Thérèse Kestrel née Lécuyer, about 1852"),
    ("charles_kestrel.jpg", "portrait", dict(sex="M", era="sepia", age=40, hair="brown", beard=True), "Charles Kestrel, about 1868"),
    ("harriet_whitlock.jpg", "portrait", dict(sex="F", era="sepia", age=35, hair="dark"), "Harriet Kestrel née Whitlock, about 1867"),
    ("arthur_kestrel.jpg", "portrait", dict(sex="M", era="sepia", age=30, hair="brown", moustache=True), "Arthur Kestrel on his wedding day, 1876"),
    ("walter_kestrel.jpg", "portrait", dict(sex="M", era="sepia", age=35, hair="dark", moustache=True), "Walter Kestrel, about 1890"),
    ("rachel_abramsohn.jpg", "portrait", dict(sex="F", era="sepia", age=30, hair="dark"), "Rachel Kestrel née Abramsohn, about 1889"),
    ("florence_kestrel.jpg", "portrait", dict(sex="F", era="sepia", age=40, hair="brown", glasses=True), "Florence Kestrel at her writing desk, 1898"),
    ("albert_kestrel_uniform.jpg", "portrait", dict(sex="M", era="grey", age=38, hair="brown", moustache=True, uniform=True), "Albert Kestrel in uniform, 1915"),
    ("percy_merlino_poster.png", "poster", dict(), "Playbill: The Great Merlino, Saltbridge Empire, 1909"),
    ("leonard_kestrel.jpg", "portrait", dict(sex="M", era="grey", age=35, hair="dark"), "Leonard Kestrel, 1938"),
    ("samuel_kestrel.jpg", "portrait", dict(sex="M", era="grey", age=45, hair="grey", beard=True), "Samuel Kestrel, about 1926"),
    ("duncan_kestrel.jpg", "portrait", dict(sex="M", era="sepia", age=50, hair="grey", beard=True), "Duncan Kestrel at Port Ellery, about 1913"),
    ("peter_and_sheila_wedding.jpg", "group", dict(people="MF", era="grey", wedding=True), "Wedding of Peter Kestrel and Sheila Dunn, 1955"),
    ("brian_patricia_daniel.jpg", "group", dict(people="MFc", era="colour"), "Brian and Patricia Kestrel with Daniel, 1977"),
    ("kestrel_family_1910.jpg", "group", dict(people="MFmfcc", era="sepia"), "The Kestrel family at Mill House, summer 1910"),
    ("richard_kestrel.jpg", "portrait", dict(sex="M", era="colour", age=45, hair="brown", glasses=True), "Richard Kestrel, 2003"),
    ("thornmere_church.png", "place", dict(scene="church"), "St Wendreda's Church, Thornmere"),
    ("thornmere_mill.jpg", "place", dict(scene="mill"), "Thornmere windmill, about 1900"),
    ("kestrel_farmhouse.jpg", "place", dict(scene="farmhouse"), "Mill House Farm, Thornmere"),
    ("saint_aubin_sur_lys.jpg", "place", dict(scene="village"), "Saint-Aubin-sur-Lys from the river"),
    ("port_ellery_harbour.jpg", "place", dict(scene="harbour"), "The harbour at Port Ellery, Nova Scotia"),
    ("kestrel_gravestone.png", "place", dict(scene="grave"), "Gravestone of Charles and Harriet Kestrel"),
    ("thornmere_map.png", "map", dict(), "Sketch map of Thornmere parish, 1840"),
    ("lindenbrueck_market.jpg", "place", dict(scene="market"), "Market square, Lindenbrück"),
    ("family_bible_page.png", "document", dict(heading="Births and Marriages", style="bible"), "Family record page of the Kestrel Bible"),
    ("marriage_certificate_1851.png", "document", dict(heading="Certificate of Marriage", style="certificate"), "Marriage certificate of Charles Kestrel and Harriet Whitlock, 1851"),
    ("census_1881_page.png", "document", dict(heading="Census of 1881 - Thornmere", style="ledger"), "Census return of 1881, Thornmere, schedule 41"),
    ("meridian_passenger_list.png", "document", dict(heading="Barque Meridian - Passengers", style="ledger"), "Passenger list of the barque Meridian, 1847"),
    ("ambrose_kestrel_will.png", "document", dict(heading="In the Name of God Amen", style="will"), "Will of Ambrose Kestrel, 1750"),
    ("florence_letter_1899.png", "document", dict(heading="Mill House, 3rd May 1899", style="letter"), "Letter from Florence Kestrel to her brother Walter, 1899"),
    ("chronicle_clipping_1917.png", "document", dict(heading="THORNMERE CHRONICLE", style="newspaper"), "Thornmere Chronicle, roll of honour, 1917"),
]

ICON = os.path.join(RESOURCES, "Rootmere-96x96.png")


def font(name, size):
    try:
        return ImageFont.truetype(os.path.join(FONT_DIR, name), size)
    except OSError:
        return ImageFont.load_default()


def tone(gray, era):
    """Turns a grey picture into the look of its period."""
    if era == "sepia":
        return ImageOps.colorize(gray, black=(38, 24, 12), white=(244, 228, 196), mid=(150, 112, 74))
    if era == "sketch":
        return ImageOps.colorize(gray, black=(60, 56, 50), white=(246, 240, 226))
    return ImageOps.colorize(gray, black=(18, 18, 18), white=(236, 236, 230))


def vignette(img, strength=0.55):
    w, h = img.size
    mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(mask).ellipse((w * 0.06, h * 0.04, w * 0.94, h * 0.96), fill=255)
    mask = mask.filter(ImageFilter.GaussianBlur(min(w, h) * 0.08))
    faded = Image.new(img.mode, img.size, (240, 232, 214) if img.mode == "RGB" else 235)
    return Image.composite(img, Image.blend(img, faded, strength), mask)


HAIR = {"grey": 175, "dark": 45, "brown": 90, "fair": 150}
HAIR_RGB = {"grey": (170, 168, 160), "dark": (40, 30, 25), "brown": (105, 70, 40), "fair": (205, 170, 110)}


def draw_person(d, rnd, cx, top, scale, sex, hair, colour, beard=False, moustache=False, wig=False,
                cap=False, glasses=False, uniform=False, dress=None, child=False):
    """One head-and-shoulders figure; coordinates in the caller's pixel space."""
    s = scale
    skin = (226, 190, 160) if colour else 200
    if colour:
        cloth = dress or rnd.choice([(60, 80, 120), (120, 50, 50), (70, 100, 70), (90, 90, 100)])
        hair_c = HAIR_RGB[hair]
        dark = (30, 30, 30)
    else:
        cloth = 60 if not uniform else 95
        if sex == "F":
            cloth = 75
        hair_c = HAIR[hair]
        dark = 25
    head_w, head_h = 62 * s, 80 * s
    if child:
        head_w, head_h = 52 * s, 62 * s
    # shoulders and body
    sw = (112 if sex == "M" else 98) * s * (0.75 if child else 1)
    d.ellipse((cx - sw, top + head_h * 1.05, cx + sw, top + head_h * 1.05 + sw * 1.6), fill=cloth)
    if uniform:
        for i in range(4):
            y = top + head_h * 1.35 + i * 22 * s
            d.ellipse((cx - 3 * s, y, cx + 3 * s, y + 6 * s), fill=210)
        for side in (-1, 1):
            d.rectangle((cx + side * sw * 0.55 - 14 * s, top + head_h * 1.2, cx + side * sw * 0.55 + 14 * s, top + head_h * 1.27), fill=150)
    elif sex == "M" and not child:
        collar = (240, 240, 240) if colour else 235
        d.polygon([(cx - 24 * s, top + head_h * 1.02), (cx + 24 * s, top + head_h * 1.02), (cx, top + head_h * 1.5)], fill=collar)
        d.polygon([(cx - 6 * s, top + head_h * 1.08), (cx + 6 * s, top + head_h * 1.08), (cx, top + head_h * 1.45)], fill=dark)
    else:
        lace = (235, 230, 220) if colour else 220
        d.ellipse((cx - 26 * s, top + head_h * 0.98, cx + 26 * s, top + head_h * 1.2), fill=lace)
    # neck
    d.rectangle((cx - 16 * s, top + head_h * 0.8, cx + 16 * s, top + head_h * 1.08), fill=skin)
    # hair behind the head
    if sex == "F" and not cap:
        d.ellipse((cx - head_w * 0.62, top - head_h * 0.08, cx + head_w * 0.62, top + head_h * 0.95), fill=hair_c)
    if wig:
        for side in (-1, 1):
            d.ellipse((cx + side * head_w * 0.45 - 26 * s, top + head_h * 0.1, cx + side * head_w * 0.45 + 26 * s, top + head_h * 1.15), fill=hair_c)
    # head
    d.ellipse((cx - head_w / 2, top, cx + head_w / 2, top + head_h), fill=skin)
    # hair on top
    if cap:
        capc = (245, 245, 240) if colour else 238
        d.chord((cx - head_w * 0.62, top - head_h * 0.12, cx + head_w * 0.62, top + head_h * 0.6), 180, 360, fill=capc)
        d.rectangle((cx - head_w * 0.62, top + head_h * 0.22, cx - head_w * 0.45, top + head_h * 0.75), fill=capc)
        d.rectangle((cx + head_w * 0.45, top + head_h * 0.22, cx + head_w * 0.62, top + head_h * 0.75), fill=capc)
    else:
        d.chord((cx - head_w * 0.54, top - head_h * 0.06, cx + head_w * 0.54, top + head_h * 0.55), 180, 360, fill=hair_c)
        if sex == "F":
            d.ellipse((cx - 18 * s, top - head_h * 0.22, cx + 18 * s, top + head_h * 0.08), fill=hair_c)
    # face
    ey = top + head_h * 0.45
    for side in (-1, 1):
        ex = cx + side * head_w * 0.2
        d.ellipse((ex - 5 * s, ey - 3 * s, ex + 5 * s, ey + 3 * s), fill=dark)
        d.line((ex - 8 * s, ey - 9 * s, ex + 8 * s, ey - 10 * s), fill=hair_c if not colour else dark, width=max(1, int(2 * s)))
        if glasses:
            d.ellipse((ex - 11 * s, ey - 9 * s, ex + 11 * s, ey + 9 * s), outline=dark, width=max(1, int(2 * s)))
    d.line((cx, ey + 4 * s, cx - 4 * s, ey + 18 * s, cx + 2 * s, ey + 19 * s), fill=dark, width=max(1, int(s)))
    my = top + head_h * 0.75
    d.arc((cx - 12 * s, my - 8 * s, cx + 12 * s, my + 4 * s), 20, 160, fill=dark, width=max(1, int(2 * s)))
    if moustache or beard:
        d.chord((cx - 18 * s, my - 12 * s, cx + 18 * s, my + 2 * s), 180, 360, fill=hair_c)
    if beard:
        d.chord((cx - head_w * 0.5, top + head_h * 0.45, cx + head_w * 0.5, top + head_h * 1.12), 0, 180, fill=hair_c)


def portrait(path, rnd, sex, era, age, hair, **extra):
    w, h = 240, 300
    k = 2
    colour = era == "colour"
    bg = (200, 210, 222) if colour else 205
    img = Image.new("RGB" if colour else "L", (w * k, h * k), bg)
    d = ImageDraw.Draw(img)
    # studio backdrop: soft vertical bands
    for x in range(0, w * k, 6):
        v = int(18 * math.sin(x / (w * k) * math.pi * 2 + rnd.random()))
        c = tuple(max(0, min(255, b + v)) for b in bg) if colour else bg + v
        d.line((x, 0, x, h * k), fill=c, width=6)
    draw_person(d, rnd, w * k / 2, h * k * 0.18, k * 1.15, sex, hair, colour, **extra)
    img = img.resize((w, h), Image.LANCZOS)
    if not colour:
        if era == "sketch":
            img = ImageOps.autocontrast(img.filter(ImageFilter.CONTOUR))
        img = tone(img, era)
        img = vignette(img)
    return img


def group(path, rnd, people, era, wedding=False):
    w, h = 400, 280
    k = 2
    colour = era == "colour"
    bg = (150, 185, 140) if colour else 170
    img = Image.new("RGB" if colour else "L", (w * k, h * k), bg)
    d = ImageDraw.Draw(img)
    # garden or studio: a lawn and a hedge
    d.rectangle((0, h * k * 0.62, w * k, h * k), fill=(95, 140, 80) if colour else 120)
    for i in range(40):
        x = rnd.randrange(w * k)
        y = rnd.randrange(int(h * k * 0.1), int(h * k * 0.6))
        r = rnd.randrange(20, 60)
        d.ellipse((x - r, y - r, x + r, y + r), fill=(70, 110, 70) if colour else 140 + rnd.randrange(-20, 20))
    n = len(people)
    for i, p in enumerate(people):
        cx = w * k * (i + 0.5) / n
        child = p.islower()
        sex = p.upper()
        top = h * k * (0.28 if child else 0.12)
        hair = rnd.choice(["dark", "brown", "fair"]) if child else rnd.choice(["dark", "brown", "grey"])
        dress = None
        if wedding and sex == "F":
            dress = (245, 245, 245) if colour else None
        draw_person(d, rnd, cx, top, k * (0.8 if n > 3 else 1.0) * (0.8 if child else 1.0), sex, hair, colour,
                    moustache=(sex == "M" and not child and rnd.random() < 0.5), child=child, dress=dress)
        if wedding and sex == "F" and not colour:
            d.ellipse((cx - 60, top + 150, cx + 60, top + 420), fill=235)
    img = img.resize((w, h), Image.LANCZOS)
    if not colour:
        img = vignette(tone(img, era), 0.4)
    return img


def sky_and_ground(d, w, h, rnd, horizon, colour=True):
    for y in range(horizon):
        t = y / horizon
        d.line((0, y, w, y), fill=(int(120 + 90 * t), int(160 + 70 * t), int(215 + 30 * t)))
    for y in range(horizon, h):
        t = (y - horizon) / max(1, h - horizon)
        d.line((0, y, w, y), fill=(int(110 - 40 * t), int(150 - 40 * t), int(80 - 30 * t)))
    for i in range(5):
        x, y = rnd.randrange(w), rnd.randrange(int(horizon * 0.6))
        for j in range(4):
            r = rnd.randrange(14, 30)
            d.ellipse((x + j * 18 - r, y - r / 2, x + j * 18 + r, y + r / 2), fill=(245, 245, 248))


def place(path, rnd, scene):
    w, h = 400, 260
    k = 2
    W, H = w * k, h * k
    img = Image.new("RGB", (W, H))
    d = ImageDraw.Draw(img)
    horizon = int(H * 0.58)
    sky_and_ground(d, W, H, rnd, horizon)
    stone = (170, 160, 140)
    roof = (120, 60, 50)
    if scene == "church":
        d.rectangle((W * 0.25, H * 0.38, W * 0.62, horizon + 40), fill=stone)
        d.polygon([(W * 0.23, H * 0.38), (W * 0.435, H * 0.22), (W * 0.64, H * 0.38)], fill=(90, 90, 95))
        d.rectangle((W * 0.62, H * 0.2, W * 0.74, horizon + 40), fill=(160, 150, 130))
        d.polygon([(W * 0.61, H * 0.2), (W * 0.68, H * 0.02), (W * 0.75, H * 0.2)], fill=(90, 90, 95))
        for i in range(4):
            x = W * 0.29 + i * W * 0.08
            d.chord((x, H * 0.45, x + W * 0.04, H * 0.53), 180, 360, fill=(60, 60, 80))
            d.rectangle((x, H * 0.49, x + W * 0.04, H * 0.58), fill=(60, 60, 80))
        for i in range(7):
            x = rnd.randrange(0, W)
            d.rectangle((x, horizon + 60 + rnd.randrange(60), x + 14, horizon + 110 + rnd.randrange(60)), fill=(150, 150, 150))
    elif scene == "mill":
        d.polygon([(W * 0.42, horizon + 30), (W * 0.46, H * 0.3), (W * 0.54, H * 0.3), (W * 0.58, horizon + 30)], fill=(200, 195, 180))
        d.chord((W * 0.45, H * 0.24, W * 0.55, H * 0.36), 180, 360, fill=(80, 70, 60))
        cx, cy = W * 0.5, H * 0.3
        for a in range(4):
            ang = math.radians(a * 90 + 20)
            x2, y2 = cx + math.cos(ang) * W * 0.2, cy + math.sin(ang) * W * 0.2
            d.line((cx, cy, x2, y2), fill=(70, 60, 50), width=10)
            px, py = -math.sin(ang) * 26, math.cos(ang) * 26
            d.polygon([(cx + (x2 - cx) * 0.3, cy + (y2 - cy) * 0.3), (x2, y2), (x2 + px, y2 + py), (cx + (x2 - cx) * 0.3 + px, cy + (y2 - cy) * 0.3 + py)], fill=(225, 220, 205))
        d.ellipse((cx - 12, cy - 12, cx + 12, cy + 12), fill=(50, 40, 30))
    elif scene == "farmhouse":
        d.rectangle((W * 0.2, H * 0.4, W * 0.7, horizon + 50), fill=(200, 180, 150))
        d.polygon([(W * 0.17, H * 0.4), (W * 0.3, H * 0.24), (W * 0.6, H * 0.24), (W * 0.73, H * 0.4)], fill=(170, 150, 90))
        for i in range(3):
            x = W * 0.26 + i * W * 0.15
            d.rectangle((x, H * 0.45, x + W * 0.07, H * 0.52), fill=(70, 80, 100))
        d.rectangle((W * 0.42, H * 0.56, W * 0.48, horizon + 50), fill=(90, 60, 40))
        d.rectangle((W * 0.33, H * 0.16, W * 0.37, H * 0.3), fill=(140, 90, 70))
        for i in range(12):
            x = rnd.randrange(W)
            y = horizon + rnd.randrange(40, H - horizon)
            d.ellipse((x - 14, y - 8, x + 14, y + 8), fill=(240, 240, 235))
    elif scene == "village":
        d.rectangle((0, horizon + 40, W, H), fill=(80, 110, 150))
        for i in range(6):
            x = W * 0.05 + i * W * 0.15
            top = H * (0.34 + 0.06 * rnd.random())
            d.rectangle((x, top, x + W * 0.12, horizon + 40), fill=(225, 215, 195))
            d.polygon([(x - 6, top), (x + W * 0.06, top - H * 0.1), (x + W * 0.12 + 6, top)], fill=(90, 90, 110))
            d.rectangle((x + 20, top + 30, x + 44, top + 56), fill=(60, 70, 90))
        d.rectangle((W * 0.46, H * 0.12, W * 0.52, H * 0.4), fill=(210, 200, 180))
        d.polygon([(W * 0.45, H * 0.12), (W * 0.49, H * 0.02), (W * 0.53, H * 0.12)], fill=(80, 80, 100))
        for y in range(horizon + 50, H, 14):
            d.line((rnd.randrange(W), y, rnd.randrange(W), y), fill=(150, 175, 205), width=2)
    elif scene == "harbour":
        d.rectangle((0, horizon - 10, W, H), fill=(60, 90, 130))
        d.rectangle((0, horizon - 30, W * 0.35, horizon + 20), fill=(120, 110, 100))
        for i in range(3):
            x = W * (0.4 + 0.18 * i)
            y = horizon + 50 + i * 30
            d.polygon([(x, y), (x + 130, y), (x + 110, y + 34), (x + 20, y + 34)], fill=(90, 50, 35))
            d.line((x + 65, y, x + 65, y - 180), fill=(60, 40, 30), width=6)
            d.polygon([(x + 70, y - 170), (x + 70, y - 20), (x + 140, y - 30)], fill=(235, 230, 215))
        for y in range(horizon, H, 12):
            d.line((rnd.randrange(W), y, rnd.randrange(W), y), fill=(110, 140, 180), width=2)
        for i in range(4):
            x = W * 0.03 + i * W * 0.08
            d.rectangle((x, horizon - 90, x + W * 0.07, horizon - 30), fill=(200, 80 + 30 * i, 60))
    elif scene == "grave":
        d.rectangle((W * 0.3, H * 0.25, W * 0.7, horizon + 120), fill=(175, 172, 165))
        d.chord((W * 0.3, H * 0.12, W * 0.7, H * 0.38), 180, 360, fill=(175, 172, 165))
        f = font("DejaVuSerif.ttf", 30)
        lines = ["IN LOVING MEMORY", "OF", "CHARLES KESTREL", "1828 - 1895", "AND HARRIET", "HIS WIFE", "1832 - 1901"]
        for i, t in enumerate(lines):
            tw = d.textlength(t, font=f)
            d.text((W * 0.5 - tw / 2, H * 0.24 + i * 38), t, fill=(80, 78, 74), font=f)
        for i in range(30):
            x = rnd.randrange(W)
            d.line((x, horizon + 140, x + rnd.randrange(-8, 8), horizon + 100), fill=(60, 120, 50), width=3)
    elif scene == "market":
        d.rectangle((0, horizon, W, H), fill=(160, 150, 135))
        for i in range(5):
            x = W * 0.02 + i * W * 0.2
            top = H * (0.2 + 0.05 * (i % 2))
            d.rectangle((x, top, x + W * 0.18, horizon + 10), fill=[(220, 200, 170), (200, 170, 150), (230, 220, 200)][i % 3])
            d.polygon([(x, top), (x + W * 0.09, top - H * 0.14), (x + W * 0.18, top)], fill=(150, 70, 50))
            for r in range(2):
                for c in range(2):
                    d.rectangle((x + 18 + c * 70, top + 30 + r * 70, x + 48 + c * 70, top + 70 + r * 70), fill=(70, 70, 80))
        for i in range(4):
            x = W * 0.1 + i * W * 0.22
            d.polygon([(x, horizon + 60), (x + 120, horizon + 60), (x + 100, horizon + 20), (x + 20, horizon + 20)], fill=[(200, 60, 60), (60, 110, 180)][i % 2])
            d.rectangle((x + 10, horizon + 60, x + 110, horizon + 110), fill=(140, 100, 60))
    img = img.resize((w, h), Image.LANCZOS)
    if scene in ("church", "mill", "market", "grave"):
        img = tone(ImageOps.grayscale(img), "sepia") if scene in ("mill",) else img
    return img


def paper(w, h, rnd, base=(236, 224, 196)):
    img = Image.new("RGB", (w, h), base)
    d = ImageDraw.Draw(img)
    for i in range(12):
        x, y, r = rnd.randrange(w), rnd.randrange(h), rnd.randrange(10, 40)
        c = tuple(v - rnd.randrange(4, 12) for v in base)
        d.ellipse((x - r, y - r, x + r, y + r), fill=c)
    return img.filter(ImageFilter.GaussianBlur(6)), d


def scribble(d, rnd, x0, y, width, ink, height=7):
    """A line of invented handwriting: little loops and strokes."""
    x = x0
    while x < x0 + width:
        word = rnd.randrange(3, 9)
        for i in range(word):
            hgt = height * (1.6 if rnd.random() < 0.15 else 1.0)
            d.arc((x, y - hgt, x + 7, y + 2), rnd.randrange(0, 90), rnd.randrange(200, 360), fill=ink, width=1)
            x += 6
        x += 8


def document(path, rnd, heading, style):
    w, h = 300, 400
    img, _ = paper(w, h, rnd, (244, 238, 222) if style in ("certificate", "ledger", "newspaper") else (234, 220, 188))
    d = ImageDraw.Draw(img)
    ink = (40, 40, 70) if style != "newspaper" else (25, 25, 25)
    if style == "newspaper":
        f = font("DejaVuSerif-Bold.ttf", 18)
        tw = d.textlength(heading, font=f)
        d.text(((w - tw) / 2, 14), heading, fill=ink, font=f)
        d.line((10, 44, w - 10, 44), fill=ink, width=2)
        d.line((10, 48, w - 10, 48), fill=ink, width=1)
        fs = font("DejaVuSerif.ttf", 11)
        d.text((12, 52), "FRIDAY, 9th NOVEMBER, 1917", fill=ink, font=fs)
        d.text((12, 70), "ROLL OF HONOUR", fill=ink, font=font("DejaVuSerif-Bold.ttf", 16))
        for col in range(2):
            for i in range(26):
                y = 98 + i * 11
                d.line((12 + col * 145, y, 12 + col * 145 + 130 - rnd.randrange(0, 30), y), fill=(90, 90, 90), width=2)
        d.text((12, 390 - 14), "Pte. A. Kestrel, 3rd Bn.", fill=ink, font=fs)
    else:
        f = font("DejaVuSerif-Italic.ttf" if style in ("letter", "will", "bible") else "DejaVuSerif-Bold.ttf", 16)
        tw = d.textlength(heading, font=f)
        x = (w - tw) / 2 if style != "letter" else w - tw - 14
        d.text((x, 18), heading, fill=ink, font=f)
        if style == "certificate":
            d.rectangle((6, 6, w - 7, h - 7), outline=(120, 60, 60), width=3)
            for c in range(5):
                d.line((14 + c * 55, 60, 14 + c * 55, 300), fill=(150, 120, 120), width=1)
            for r in range(8):
                d.line((14, 60 + r * 30, w - 14, 60 + r * 30), fill=(150, 120, 120), width=1)
                if r:
                    for c in range(5):
                        scribble(d, rnd, 18 + c * 55, 60 + r * 30 - 8, 40, ink)
            d.ellipse((w - 80, h - 80, w - 24, h - 24), outline=(150, 40, 40), width=3)
        elif style == "ledger":
            d.line((10, 50, w - 10, 50), fill=(90, 90, 140), width=2)
            cols = [10, 40, 130, 170, 200, 240, w - 10]
            for c in cols:
                d.line((c, 50, c, h - 20), fill=(140, 140, 170), width=1)
            for r in range(1, 30):
                y = 50 + r * 11.5
                d.line((10, y, w - 10, y), fill=(190, 190, 210), width=1)
                for a, b in zip(cols, cols[1:]):
                    if rnd.random() < 0.85:
                        scribble(d, rnd, a + 3, y - 3, b - a - 10, ink, 5)
        else:
            for r in range(22 if style != "bible" else 16):
                y = 60 + r * 15
                scribble(d, rnd, 18, y, w - 40 - rnd.randrange(0, 40), ink)
            if style == "bible":
                d.rectangle((10, 10, w - 11, h - 11), outline=(120, 30, 30), width=2)
                d.line((w / 2, 50, w / 2, h - 20), fill=(120, 30, 30), width=1)
            if style == "will":
                d.ellipse((30, h - 70, 80, h - 20), fill=(160, 30, 30))
                scribble(d, rnd, 150, h - 40, 120, ink, 10)
            if style == "letter":
                scribble(d, rnd, 160, h - 30, 100, ink, 10)
    # documents keep few colours, which keeps the PNG files small
    return img.quantize(colors=24)


def poster(path, rnd):
    w, h = 240, 340
    img = Image.new("RGB", (w, h), (236, 214, 160))
    d = ImageDraw.Draw(img)
    d.rectangle((6, 6, w - 7, h - 7), outline=(130, 30, 30), width=4)
    lines = [("SALTBRIDGE EMPIRE", "DejaVuSerif-Bold.ttf", 16, (40, 30, 30)),
             ("Twice Nightly", "DejaVuSerif-Italic.ttf", 13, (40, 30, 30)),
             ("THE GREAT", "DejaVuSans-Bold.ttf", 26, (150, 30, 30)),
             ("MERLINO", "DejaVuSans-Bold.ttf", 38, (150, 30, 30)),
             ("Illusions & Wonders", "DejaVuSerif-Italic.ttf", 15, (40, 30, 30)),
             ("", "DejaVuSerif.ttf", 40, (0, 0, 0)),
             ("Monday 4th October 1909", "DejaVuSerif.ttf", 13, (40, 30, 30)),
             ("Stalls 6d.  Gallery 3d.", "DejaVuSerif.ttf", 13, (40, 30, 30))]
    y = 20
    burst = 0
    for text, face, size, fill in lines:
        if not text:
            burst = y + size / 2
        f = font(face, size)
        tw = d.textlength(text, font=f)
        d.text(((w - tw) / 2, y), text, fill=fill, font=f)
        y += size + 12
    # a star burst behind the magician's wand
    cx, cy = w / 2, burst
    for a in range(0, 360, 20):
        r = math.radians(a)
        d.line((cx, cy, cx + math.cos(r) * 30, cy + math.sin(r) * 30), fill=(200, 150, 40), width=2)
    d.line((cx - 40, cy + 30, cx, cy), fill=(20, 20, 20), width=5)
    return img.quantize(colors=32)


def parish_map(path, rnd):
    w, h = 360, 300
    img, _ = paper(w, h, rnd, (238, 230, 205))
    d = ImageDraw.Draw(img)
    ink = (70, 60, 50)
    # river, roads, fields
    pts = [(0, 200)]
    for x in range(20, w + 20, 20):
        pts.append((x, 200 + 25 * math.sin(x / 50.0)))
    d.line(pts, fill=(90, 120, 170), width=6)
    d.line((30, 20, 180, 150, 340, 280), fill=ink, width=3)
    d.line((0, 120, 360, 90), fill=ink, width=2)
    for i in range(9):
        x, y = rnd.randrange(20, w - 60), rnd.randrange(20, h - 60)
        d.rectangle((x, y, x + rnd.randrange(30, 60), y + rnd.randrange(20, 50)), outline=(120, 140, 90), width=1)
    d.rectangle((175, 125, 195, 145), fill=ink)
    d.line((185, 112, 185, 125), fill=ink, width=2)
    d.line((180, 117, 190, 117), fill=ink, width=2)
    f = font("DejaVuSerif-Italic.ttf", 13)
    d.text((200, 130), "St Wendreda", fill=ink, font=f)
    d.text((60, 60), "Mill House", fill=ink, font=f)
    d.ellipse((45, 75, 55, 85), fill=ink)
    d.text((230, 220), "Thorn Mere", fill=(60, 80, 130), font=f)
    d.text((20, 270), "Thornmere parish, 1840", fill=ink, font=font("DejaVuSerif-Bold.ttf", 14))
    d.line((w - 30, 20, w - 30, 50), fill=ink, width=2)
    d.polygon([(w - 36, 28), (w - 30, 14), (w - 24, 28)], fill=ink)
    d.text((w - 34, 52), "N", fill=ink, font=f)
    return img.quantize(colors=24)


def icon(path):
    """The program icon: a tree whose roots reach into a mere."""
    k = 8
    S = 96 * k
    img = Image.new("RGBA", (S, S), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse((2 * k, 2 * k, S - 2 * k, S - 2 * k), fill=(236, 242, 232, 255), outline=(60, 90, 60, 255), width=3 * k)
    # the mere
    d.chord((8 * k, 44 * k, S - 8 * k, S - 6 * k), 0, 180, fill=(70, 120, 175, 255))
    for i, y in enumerate((66, 74, 82)):
        d.line((24 * k + i * 4 * k, y * k, 72 * k - i * 4 * k, y * k), fill=(160, 195, 225, 255), width=2 * k)
    # trunk and roots
    brown = (110, 72, 40, 255)
    d.polygon([(44 * k, 30 * k), (52 * k, 30 * k), (54 * k, 62 * k), (42 * k, 62 * k)], fill=brown)
    for dx, ex in ((-2, -22), (0, -10), (2, 10), (4, 22)):
        d.line((48 * k + dx * k, 60 * k, 48 * k + ex * k, 80 * k), fill=brown, width=3 * k)
    # crown
    green = (70, 140, 70, 255)
    for cx, cy, r in ((48, 24, 17), (34, 30, 12), (62, 30, 12), (40, 18, 11), (57, 17, 11)):
        d.ellipse(((cx - r) * k, (cy - r) * k, (cx + r) * k, (cy + r) * k), fill=green)
    img = img.resize((96, 96), Image.LANCZOS)
    img.save(path, optimize=True)


def save(img, path):
    if path.endswith(".jpg"):
        img.convert("RGB").save(path, "JPEG", quality=72, optimize=True, progressive=False)
    else:
        img.save(path, "PNG", optimize=True)


def write_qrc():
    """The resource collection that compiles the sample, its pictures and the icon in."""
    lines = ['<!DOCTYPE RCC>', '<!-- Written by resources/tools/make_pictures.py -->', '<RCC version="1.0">',
             '<qresource prefix="/">',
             '    <file alias="Rootmere-96x96.png">Rootmere-96x96.png</file>',
             '</qresource>',
             '<qresource prefix="/rtm/inbuiltsample">',
             '    <file alias="kestrel.ged" compress="9">inbuiltsample/kestrel.ged</file>']
    for name in sorted(p[0] for p in PICTURES):
        lines.append('    <file alias="%s">inbuiltsample/%s</file>' % (name, name))
    lines += ['</qresource>', '</RCC>', '']
    with open(os.path.join(RESOURCES, "sample.qrc"), "w") as out:
        out.write("\n".join(lines))


def main():
    if Image is None:
        sys.exit("make_pictures.py needs python3-pil (apt-get install python3-pil)")
    os.makedirs(OUT, exist_ok=True)
    for index, (name, kind, params, _title) in enumerate(PICTURES):
        rnd = random.Random(1400 + index)
        path = os.path.join(OUT, name)
        if kind == "portrait":
            img = portrait(path, rnd, **params)
        elif kind == "group":
            img = group(path, rnd, **params)
        elif kind == "place":
            img = place(path, rnd, **params)
        elif kind == "map":
            img = parish_map(path, rnd)
        elif kind == "document":
            img = document(path, rnd, **params)
        elif kind == "poster":
            img = poster(path, rnd)
        else:
            sys.exit("unknown picture kind " + kind)
        save(img, path)
    icon(ICON)
    write_qrc()
    total = sum(os.path.getsize(os.path.join(OUT, p[0])) for p in PICTURES)
    print("%d pictures, %d bytes; icon %d bytes" % (len(PICTURES), total, os.path.getsize(ICON)))


if __name__ == "__main__":
    main()

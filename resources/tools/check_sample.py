#!/usr/bin/python3
"""Checks the built-in sample GEDCOM file and its pictures.

    /usr/bin/python3 resources/tools/check_sample.py [path/to/kestrel.ged]

Prints the record counts and a list of the features the sample is meant to
show, and exits with status 1 on the first class of fault found: a malformed
line, a line over 255 bytes, a bad level step, an xref defined twice, a pointer
that does not resolve (or points at the wrong kind of record), a family link
that is not matched from the other side, a multimedia FILE naming no picture,
a picture that nothing names, or a missing feature.
"""
import collections
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT = os.path.join(os.path.dirname(HERE), "inbuiltsample", "kestrel.ged")
LINE_RE = re.compile(r"^(\d{1,2}) (?:@([^@]+)@ )?([A-Za-z0-9_]+)(?: (.*))?$")
POINTER_RE = re.compile(r"^@([^@#]+)@$")
PICTURE_SUFFIXES = (".jpg", ".jpeg", ".png")

# Which record kind each pointer tag must name.
POINTER_KIND = {
    "FAMC": "FAM", "FAMS": "FAM", "HUSB": "INDI", "WIFE": "INDI", "CHIL": "INDI",
    "ALIA": "INDI", "ASSO": "INDI", "SOUR": "SOUR", "REPO": "REPO", "NOTE": "NOTE",
    "OBJE": "OBJE", "SUBM": "SUBM", "ANCI": "SUBM", "DESI": "SUBM", "SUBN": "SUBN",
}
RECORD_TAGS = ("FAM", "INDI", "OBJE", "NOTE", "REPO", "SOUR", "SUBM", "SUBN")


class Node:
    def __init__(self, level, xref, tag, value, number, parent):
        self.level, self.xref, self.tag, self.value = level, xref, tag, value or ""
        self.number, self.parent, self.children = number, parent, []

    def path(self):
        tags, node = [], self
        while node is not None and node.tag:
            tags.append(node.tag)
            node = node.parent
        return ".".join(reversed(tags))

    def walk(self):
        for child in self.children:
            yield child
            yield from child.walk()

    def first(self, tag):
        return next((c for c in self.children if c.tag == tag), None)


def fail(errors, message):
    errors.append(message)


def parse(data, errors):
    root = Node(-1, None, "", "", 0, None)
    continuations = root.continuations = collections.Counter()
    stack = [root]
    text = data.decode("utf-8")  # raises on bytes that are not UTF-8
    if text.startswith("\ufeff"):
        text = text[1:]
    raw_lines = text.split("\r\n") if "\r\n" in text else text.split("\n")
    if raw_lines and raw_lines[-1] == "":
        raw_lines.pop()
    for number, raw in enumerate(raw_lines, 1):
        if len(raw.encode("utf-8")) > 255:
            fail(errors, "line %d is longer than 255 bytes" % number)
        m = LINE_RE.match(raw)
        if not m:
            fail(errors, "line %d is malformed: %r" % (number, raw[:60]))
            continue
        level, xref, tag, value = int(m.group(1)), m.group(2), m.group(3), m.group(4)
        if level > len(stack) - 1:
            fail(errors, "line %d jumps from level %d to %d" % (number, len(stack) - 2, level))
            continue
        bare = re.sub(r"^@#D[A-Z ]+@ ", "", value or "").replace("@@", "")
        if "@" in bare and not POINTER_RE.match(value):
            fail(errors, "line %d has a single at sign in a text value" % number)
        if tag in ("CONT", "CONC"):
            continuations[tag] += 1
            prev = stack[-1]
            if level != prev.level + 1 and level != prev.level:
                fail(errors, "line %d: continuation at level %d" % (number, level))
            if tag == "CONC" and value is not None and (value.startswith(" ") or prev.value.endswith(" ")):
                fail(errors, "line %d: CONC piece joins at a space" % number)
            # continuations belong to the node created last; keep its text whole
            owner = stack[-1]
            owner.value += ("\n" if tag == "CONT" else "") + (value or "")
            continue
        del stack[level + 1:]
        node = Node(level, xref, tag.upper(), value, number, stack[-1])
        stack[-1].children.append(node)
        stack.append(node)
    return root, raw_lines


def check(path):
    errors = []
    data = open(path, "rb").read()
    root, raw_lines = parse(data, errors)
    records = root.children
    if not records or records[0].tag != "HEAD":
        fail(errors, "the file does not start with 0 HEAD")
    if not records or records[-1].tag != "TRLR" or raw_lines[-1] != "0 TRLR":
        fail(errors, "the file does not end with 0 TRLR")
    head = records[0] if records else None
    if head is not None:
        for node in head.walk():
            if not node.value.isascii():
                fail(errors, "header line %d is not plain ASCII" % node.number)
        if head.first("CHAR") is None or head.first("CHAR").value != "UTF-8":
            fail(errors, "HEAD.CHAR is not UTF-8")
        gedc = head.first("GEDC")
        if gedc is None or gedc.first("VERS") is None or gedc.first("VERS").value != "5.5":
            fail(errors, "HEAD.GEDC.VERS is not 5.5")
        if head.first("SUBM") is None:
            fail(errors, "HEAD has no SUBM")

    # xrefs: defined once, on level-0 records only
    kinds = {}
    for rec in records:
        if rec.xref:
            if rec.xref in kinds:
                fail(errors, "xref @%s@ is defined twice" % rec.xref)
            kinds[rec.xref] = rec.tag
        elif rec.tag in RECORD_TAGS:
            fail(errors, "a %s record on line %d has no xref" % (rec.tag, rec.number))
    counts = collections.Counter(rec.tag for rec in records)

    # pointers resolve, to the right kind of record
    used = set()
    for rec in records:
        for node in [rec] + list(rec.walk()):
            m = POINTER_RE.match(node.value)
            if not m:
                continue
            target = m.group(1)
            if target not in kinds:
                fail(errors, "line %d: pointer @%s@ does not resolve" % (node.number, target))
                continue
            want = POINTER_KIND.get(node.tag)
            if want is None:
                fail(errors, "line %d: unexpected pointer under %s" % (node.number, node.path()))
            elif kinds[target] != want:
                fail(errors, "line %d: %s points at a %s record" % (node.number, node.tag, kinds[target]))
            used.add(target)
    for xref, kind in kinds.items():
        if kind in ("INDI", "FAM", "SUBN"):
            continue
        if xref not in used:
            fail(errors, "%s record @%s@ is never referred to" % (kind, xref))

    # family links both ways
    indi = {r.xref: r for r in records if r.tag == "INDI"}
    fam = {r.xref: r for r in records if r.tag == "FAM"}

    def ids(rec, tag):
        return [POINTER_RE.match(c.value).group(1) for c in rec.children if c.tag == tag and POINTER_RE.match(c.value)]

    for fid, f in fam.items():
        for tag in ("HUSB", "WIFE"):
            for pid in ids(f, tag):
                if pid in indi and fid not in ids(indi[pid], "FAMS"):
                    fail(errors, "@%s@ is %s of @%s@ without FAMS" % (pid, tag, fid))
        for pid in ids(f, "CHIL"):
            if pid in indi and fid not in ids(indi[pid], "FAMC"):
                fail(errors, "@%s@ is a child of @%s@ without FAMC" % (pid, fid))
    for pid, p in indi.items():
        for fid in ids(p, "FAMS"):
            if fid in fam and pid not in ids(fam[fid], "HUSB") + ids(fam[fid], "WIFE"):
                fail(errors, "@%s@ has FAMS @%s@ but is no spouse there" % (pid, fid))
        for fid in ids(p, "FAMC"):
            if fid in fam and pid not in ids(fam[fid], "CHIL"):
                fail(errors, "@%s@ has FAMC @%s@ but is no child there" % (pid, fid))

    # multimedia files
    folder = os.path.dirname(os.path.abspath(path))
    named = collections.Counter()
    for rec in records:
        for node in rec.walk():
            if node.tag == "FILE" and node.parent.tag == "OBJE":
                named[node.value] += 1
                if "/" in node.value or "\\" in node.value:
                    fail(errors, "line %d: FILE %s is not a bare file name" % (node.number, node.value))
                if not os.path.isfile(os.path.join(folder, node.value)):
                    fail(errors, "line %d: FILE %s does not exist" % (node.number, node.value))
    pictures = sorted(f for f in os.listdir(folder) if f.lower().endswith(PICTURE_SUFFIXES))
    for picture in pictures:
        if picture not in named:
            fail(errors, "picture %s is named by no FILE line" % picture)
    inline_files = sum(1 for rec in records if rec.tag != "OBJE" for n in rec.walk()
                       if n.tag == "FILE" and n.parent.tag == "OBJE")

    # the features the sample promises
    all_nodes = [n for rec in records for n in rec.walk()]
    values = [n.value for n in all_nodes]
    tags = collections.Counter(n.tag for n in all_nodes)
    fact_tags = collections.Counter(n.tag for rec in records if rec.tag in ("INDI", "FAM") for n in rec.children)
    dates = [n.value for n in all_nodes if n.tag == "DATE"]
    persons = list(indi.values())
    features = {
        "Julian date": any(d.startswith("@#DJULIAN@") for d in dates),
        "Hebrew date": any(d.startswith("@#DHEBREW@") for d in dates),
        "French republican date": any(d.startswith("@#DFRENCH R@") for d in dates),
        "dual year": any(re.search(r"\d{4}/\d\d$", d) for d in dates),
        "ABT date": any(d.startswith("ABT ") for d in dates),
        "BEF date": any(d.startswith("BEF ") for d in dates),
        "AFT date": any(d.startswith("AFT ") for d in dates),
        "BET..AND date": any(re.match(r"BET .+ AND ", d) for d in dates),
        "FROM..TO date": any(re.match(r"FROM .+ TO ", d) for d in dates),
        "CAL date": any(d.startswith("CAL ") for d in dates),
        "EST date": any(d.startswith("EST ") for d in dates),
        "INT date": any(d.startswith("INT ") for d in dates),
        "date phrase": any(d.startswith("(") for d in dates),
        "PLAC with MAP": any(n.tag == "MAP" and n.parent.tag == "PLAC" and n.first("LATI") and n.first("LONG") for n in all_nodes),
        "ADDR with parts": any(n.tag == "ADDR" and n.first("CITY") for n in all_nodes),
        "CONT": root.continuations["CONT"] > 0,
        "CONC": root.continuations["CONC"] > 0,
        "inline NOTE": any(n.tag == "NOTE" and not POINTER_RE.match(n.value) for n in all_nodes),
        "citation PAGE/QUAY/DATA": any(n.tag == "SOUR" and n.first("PAGE") and n.first("QUAY") and n.first("DATA") for n in all_nodes),
        "PEDI adopted": any(n.tag == "PEDI" and n.value == "adopted" for n in all_nodes),
        "ADOP with FAMC": any(n.tag == "ADOP" and n.first("FAMC") for n in all_nodes),
        "ASSO": tags["ASSO"] > 0,
        "ALIA": tags["ALIA"] > 0,
        "LDS ordinances": all(tags[t] > 0 for t in ("BAPL", "CONL", "ENDL", "SLGC", "SLGS")),
        "non-ASCII name": any(n.tag == "NAME" and not n.value.isascii() for n in all_nodes),
        "custom tags": sum(1 for t in tags if t.startswith("_")) >= 3,
        "remarriage": any(len(ids(p, "FAMS")) > 1 for p in persons),
        "living people": any(not p.first("DEAT") for p in persons),
        "family with no children": any(not ids(f, "CHIL") for f in fam.values()),
        "family with 5+ children": any(len(ids(f, "CHIL")) >= 5 for f in fam.values()),
        "pedigree collapse": pedigree_collapse(indi, fam, ids),
        "inline OBJE links": inline_files > 0,
        "REPO with CALN": any(n.tag == "REPO" and n.first("CALN") for n in all_nodes),
    }
    for name, ok in features.items():
        if not ok:
            fail(errors, "missing feature: " + name)
    generations = max_generations(indi, fam, ids)
    if generations < 5:
        fail(errors, "only %d generations" % generations)
    if not 60 <= counts["INDI"] <= 150:
        fail(errors, "%d individuals, outside 60-150" % counts["INDI"])

    print("file: %s" % path)
    print("size: %d bytes, %d lines" % (len(data), len(raw_lines)))
    print("records: " + ", ".join("%s %d" % (t, counts[t]) for t in ("HEAD",) + RECORD_TAGS + ("TRLR",)))
    print("pictures: %d files, %d bytes; FILE lines %d (%d in OBJE records, %d inline)" % (
        len(pictures), sum(os.path.getsize(os.path.join(folder, p)) for p in pictures),
        sum(named.values()), sum(named.values()) - inline_files, inline_files))
    print("generations: %d" % generations)
    print("event and attribute tags: " + " ".join(sorted(t for t in fact_tags if t in EVENT_TAGS)))
    print("custom tags: " + " ".join(sorted(t for t in tags if t.startswith("_"))))
    print("features: %d of %d present" % (sum(features.values()), len(features)))
    for message in errors:
        print("ERROR: " + message)
    print("OK" if not errors else "%d errors" % len(errors))
    return not errors


EVENT_TAGS = set("BIRT CHR DEAT BURI CREM ADOP BAPM BARM BASM BLES CHRA CONF FCOM ORDN NATU EMIG IMMI CENS PROB WILL GRAD "
                 "RETI EVEN CAST DSCR EDUC IDNO NATI NCHI NMR OCCU PROP RELI RESI SSN TITL ANUL DIV DIVF ENGA MARB MARC "
                 "MARR MARL MARS".split())


def parents(pid, indi, fam, ids):
    out = []
    for fid in ids(indi[pid], "FAMC"):
        if fid in fam:
            out += [p for p in ids(fam[fid], "HUSB") + ids(fam[fid], "WIFE") if p in indi]
    return out


def pedigree_collapse(indi, fam, ids):
    """True when somebody has an ancestor reached along two different lines."""
    for pid in indi:
        seen = collections.Counter()
        frontier = [pid]
        while frontier:
            nxt = []
            for p in frontier:
                for q in parents(p, indi, fam, ids):
                    seen[q] += 1
                    nxt.append(q)
            frontier = nxt
        if any(n > 1 for n in seen.values()):
            return True
    return False


def max_generations(indi, fam, ids):
    depth = {}

    def down(pid, guard):
        if pid in depth:
            return depth[pid]
        if pid in guard:
            return 0
        guard.add(pid)
        best = 1 + max((down(q, guard) for q in parents(pid, indi, fam, ids)), default=0)
        guard.discard(pid)
        depth[pid] = best
        return best

    return max((down(p, set()) for p in indi), default=0)


if __name__ == "__main__":
    sys.exit(0 if check(sys.argv[1] if len(sys.argv) > 1 else DEFAULT) else 1)

#!/usr/bin/env python3
"""Generates gedcom/gedanseltable.inc, the letter tables of the ANSEL codec.

ANSEL writes a letter with diacritics as its combining marks followed by the
base letter.  The codec composes such sequences into precomposed Unicode
letters when reading and splits them again when writing.  Which letters take
part is derived here from the Unicode Character Database (Python's
unicodedata), so the tables never drift from a hand-typed list.

Run from anywhere:  python3 gedcom/tools/gen_ansel_table.py
The output is committed; rerun only when the rule below changes.
"""

import os
import sys
import unicodedata

# The base letters a composed letter may be built on.
BASES = set("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") | {
    "\u00C6", "\u00E6", "\u017F", "\u01B7", "\u0292"}

# The marks a composed letter may carry.  COMBINING MACRON BELOW is written
# with the ANSEL low line, so it is stored as U+0332.
MARKS = {
    0x0300, 0x0301, 0x0302, 0x0303, 0x0304, 0x0306, 0x0307, 0x0308, 0x0309,
    0x030A, 0x030B, 0x030C, 0x0323, 0x0324, 0x0325, 0x0327, 0x0328, 0x032E,
    0x0332, 0x030F, 0x0311, 0x031B, 0x032D, 0x0330,
}
MARK_ALIASES = {0x0331: 0x0332}

# Letters that decompose by the rule above but that ANSEL software does not
# compose: N with grave, H with caron and the dot-above/cedilla/macron block
# added to Unicode after the ANSEL mappings were settled.
EXCLUDED = {0x01F8, 0x01F9, 0x021E, 0x021F} | set(range(0x0226, 0x0234))

# Two-mark letters whose marks are written inner mark first.
INNER_FIRST = {
    0x01D9, 0x01DA, 0x1E4E, 0x1E4F, 0x1E64, 0x1E65, 0x1E7A, 0x1E7B, 0x1EA8,
    0x1EA9, 0x1EAA, 0x1EAB, 0x1EB2, 0x1EB3, 0x1EC2, 0x1EC3, 0x1EC4, 0x1EC5,
    0x1ED4, 0x1ED5, 0x1ED6, 0x1ED7,
}

# Letters added by hand: DZ and dz with caron, built on the DZ digraphs.
EXTRA = {0x01C4: (0x01F1, [0x030C]), 0x01C6: (0x01F3, [0x030C])}

# Where two letters compose from the same base and marks, reading prefers these.
PREFERRED = {0x01D5, 0x01D6}

# Characters the writer can put out directly: ASCII, the ANSEL graphic
# characters and the marks (the code points the byte table reads).
ENCODABLE_DIRECT = set(range(0x20, 0x7F)) | {
    0x0141, 0x00D8, 0x0110, 0x00DE, 0x00C6, 0x0152, 0x02B9, 0x00B7, 0x266D,
    0x00AE, 0x00B1, 0x01A0, 0x01AF, 0x02BC, 0x02BB, 0x0142, 0x00F8, 0x0111,
    0x00FE, 0x00E6, 0x0153, 0x02BA, 0x0131, 0x00A3, 0x00F0, 0x01A1, 0x01B0,
    0x00B0, 0x2113, 0x2117, 0x00A9, 0x266F, 0x00BF, 0x00A1, 0x00DF,
}


def canonical(cp):
    """Full canonical decomposition in the order the database names it."""
    fields = unicodedata.decomposition(chr(cp)).split()
    if not fields or fields[0].startswith("<"):
        return [cp]
    out = []
    for field in fields:
        out.extend(canonical(int(field, 16)))
    return out


def letters():
    table = {}
    for cp in range(0x00C0, 0x1EFA):
        if cp in EXCLUDED:
            continue
        parts = canonical(cp)
        if len(parts) < 2 or len(parts) > 3 or chr(parts[0]) not in BASES:
            continue
        marks = [MARK_ALIASES.get(m, m) for m in parts[1:]]
        if all(m in MARKS for m in marks):
            table[cp] = (parts[0], marks)
    table.update(EXTRA)
    return table


def fallbacks(table):
    """Letters outside the letter table that are written as a letter that is in
    it: a singleton such as ANGSTROM SIGN as the letter it stands for, any
    other letter as its base letter.  Symbols are left out, since a base
    character would change their meaning (NOT EQUAL TO is no equals sign)."""
    out = {}
    for cp in range(0x0080, 0x10000):
        if cp in table or cp in ENCODABLE_DIRECT or 0xD800 <= cp <= 0xDFFF:
            continue
        fields = unicodedata.decomposition(chr(cp)).split()
        if not fields or fields[0].startswith("<"):
            continue
        first = int(fields[0], 16)
        if len(fields) == 1 and (first in table or first in ENCODABLE_DIRECT):
            out[cp] = first
            continue
        if not unicodedata.category(chr(cp)).startswith("L"):
            continue
        base = canonical(cp)[0]
        if base in ENCODABLE_DIRECT or base in table:
            out[cp] = base
    return out


def main():
    table = letters()
    singles = sum(1 for _, marks in table.values() if len(marks) == 1)
    doubles = sum(1 for _, marks in table.values() if len(marks) == 2)
    if (len(table), singles, doubles) != (475, 367, 108):
        sys.exit("unexpected letter counts %d/%d/%d (Unicode %s)"
                 % (len(table), singles, doubles, unicodedata.unidata_version))
    if len(INNER_FIRST - set(table)) or len(INNER_FIRST) != 22:
        sys.exit("inner-first letters missing from the table")

    # Writing order: outer mark first (the one the decomposition names last),
    # then the inner mark, then the base letter.
    encode = []
    for cp in sorted(table):
        base, marks = table[cp]
        order = list(marks) if cp in INNER_FIRST else list(reversed(marks))
        while len(order) < 2:
            order.append(0)
        encode.append((cp, order[0], order[1], base))

    # Reading key: base letter and its marks, the marks as an unordered pair.
    decode = {}
    for cp in sorted(table):
        base, marks = table[cp]
        key = (base,) + tuple(sorted(marks) + [0] * (2 - len(marks)))
        if key in decode and decode[key] != cp:
            keep = cp if cp in PREFERRED else decode[key]
            if cp not in PREFERRED and decode[key] not in PREFERRED:
                sys.exit("ambiguous composition U+%04X / U+%04X" % (cp, decode[key]))
            decode[key] = keep
        else:
            decode[key] = cp

    falls = fallbacks(table)

    here = os.path.dirname(os.path.abspath(__file__))
    target = os.path.join(os.path.dirname(here), "gedanseltable.inc")
    with open(target, "w", encoding="ascii", newline="\n") as out:
        out.write("// Generated by gedcom/tools/gen_ansel_table.py from the Unicode %s\n"
                  "// character database. Do not edit; rerun the script.\n\n"
                  % unicodedata.unidata_version)
        out.write("// %d letters: %d with one mark, %d with two.\n" % (len(table), singles, doubles))
        out.write("// Writing: letter, first mark, second mark (0 if none), base; sorted by letter.\n")
        out.write("static const AnselLetterParts kAnselLetterParts[%d] = {\n" % len(encode))
        for cp, m1, m2, base in encode:
            out.write("    {0x%04X, 0x%04X, 0x%04X, 0x%04X}, // %s\n"
                      % (cp, m1, m2, base, unicodedata.name(chr(cp), "?")))
        out.write("};\n\n")
        out.write("// Reading: base, lower mark, higher mark (0 if none), letter; sorted by key.\n")
        out.write("static const AnselComposition kAnselCompositions[%d] = {\n" % len(decode))
        for key in sorted(decode):
            base, a, b = key
            out.write("    {0x%04X, 0x%04X, 0x%04X, 0x%04X},\n" % (base, a, b, decode[key]))
        out.write("};\n\n")
        out.write("// Characters outside the letter table that are written as their base letter.\n")
        out.write("static const AnselFallback kAnselFallbacks[%d] = {\n" % len(falls))
        for cp in sorted(falls):
            out.write("    {0x%04X, 0x%04X},\n" % (cp, falls[cp]))
        out.write("};\n")
    print("wrote %s: %d letters, %d compositions, %d fallbacks"
          % (target, len(table), len(decode), len(falls)))


if __name__ == "__main__":
    main()

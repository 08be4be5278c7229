#!/usr/bin/python3
"""Writes resources/inbuiltsample/kestrel.ged, the built-in sample file.

The Kestrels and every place, source and repository here are invented. The
family is written out below as data; the few details that are left to chance
(change dates, unique ids) come from a fixed seed, so running the script again
gives the same file byte for byte.

    /usr/bin/python3 resources/tools/make_sample.py
"""
import datetime
import os
import random
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_pictures import PICTURES  # noqa: E402

OUT = os.path.join(os.path.dirname(HERE), "inbuiltsample", "kestrel.ged")
EOL = "\r\n"
# Longest value piece before a CONC split, in bytes; keeps every line far below 255.
PIECE = 180

rnd = random.Random(1752)
TITLES = {p[0]: p[3] for p in PICTURES}

# ---------------------------------------------------------------------------
# Places: name as written, latitude, longitude (None when not known).
PLACES = {
    "thorn": ("Thornmere, Fenmarch, England", "N52.6112", "E0.2884"),
    "church": ("St Wendreda's Church, Thornmere, Fenmarch, England", "N52.6108", "E0.2901"),
    "millhouse": ("Mill House, Thornmere, Fenmarch, England", "N52.6150", "E0.2811"),
    "ashc": ("Ashcombe St Mary, Fenmarch, England", "N52.6420", "E0.3315"),
    "holl": ("Holloway Green, Fenmarch, England", "N52.5890", "E0.2102"),
    "salt": ("Saltbridge, Fenmarch, England", "N52.7501", "E0.3960"),
    "kings": ("Kingsmere, Oxleyshire, England", "N51.9012", "W1.2040"),
    "cambrook": ("Cambrook, Oxleyshire, England", "N51.8420", "W1.1175"),
    "harb": ("Harbourne, Oxleyshire, England", None, None),
    "sea": ("Aboard the frigate Kittiwake, at sea", None, None),
    "staub": ("Saint-Aubin-sur-Lys, Val-d'Orne, France", "N49.4301", "E0.9770"),
    "portell": ("Port Ellery, Queensbay County, Nova Scotia, Canada", "N44.3801", "W64.5202"),
    "linden": ("Lindenbrück, Kreis Ohrtal, Preußen, Deutschland", "N52.0105", "E10.3012"),
    "stare": ("Stare Łąki, Powiat Żarnów, Polska", "N51.2480", "E20.1710"),
    "ostvik": ("Østvika, Fjordland, Norge", "N61.2011", "E5.1230"),
    "inver": ("Inverbrae, Angusmuir, Scotland", "N56.6500", "W2.8900"),
    "hoogveld": ("Hoogveld, West-Vlaanderen, België", "N50.8390", "E2.8120"),
    "riviere": ("Rivière-aux-Saules, Québec, Canada", "N46.1012", "W72.9350"),
}

# ---------------------------------------------------------------------------
# Small builders for the data below.


def E(tag, date=None, place=None, **kw):
    """An event, attribute or LDS ordinance."""
    kw.update(tag=tag, date=date, place=place)
    return kw


def C(source, page=None, quay=None, **kw):
    """A citation of a source record."""
    kw.update(source=source, page=page, quay=quay)
    return kw


def M(picture, **kw):
    """An inline multimedia link in the GEDCOM 5.5 layout."""
    kw.update(picture=picture)
    return kw


PEOPLE = []
BY_KEY = {}
FAMILIES = []


class Person:
    def __init__(self, key, name, sex, events=(), **kw):
        self.key, self.name, self.sex, self.events = key, name, sex, list(events)
        self.kw = kw
        self.famc = []   # (family, pedi)
        self.fams = []
        PEOPLE.append(self)
        BY_KEY[key] = self


class Family:
    def __init__(self, key, husb, wife, kids=(), events=(), **kw):
        self.key, self.husb, self.wife, self.kids, self.events = key, husb, wife, list(kids), list(events)
        self.kw = kw
        FAMILIES.append(self)


def P(key, name, sex, *events, **kw):
    return Person(key, name, sex, events, **kw)


def F(key, husb, wife, kids, *events, **kw):
    return Family(key, husb, wife, kids, events, **kw)


# ---------------------------------------------------------------------------
# Repositories, sources, notes and multimedia records.

REPOS = [
    dict(key="r_fro", name="Fenmarch County Record Office",
         addr=["Old Corn Exchange", "Market Hill", "Saltbridge FM1 2AB", "England"],
         parts=dict(ADR1="Old Corn Exchange", ADR2="Market Hill", CITY="Saltbridge", STAE="Fenmarch", POST="FM1 2AB", CTRY="England"),
         phon=["+44 1632 960 118"], email="search@@fenmarch-records.example", www="https://fenmarch-records.example",
         note="Reading room open Tuesday to Friday. Parish registers are seen on film only; the originals are too fragile to handle."),
    dict(key="r_family", name="Kestrel family papers (private collection)",
         addr=["c/o Richard Kestrel", "7 Orchard Row", "Kingsmere OX9 4QD", "England"],
         parts=dict(ADR1="7 Orchard Row", CITY="Kingsmere", POST="OX9 4QD", CTRY="England"),
         note="The Bible, the letters of Florence Kestrel and a box of photographs, kept by the family."),
    dict(key="r_register", name="Saltbridge Register Office",
         addr=["Town Hall", "Saltbridge FM1 1AA", "England"],
         parts=dict(ADR1="Town Hall", CITY="Saltbridge", POST="FM1 1AA", CTRY="England"), phon=["+44 1632 960 200", "+44 1632 960 201"]),
    dict(key="r_nova", name="Queensbay County Archives",
         addr=["12 Water Street", "Port Ellery, Nova Scotia", "Canada"],
         parts=dict(ADR1="12 Water Street", CITY="Port Ellery", STAE="Nova Scotia", CTRY="Canada"),
         www="https://queensbay-archives.example"),
    dict(key="r_aubin", name="Archives communales de Saint-Aubin-sur-Lys",
         addr=["Mairie, place de l'Église", "Saint-Aubin-sur-Lys", "France"],
         parts=dict(ADR1="Mairie, place de l'Église", CITY="Saint-Aubin-sur-Lys", CTRY="France")),
    dict(key="r_shul", name="Library of the Saltbridge Hebrew Congregation",
         addr=["Synagogue Lane", "Saltbridge FM1 5JT", "England"],
         parts=dict(ADR1="Synagogue Lane", CITY="Saltbridge", POST="FM1 5JT", CTRY="England")),
]

SOURCES = [
    dict(key="s_parish", title="Parish registers of St Wendreda, Thornmere: baptisms, marriages and burials, 1680-1900",
         abbr="Thornmere PR", auth="Church of England, Parish of Thornmere",
         publ="Manuscript registers, 14 volumes; filmed by the Fenmarch County Record Office in 1971.",
         data=dict(events=[("BIRT, MARR, DEAT", "FROM 1680 TO 1900", "Thornmere, Fenmarch, England")], agnc="Parish of St Wendreda, Thornmere",
                   note="Volumes 3 and 4 (1741-1760) are damaged by damp; some entries are only partly legible."),
         repos=[("r_fro", [("PR/THO/1-14", "Film")])], objes=["o_church"], refn=("THO-PR", "Record office reference")),
    dict(key="s_bible", title="Kestrel family Bible", abbr="Family Bible",
         publ="The Holy Bible, printed at Saltbridge by J. Pell, 1788.",
         text="Births. John Kestrel son of William and Sarah was born Jan. 19th 1779.\nEdward son of John and Eliza born May 14 1805.\nLucy born Oct. 2 1808.\nMarried. Charles Kestrel to Harriet Whitlock, June 24th 1851, at St Wendreda's.",
         repos=[("r_family", [("Bible, shelf 1", "Book")])], inline_objes=["family_bible_page.png"], notes=["n_bible"]),
    dict(key="s_census", title="Census returns for the county of Fenmarch, 1841-1911", abbr="Fenmarch census",
         auth="Registrar of the Census", publ="Enumerators' books, filmed 1976.",
         data=dict(events=[("CENS", "FROM 1841 TO 1911", "Fenmarch, England")]),
         repos=[("r_fro", [("CEN/1841-1911", "Microfilm")])], objes=["o_census"]),
    dict(key="s_civil", title="Register of births, marriages and deaths, Saltbridge district", abbr="Saltbridge BMD",
         auth="Superintendent Registrar, Saltbridge", publ="Registers from 1 July 1837.",
         data=dict(events=[("BIRT, DEAT", "FROM 1837 TO 1990", "Saltbridge, Fenmarch, England"), ("MARR", "FROM 1837", "Saltbridge, Fenmarch, England")]),
         repos=[("r_register", [("SB/BMD", "Book")])]),
    dict(key="s_probate", title="Probate register of the Archdeaconry of Fenmarch", abbr="Fenmarch probate",
         auth="Archdeaconry Court of Fenmarch",
         data=dict(events=[("WILL, PROB", "BET 1700 AND 1858", "Fenmarch, England")], agnc="Archdeaconry Court of Fenmarch"),
         repos=[("r_fro", [("AF/W/1750-1760", "Manuscript")])], objes=["o_will"]),
    dict(key="s_meridian", title="Passenger list of the barque Meridian, Saltbridge to Port Ellery, 1847", abbr="Meridian 1847",
         publ="Copied from the harbour master's book, Port Ellery.",
         text="Kestrel, George, 33, shipwright\nKestrel, Ann, 30, his wife\nKestrel, James, 8\nKestrel, Mary Ann, 5",
         repos=[("r_nova", [("HM/1847/6", "Manuscript")])], objes=["o_meridian"]),
    dict(key="s_etatcivil", title="Registres d'état civil de Saint-Aubin-sur-Lys, 1793-1902", abbr="État civil Saint-Aubin",
         auth="Commune de Saint-Aubin-sur-Lys",
         data=dict(events=[("BIRT, MARR, DEAT", "FROM 1793 TO 1902", "Saint-Aubin-sur-Lys, Val-d'Orne, France")]),
         repos=[("r_aubin", [("E 1793-1902", "Book")])]),
    dict(key="s_letters", title="Letters of Florence Kestrel, 1875-1921", abbr="Florence letters",
         auth="Florence Kestrel", publ="Transcribed by Susan Kestrel, 1998; typescript of 212 pages.",
         repos=[("r_family", [("Letters box A", "Manuscript"), ("Transcript", "Book")])], objes=["o_letter"], notes=["n_florence"]),
    dict(key="s_chronicle", title="Thornmere Chronicle", abbr="Chronicle",
         publ="Thornmere: W. Pell and Sons, weekly, 1842-1968.", objes=["o_clipping"],
         repos=[("r_fro", [("NEWS/THO", "Newspaper")])]),
    dict(key="s_shul", title="Register of the Saltbridge Hebrew Congregation", abbr="Saltbridge congregation",
         auth="Saltbridge Hebrew Congregation",
         data=dict(events=[("BIRT, BARM, MARR, DEAT", "FROM 1868", "Saltbridge, Fenmarch, England")]),
         repos=[("r_shul", [("Reg. 1-6", "Book")])], notes=["n_shul"]),
    dict(key="s_army", title="Service papers, 3rd Battalion, Fenmarch Fusiliers, 1914-1919", abbr="Fusiliers papers",
         auth="War Office", repos=[("r_fro", [("MIL/3FF", "Manuscript")])], inline_objes=["albert_kestrel_uniform.jpg"]),
    dict(key="s_stones", title="Monumental inscriptions of St Wendreda's churchyard, Thornmere", abbr="Thornmere MIs",
         auth="Fenmarch Family History Society", publ="Saltbridge: the Society, 1987. 64 pages.",
         repos=[("r_fro", [("LIB/MI/THO", "Book")])]),
    dict(key="s_interview", title="Interview with Margaret Bell about the Kestrel family, 14 May 2001", abbr="Bell interview",
         auth="Richard Kestrel", text="Recorded at Kingsmere on a cassette; notes typed the same evening."),
    dict(key="s_lindenbrueck", title="Kirchenbuch der evangelischen Gemeinde Lindenbrück", abbr="KB Lindenbrück",
         auth="Evangelische Kirchengemeinde Lindenbrück", publ="Handschrift, 1850-1950."),
]

NOTES = {
    "n_ambrose": "Ambrose Kestrel is the first of the family found in Thornmere. He took the lease of Mill House Farm in 1718 and built the windmill on the rise above the mere; the mill stayed with his descendants for nearly two hundred years.\n\nHis will, written in June 1750, leaves the mill to his son Thomas and \"my second best bed and the brass pan\" to his daughter Dorcas.",
    "n_calendar": "Dates before 14 September 1752 are given in the Julian calendar, as the registers wrote them. Until 1752 the year began on 25 March, so a baptism in February 1720 by the old reckoning is February 1721 by ours; the family Bible and the transcripts write such dates with both years, like 11 FEB 1720/21.",
    "n_cousins": "William Kestrel and Sarah Ashdown were first cousins: William's father Thomas and Sarah's mother Mercy were brother and sister, both children of Ambrose and Judith. The licence was granted without objection.\n\nA second marriage of cousins followed in 1851, when Charles Kestrel married Harriet Whitlock, so Ambrose and Judith appear several times over in the pedigree of every later Kestrel.",
    "n_john": "John Kestrel married twice. His first wife, Eliza Penhallow of Kingsmere, died in March 1810 a few days after the birth of their third child, who lived less than two weeks. He married Martha Greaves of Holloway Green in February 1812; she outlived him by thirteen years and ran the mill with her stepson Edward.",
    "n_marie": "Marie-Thérèse Lécuyer was born at Saint-Aubin-sur-Lys in the eighth year of the Republic; her birth is entered in the civil register by the revolutionary calendar, on the 12th of Vendémiaire. She met Edward Kestrel when he was sent to Normandy to buy millstones, and she came to Thornmere in 1826. The family kept her French recipe book until 1940.",
    "n_george": "George Kestrel, his wife Ann and their two children sailed from Saltbridge on the barque Meridian in April 1847, after two bad harvests. They landed at Port Ellery in June. George found work as a shipwright and later built boats of his own; his grandson Duncan became harbour master there.",
    "n_florence": "Florence Kestrel never married. She taught at the Thornmere board school for thirty years and wrote two novels under the name F. K. Mere, neither of which sold.\n\nHer letters to her brother Walter run from 1875 to his death in 1919 and are the best record of the family in those years: the mill fire of 1887, Percy's stage career, Albert's last leave in 1917.",
    "n_percy": "Percy Kestrel left the corn trade at nineteen to go on the stage as \"The Great Merlino\", an illusionist. He toured the music halls of the Midlands and the North until 1931. The family did not approve; his aunt Florence kept his playbills all the same.",
    "n_albert": "Albert Kestrel enlisted in the 3rd Battalion, Fenmarch Fusiliers in 1915 and was killed near Hoogveld on the first day of the offensive, 31 July 1917. He has no known grave; his name is on the memorial at Thornmere.",
    "n_leonard": "Leonard Kestrel's first marriage ended in divorce in 1936. The decree nisi was granted in the autumn of 1935 and made absolute in March 1936. His son Peter stayed with him and was brought up by Leonard and his second wife Irene.",
    "n_daniel": "Daniel was adopted by Brian and Patricia Kestrel as a baby; the adoption order was made at Saltbridge in August 1976. His birth name is recorded here with his consent.",
    "n_shul": "The congregation's registers were kept in Hebrew and English side by side. Dates of religious events are given in the Hebrew calendar; the English column is not always filled in.",
    "n_bible": "The Bible came to Richard Kestrel from his grandfather Leonard. The family pages were written by at least four hands; the entries before 1805 were copied in at one sitting, probably by John Kestrel.",
    "n_surname": "The name Kestrel is found in Fenmarch from the late seventeenth century. Older entries spell it Kastrell, Kestrell and Castrel; this file uses the modern spelling throughout.",
    "n_rachel": "Rachel Abramsohn came to England with her parents in 1875 from Stare Łąki. She was naturalised in 1884. Her marriage to Walter Kestrel was at the register office; her family were reconciled to it after the birth of Samuel.",
    "n_mill": "The windmill at Thornmere was built by Ambrose Kestrel about 1720 and rebuilt after the fire of October 1887, when the cap and sails were lost in a gale. Steam milling in Saltbridge took its trade; Arthur Kestrel sold it in 1913 and it was pulled down in 1936. Only the brick base stands, in the garden of Mill House.",
    "n_canada": "The Canadian Kestrels descend from George Kestrel, who sailed in 1847. For three generations they built and kept boats at Port Ellery; Ian Kestrel, a marine biologist, settled in Québec. Their papers are with the Queensbay County Archives.",
    "n_research": "Research log, kept by Richard Kestrel.\n\n1995: began with the family Bible and my father's memories. 1996: searched the Thornmere registers on film at the record office; found Ambrose's baptism and the two cousin marriages. 1998: Susan finished the transcript of Aunt Florence's letters. 2001: interviewed Margaret Bell, who named every face in the 1910 photograph. 2003: letters from the Queensbay County Archives about George's voyage and from the mairie of Saint-Aubin-sur-Lys with Marie-Thérèse's birth entry.\n\nStill to do: the Lyle family before 1692; Lily Dawes after 1912; what became of Hester Fairweather.",
    "n_living": "Details of living people in this file are invented, like everything else in it.",
}
NOTE_EXTRA = {
    "n_calendar": dict(sour=C("s_parish", "Introduction to the transcript", 3)),
    "n_surname": dict(refn=("RN-1", "Research note")),
}

# Multimedia records: key, picture file, and the record's extras.
OBJES = [
    ("o_ambrose", "ambrose_kestrel_sketch.png", {}),
    ("o_edward", "edward_kestrel.jpg", {}),
    ("o_marie", "marie_therese_lecuyer.jpg", dict(note="Copied in 1960 from a daguerreotype that has since faded.")),
    ("o_charles", "charles_kestrel.jpg", {}),
    ("o_harriet", "harriet_whitlock.jpg", {}),
    ("o_arthur", "arthur_kestrel.jpg", {}),
    ("o_walter", "walter_kestrel.jpg", {}),
    ("o_rachel", "rachel_abramsohn.jpg", {}),
    ("o_florence", "florence_kestrel.jpg", dict(refn=("PH-0012", "Photograph"))),
    ("o_leonard", "leonard_kestrel.jpg", {}),
    ("o_samuel", "samuel_kestrel.jpg", {}),
    ("o_duncan", "duncan_kestrel.jpg", dict(sour=C("s_meridian", "Loose photograph in the harbour master's book", 1))),
    ("o_family1910", "kestrel_family_1910.jpg", dict(note="Left to right: Arthur, Edith, Albert, Ada, and the children Leonard and Dorothy.")),
    ("o_richard", "richard_kestrel.jpg", {}),
    ("o_church", "thornmere_church.png", {}),
    ("o_mill", "thornmere_mill.jpg", dict(notes=["n_mill"])),
    ("o_farm", "kestrel_farmhouse.jpg", {}),
    ("o_aubin", "saint_aubin_sur_lys.jpg", {}),
    ("o_portell", "port_ellery_harbour.jpg", {}),
    ("o_map", "thornmere_map.png", {}),
    ("o_linden", "lindenbrueck_market.jpg", {}),
    ("o_census", "census_1881_page.png", {}),
    ("o_meridian", "meridian_passenger_list.png", {}),
    ("o_will", "ambrose_kestrel_will.png", {}),
    ("o_letter", "florence_letter_1899.png", {}),
    ("o_clipping", "chronicle_clipping_1917.png", {}),
]

# ---------------------------------------------------------------------------
# The family, generation by generation.

# Before the Kestrels: Judith's parents.
P("edmund", "Edmund /Lyle/", "M",
  E("BIRT", "BET 1660 AND 1670", "ashc"),
  E("OCCU", value="Carpenter"),
  E("DEAT", "@#DJULIAN@ 2 FEB 1731", "ashc", sour=[C("s_parish", "Ashcombe burials 1731", 1)]))
P("prudence", "Prudence /Hale/", "F",
  E("BIRT", "ABT 1668"),
  E("DEAT", "BEF 1720", "ashc"))
F("f_lyle", "edmund", "prudence", ["judith"],
  E("MARR", "@#DJULIAN@ MAY 1692", "ashc"))

# Generation 1
P("ambrose", "Ambrose /Kestrel/", "M",
  E("BIRT", "@#DJULIAN@ 3 MAR 1694", "thorn", sour=[C("s_parish", "Baptisms 1694, folio 3", 2, even=("BIRT", "CHIL"))]),
  E("CHR", "@#DJULIAN@ 11 MAR 1694", "church", sour=[C("s_parish", "Baptisms 1694, folio 3", 3, data=("@#DJULIAN@ 11 MAR 1694", "Ambrose sonne of Wm Kastrell and Ann his wife"))]),
  E("OCCU", "FROM 1718 TO 1751", "thorn", value="Yeoman and miller"),
  E("PROP", value="Lease of Mill House Farm, 46 acres, and the windmill", date="1718"),
  E("RELI", value="Church of England"),
  E("WILL", "@#DJULIAN@ 4 JUN 1750", "thorn", sour=[C("s_probate", "Will no. 118", 3)]),
  E("DEAT", "@#DJULIAN@ 17 NOV 1751", "thorn", age="57y", caus="Fever"),
  E("BURI", "@#DJULIAN@ 20 NOV 1751", "church", sour=[C("s_parish", "Burials 1751", 3)]),
  E("PROB", "12 OCT 1752", "salt", agnc="Archdeaconry Court of Fenmarch",
    sour=[C("s_probate", "Register 1752, folio 88", 3, data=("12 OCT 1752", "Probate granted to Thomas Kestrel the son and sole executor.\nEffects under forty pounds."))]),
  E("BAPL", "12 MAR 1994", temp="LONDO", stat="COMPLETED"),
  E("ENDL", "4 MAY 1994", temp="LONDO", stat="COMPLETED", stat_date="4 MAY 1994"),
  notes=["n_ambrose", "n_calendar", "n_surname"], objes=["o_ambrose", "o_mill"], refn=("K-001", "Kestrel file number"), afn="9Z4K-7Q2",
  names=[dict(name="Ambrose /Kastrell/", note="Spelling of the baptism entry.")])
P("judith", "Judith /Lyle/", "F",
  E("BIRT", "CAL 1697", "ashc"),
  E("CHR", "@#DJULIAN@ 9 JAN 1697", "ashc", place_name="St Mary's Church, Ashcombe St Mary, Fenmarch, England", sour=[C("s_parish", "Ashcombe baptisms 1697", 2)]),
  E("DEAT", "8 APR 1766", "thorn", age="69y"),
  E("BURI", "11 APR 1766", "church", sour=[C("s_stones", "Stone 14", 2)]),
  E("BAPL", "12 MAR 1994", temp="LONDO", stat="COMPLETED"),
  E("CONL", "13 MAR 1994", temp="LONDO", stat="COMPLETED"))
F("f_ambrose", "ambrose", "judith", ["thomas1", "mercy", "josiah", "dorcas"],
  E("MARB", "@#DJULIAN@ 20 SEP 1719", "ashc", note="Banns read on three Sundays at Ashcombe."),
  E("MARR", "@#DJULIAN@ 12 OCT 1719", "ashc", place_name="St Mary's Church, Ashcombe St Mary, Fenmarch, England",
    husb_age="25y", wife_age="22y", sour=[C("s_parish", "Ashcombe marriages 1719", 2)]),
  E("SLGS", "20 JUN 1994", temp="LONDO", stat="COMPLETED"),
  objes=["o_farm"], refn=("KF-001", "Kestrel family number"))

# Generation 2
P("thomas1", "Thomas /Kestrel/", "M",
  E("BIRT", "11 FEB 1720/21", "thorn"),
  E("CHR", "19 FEB 1720/21", "church", sour=[C("s_parish", "Baptisms 1721, folio 9", 3, even=("CHR", "CHIL"))]),
  E("EDUC", value="Thornmere charity school"),
  E("OCCU", value="Miller and farmer"),
  E("RESI", "FROM 1746 TO 1789", "millhouse", addr=dict(lines=["Mill House", "Thornmere"], CITY="Thornmere")),
  E("DEAT", "2 DEC 1789", "thorn"),
  E("BURI", "6 DEC 1789", "church"),
  E("SLGC", "21 JUN 1994", temp="LONDO", stat="COMPLETED", famc="f_ambrose"),
  objes=["o_map"])
P("hannah", "Hannah /Cobb/", "F",
  E("BIRT", "ABT 1724", "holl"),
  E("DEAT", "AFT 1790", "thorn"))
F("f_thomas1", "thomas1", "hannah", ["elizabeth1748", "william1752", "anne1755", "thomas1758"],
  E("MARR", "17 APR 1746", "holl", sour=[C("s_parish", "Holloway Green marriages 1746", 2)]))
P("mercy", "Mercy /Kestrel/", "F",
  E("BIRT", "14 AUG 1723", "thorn"),
  E("DEAT", "JUN 1798", "ashc"))
P("nathaniel", "Nathaniel /Ashdown/", "M",
  E("BIRT", "1719", "ashc"),
  E("OCCU", value="Blacksmith"),
  E("DEAT", "24 DEC 1780", "ashc"))
F("f_mercy", "nathaniel", "mercy", ["sarah_a", "joseph_a"],
  E("MARR", "3 NOV 1745", "church"))
P("josiah", "Josiah /Kestrel/", "M",
  E("BIRT", "6 MAY 1726", "thorn"),
  E("DEAT", "JAN 1727", "thorn", age="8m"),
  E("BURI", "(in infancy, day not recorded)", "church"))
P("dorcas", "Dorcas /Kestrel/", "F",
  E("BIRT", "1729", "thorn"),
  E("OCCU", value="Dairymaid at Mill House"),
  E("NMR", value="0"),
  E("DEAT", "3 MAR 1790", "thorn"),
  E("BURI", "EST 1790", "church"))

# Generation 3
P("elizabeth1748", "Elizabeth /Kestrel/", "F",
  E("BIRT", "2 JAN 1748", "thorn"),
  E("DEAT", "ABT 1760", "thorn", age="CHILD"))
P("william1752", "William /Kestrel/", "M",
  E("BIRT", "28 SEP 1752", "thorn", note="Born a fortnight after the change of calendar."),
  E("CHR", "1 OCT 1752", "church"),
  E("OCCU", value="Miller"),
  E("DEAT", "9 MAR 1821", "thorn", age="68y 5m 9d"),
  E("BURI", "13 MAR 1821", "church", sour=[C("s_stones", "Stone 31", 3)]),
  objes=["o_mill"])
P("sarah_a", "Sarah /Ashdown/", "F",
  E("BIRT", "5 JUL 1754", "ashc"),
  E("DEAT", "1830", "thorn"))
F("f_william", "william1752", "sarah_a", ["john1779", "rebecca1782", "samuel1785", "mary1788"],
  E("MARL", "1 OCT 1776", "salt", agnc="Archdeaconry of Fenmarch", note="Licence granted though the parties are cousins."),
  E("MARR", "15 OCT 1776", "ashc", sour=[C("s_parish", "Ashcombe marriages 1776", 3)]),
  notes=["n_cousins"])
P("anne1755", "Anne /Kestrel/", "F",
  E("BIRT", "1755", "thorn"),
  E("DEAT", "AFT 1810"))
P("robert_f", "Robert /Fairweather/", "M",
  E("BIRT", "ABT 1750", "salt"),
  E("OCCU", value="Carter"),
  E("DEAT", "AFT 1800"))
F("f_anne", "robert_f", "anne1755", ["hester_f"],
  E("MARR", "1778", "thorn"))
P("hester_f", "Hester /Fairweather/", "F",
  E("BIRT", "BEF 1781", "salt"))
P("thomas1758", "Thomas /Kestrel/ the younger", "M",
  E("BIRT", "10 JUN 1758", "thorn"),
  E("OCCU", value="Mariner"),
  E("DEAT", "1812", "salt"),
  pieces=dict(GIVN="Thomas", SURN="Kestrel", NSFX="the younger"))
P("joseph_a", "Joseph /Ashdown/", "M",
  E("BIRT", "1757", "ashc"))

# Generation 4
P("john1779", "John /Kestrel/", "M",
  E("BIRT", "19 JAN 1779", "thorn", sour=[C("s_bible", None, 2)]),
  E("CHR", "24 JAN 1779", "church", sour=[C("s_parish", "Baptisms 1779", 3)]),
  E("OCCU", value="Miller"),
  E("CENS", "6 JUN 1841", "millhouse", sour=[C("s_census", "1841, schedule 12", 3)]),
  E("WILL", "3 MAR 1846", "thorn"),
  E("DEAT", "11 AUG 1848", "thorn", age="69y", caus="Dropsy", sour=[C("s_civil", "Deaths Sep quarter 1848, no. 211", 3)]),
  E("BURI", "15 AUG 1848", "church"),
  notes=["n_john"])
P("eliza_p", "Eliza /Penhallow/", "F",
  E("BIRT", "ABT 1783", "kings"),
  E("DEAT", "3 MAR 1810", "thorn", caus="Childbirth", age="27y"),
  E("BURI", "7 MAR 1810", "church"))
F("f_john_eliza", "john1779", "eliza_p", ["edward1805", "lucy1808", "eliza1810"],
  E("MARR", "20 JUN 1803", "kings", sour=[C("s_parish", "Kingsmere marriages, transcript", 1)]))
P("martha_g", "Martha /Greaves/", "F",
  E("BIRT", "12 MAY 1790", "holl"),
  E("CENS", "6 JUN 1841", "millhouse"),
  E("CENS", "30 MAR 1851", "millhouse", sour=[C("s_census", "1851, schedule 40", 3)]),
  E("DEAT", "30 OCT 1861", "thorn"))
F("f_john_martha", "john1779", "martha_g", ["george1813", "henry1816", "caroline1819"],
  E("MARR", "2 FEB 1812", "holl", note="The groom is described as a widower."),
  notes=["n_john"])
P("rebecca1782", "Rebecca /Kestrel/", "F",
  E("BIRT", "1782", "thorn"),
  E("DEAT", "1850", "salt"))
P("daniel_t", "Daniel /Thorne/", "M",
  E("BIRT", "1778", "salt"),
  E("OCCU", value="Saddler"))
F("f_rebecca", "daniel_t", "rebecca1782", ["amos_t"],
  E("MARR", "1805", "thorn"))
P("samuel1785", "Samuel /Kestrel/", "M",
  E("BIRT", "8 APR 1785", "thorn"),
  E("EVEN", "FROM 1803 TO 1805", "sea", type="Naval service", value="Able seaman"),
  E("DEAT", "21 OCT 1805", "sea", caus="Killed in action", age="20y"))
P("mary1788", "Mary /Kestrel/", "F",
  E("BIRT", "BET JAN 1788 AND MAR 1788", "thorn"),
  E("DEAT", "EST 1860"))

# Generation 5
P("edward1805", "Edward /Kestrel/", "M",
  E("BIRT", "14 MAY 1805", "thorn", sour=[C("s_bible", None, 2)]),
  E("CHR", "2 JUN 1805", "church", sour=[C("s_parish", "Baptisms 1805", 3)]),
  E("EDUC", "FROM 1815 TO 1820", "salt", value="Saltbridge Grammar School"),
  E("OCCU", "FROM 1826 TO 1850", value="Miller"),
  E("OCCU", "FROM 1850", value="Corn merchant"),
  E("CENS", "6 JUN 1841", "millhouse"),
  E("CENS", "30 MAR 1851", "millhouse", sour=[C("s_census", "1851, schedule 40", 3)]),
  E("CENS", "7 APR 1861", "thorn", addr=dict(lines=["4 Mere Street", "Thornmere"], ADR1="4 Mere Street", CITY="Thornmere")),
  E("DEAT", "22 JAN 1872", "thorn", sour=[C("s_civil", "Deaths Mar quarter 1872, no. 17", 3)]),
  E("BURI", "26 JAN 1872", "church"),
  objes=["o_edward", "o_aubin"])
P("marie_t", "Marie-Thérèse /Lécuyer/", "F",
  E("BIRT", "@#DFRENCH R@ 12 VEND 8", "staub", sour=[C("s_etatcivil", "Naissances an VIII, acte 41", 3,
    data=("@#DFRENCH R@ 13 VEND 8", "Marie Thérèse, fille de Jean Lécuyer, tonnelier, et de Marguerite Hébert"))]),
  E("NATI", value="French"),
  E("RELI", value="Catholic"),
  E("CENS", "30 MAR 1851", "millhouse"),
  E("DEAT", "5 MAR 1870", "thorn"),
  E("BURI", "9 MAR 1870", "church"),
  notes=["n_marie"], objes=["o_marie"],
  names=[dict(name="Marie-Thérèse /Kestrel/", note="Name after her marriage.")],
  marnm="Kestrel", pieces=dict(GIVN="Marie-Thérèse", SURN="Lécuyer"))
F("f_edward", "edward1805", "marie_t", ["charles1828", "emilie1831", "frederick1834"],
  E("MARC", "1 SEP 1826", "staub", agnc="Maître Duclos, notaire"),
  E("MARR", "6 SEP 1826", "staub", place_name="Église Saint-Aubin, Saint-Aubin-sur-Lys, Val-d'Orne, France",
    sour=[C("s_etatcivil", "Mariages 1826, acte 9", 3)], husb_age="21y", wife_age="26y"),
  objes=["o_aubin"])
P("lucy1808", "Lucy /Kestrel/", "F",
  E("BIRT", "2 OCT 1808", "thorn", sour=[C("s_bible", None, 2)]),
  E("DEAT", "INT 1880 (eighteen hundred and eighty, by the headstone)", "thorn"))
P("jonas_w", "Jonas /Whitlock/", "M",
  E("BIRT", "1801", "salt"),
  E("OCCU", value="Schoolmaster"),
  E("DEAT", "1866", "thorn"))
F("f_lucy", "jonas_w", "lucy1808", ["harriet_w"],
  E("MARR", "1830", "church"))
P("eliza1810", "Eliza /Kestrel/", "F",
  E("BIRT", "1 MAR 1810", "thorn"),
  E("DEAT", "14 MAR 1810", "thorn", age="13d"),
  E("BURI", "16 MAR 1810", "church"))
P("george1813", "George /Kestrel/", "M",
  E("BIRT", "7 JUL 1813", "thorn"),
  E("OCCU", value="Shipwright"),
  E("EMIG", "APR 1847", "salt", sour=[C("s_meridian", "Passenger no. 41", 3)]),
  E("IMMI", "JUN 1847", "portell", objes=[M("meridian_passenger_list.png")]),
  E("DEAT", "1889", "portell"),
  notes=["n_george", "n_canada"], objes=["o_portell"])
P("ann_p", "Ann /Pryor/", "F",
  E("BIRT", "1817", "holl"),
  E("EMIG", "APR 1847", "salt"),
  E("DEAT", "AFT 1881", "portell"))
F("f_george", "george1813", "ann_p", ["james1839", "maryann1842", "robert1848"],
  E("MARR", "11 NOV 1838", "holl"),
  E("RESI", "FROM 1847", "portell"))
P("henry1816", "Henry /Kestrel/", "M",
  E("BIRT", "16 SEP 1816", "thorn"),
  E("OCCU", value="Clerk"),
  E("DEAT", "BEF 1851", "salt"))
P("caroline1819", "Caroline /Kestrel/", "F",
  E("BIRT", "1819", "thorn"),
  E("OCCU", value="Dressmaker"),
  E("CENS", "30 MAR 1851", "thorn"),
  E("DEAT", "1901", "thorn"))
P("amos_t", "Amos /Thorne/", "M",
  E("BIRT", "1806", "salt"),
  E("OCCU", value="Saddler"))

# Generation 6
P("charles1828", "Charles /Kestrel/", "M",
  E("BIRT", "30 JUN 1828", "thorn"),
  E("CHR", "13 JUL 1828", "church", sour=[C("s_parish", "Baptisms 1828, no. 88", 3)]),
  E("OCCU", value="Corn merchant"),
  E("CENS", "30 MAR 1851", "millhouse"),
  E("CENS", "3 APR 1881", "millhouse", sour=[C("s_census", "1881, schedule 41", 3, objes=["o_census"])]),
  E("PROB", "MAY 1895", "salt"),
  E("DEAT", "3 FEB 1895", "thorn"),
  E("BURI", "7 FEB 1895", "church", objes=[M("kestrel_gravestone.png")], sour=[C("s_stones", "Stone 52", 3)]),
  asso=[("amos_t", "Godfather", C("s_parish", "Baptisms 1828, no. 88", 2))],
  objes=["o_charles"])
P("harriet_w", "Harriet /Whitlock/", "F",
  E("BIRT", "17 MAR 1832", "thorn"),
  E("DEAT", "11 DEC 1901", "thorn"),
  E("BURI", "14 DEC 1901", "church"),
  objes=["o_harriet"], marnm="Kestrel")
F("f_charles", "charles1828", "harriet_w", ["arthur1852", "walter1855", "florence1858", "alice1861", "ernest1864", "herbert1867", "maud1870"],
  E("MARR", "24 JUN 1851", "church", sour=[C("s_bible", None, 2), C("s_civil", "Marriages Jun quarter 1851, no. 44", 3)]),
  E("CENS", "7 APR 1861", "millhouse"),
  E("SLGS", "3 SEP 1996", temp="SLAKE", stat="COMPLETED"),
  nchi="7", notes=["n_cousins"],
  inline_objes=[M("marriage_certificate_1851.png", prim=True)])
P("emilie1831", "Émilie /Kestrel/", "F",
  E("BIRT", "2 FEB 1831", "thorn"),
  E("DEAT", "1899", "staub"))
P("louis_m", "Louis /Marchand/", "M",
  E("BIRT", "1826", "staub"),
  E("OCCU", value="Notaire"))
F("f_emilie", "louis_m", "emilie1831", [],
  E("MARR", "1856", "staub"),
  nchi="0", note="No children.")
P("frederick1834", "Frederick /Kestrel/", "M",
  E("BIRT", "1834", "thorn"),
  E("EDUC", "FROM 1852 TO 1856", "cambrook", value="Divinity"),
  E("ORDN", "21 DEC 1858", "cambrook", type="Deacon", agnc="Bishop of Oxleyshire"),
  E("OCCU", "FROM 1859", "ashc", value="Curate of Ashcombe St Mary"),
  E("DEAT", "1900", "salt"))
P("james1839", "James /Kestrel/", "M",
  E("BIRT", "1839", "holl"),
  E("OCCU", value="Shipwright"),
  E("DEAT", "1910", "portell"))
P("catherine_m", "Catherine /MacLeod/", "F",
  E("BIRT", "1841", "inver"),
  E("IMMI", "1858", "portell"),
  E("DEAT", "1918", "portell"))
F("f_james", "james1839", "catherine_m", ["duncan1863", "margaret1866"],
  E("MARR", "1862", "portell"))
P("maryann1842", "Mary Ann /Kestrel/", "F",
  E("BIRT", "1842", "holl"),
  E("DEAT", "1848", "portell"))
P("robert1848", "Robert /Kestrel/", "M",
  E("BIRT", "14 FEB 1848", "portell"),
  E("OCCU", value="Lighthouse keeper"),
  E("DEAT", "1922", "portell"))

# Generation 7
P("arthur1852", "Arthur /Kestrel/", "M",
  E("BIRT", "4 APR 1852", "thorn", sour=[C("s_civil", "Births Jun quarter 1852, no. 301", 3)]),
  E("OCCU", value="Corn merchant"),
  E("TITL", "1905", "salt", value="Alderman of Saltbridge"),
  E("CENS", "3 APR 1881", "millhouse", sour=[C("s_census", "1881, schedule 41", 3)]),
  E("CENS", "2 APR 1911", "millhouse"),
  E("DEAT", "7 NOV 1920", "thorn"),
  objes=["o_arthur"], notes=["n_mill"])
P("edith_r", "Edith /Rowe/", "F",
  E("BIRT", "1855", "salt"),
  E("DEAT", "1931", "thorn"))
F("f_arthur", "arthur1852", "edith_r", ["albert1877", "mabel1880", "percy1883"],
  E("MARR", "10 AUG 1876", "salt", sour=[C("s_civil", "Marriages Sep quarter 1876", 3)]),
  objes=["o_family1910"])
P("walter1855", "Walter /Kestrel/", "M",
  E("BIRT", "9 SEP 1855", "thorn"),
  E("OCCU", value="Bookseller"),
  E("RESI", "FROM 1879 TO 1919", "salt", addr=dict(lines=["21 Bridge Street", "Saltbridge"], ADR1="21 Bridge Street", CITY="Saltbridge", POST="FM1 3CD")),
  E("DEAT", "1 MAY 1919", "salt"),
  objes=["o_walter"])
P("rachel_a", "Rachel /Abramsohn/", "F",
  E("BIRT", "@#DHEBREW@ 14 NSN 5619", "stare", sour=[C("s_shul", "Register 1, p. 7", 2)]),
  E("IMMI", "1875", "salt"),
  E("NATU", "1884", "salt"),
  E("RELI", value="Jewish"),
  E("DEAT", "1937", "salt"),
  notes=["n_rachel"], objes=["o_rachel"])
F("f_walter", "walter1855", "rachel_a", ["samuel1881", "leah1884"],
  E("MARR", "16 MAR 1879", "salt", type="Civil", place_name="Register Office, Saltbridge, Fenmarch, England",
    sour=[C("s_civil", "Marriages Mar quarter 1879, no. 12", 3)]))
P("florence1858", "Florence /Kestrel/", "F",
  E("BIRT", "22 NOV 1858", "thorn"),
  E("EDUC", "FROM 1876 TO 1879", "cambrook", value="Teachers' training college"),
  E("GRAD", "1879", "cambrook"),
  E("OCCU", "FROM 1880 TO 1910", "thorn", value="Schoolteacher"),
  E("DSCR", value="Tall, with auburn hair; wore spectacles from 1880"),
  E("DEAT", "30 JAN 1933", "thorn"),
  notes=["n_florence"], objes=["o_florence", "o_letter"], nick="Florrie",
  sour=[C("s_letters", "Letters 1875-1921, passim", 3, note="Her own account of her life, in letters to her brother.")],
  asso=[("walter1855", "Correspondent", None)])
P("alice1861", "Alice /Kestrel/", "F",
  E("BIRT", "1861", "thorn"),
  E("DEAT", "1863", "thorn", caus="Scarlet fever", age="2y"))
P("ernest1864", "Ernest /Kestrel/", "M",
  E("BIRT", "1864", "thorn"),
  E("OCCU", value="Grain merchant"),
  E("RESI", "FROM 1888", "linden"),
  E("DEAT", "1931", "linden"))
P("johanna", "Johanna /Müller/", "F",
  E("BIRT", "1867", "linden", sour=[C("s_lindenbrueck", "Taufen 1867, Nr. 23", 2)]),
  E("RELI", value="Evangelisch"),
  E("DEAT", "1944", "linden"))
F("f_ernest", "ernest1864", "johanna", ["fred1891", "greta1894"],
  E("MARS", "2 MAY 1890", "linden", agnc="Notar Albrecht Weiß", type="Ehevertrag"),
  E("MARR", "1890", "linden", sour=[C("s_lindenbrueck", "Trauungen 1890, Nr. 4", 3)]),
  objes=["o_linden"])
P("herbert1867", "Herbert /Kestrel/", "M",
  E("BIRT", "1867", "thorn"),
  E("DEAT", "1868", "thorn", age="1y 2m"))
P("maud1870", "Maud /Kestrel/", "F",
  E("BIRT", "1870", "thorn"),
  E("DEAT", "1950", "thorn"))
P("duncan1863", "Duncan /Kestrel/", "M",
  E("BIRT", "1863", "portell"),
  E("BAPM", "1863", "portell", agnc="St Andrew's Presbyterian Church"),
  E("OCCU", value="Harbour master"),
  E("DEAT", "1930", "portell"),
  objes=["o_duncan", "o_portell"], notes=["n_canada"])
P("isobel_g", "Isobel /Grant/", "F",
  E("BIRT", "1866", "inver"),
  E("IMMI", "1884", "portell"))
F("f_duncan", "duncan1863", "isobel_g", ["hector1889", "jean1892"],
  E("MARR", "1888", "portell"))
P("margaret1866", "Margaret /Kestrel/", "F",
  E("BIRT", "1866", "portell"),
  E("DEAT", "1950", "portell"))

# Generation 8
P("albert1877", "Albert /Kestrel/", "M",
  E("BIRT", "2 JUN 1877", "thorn"),
  E("OCCU", value="Clerk to a corn merchant"),
  E("_MILT", "FROM 1915 TO 1917", type="3rd Battalion, Fenmarch Fusiliers", sour=[C("s_army", "Service no. 20417", 3)]),
  E("EVEN", "MAY 1917", "thorn", type="Last home leave", sour=[C("s_letters", "Letter of 20 May 1917", 2)]),
  E("DEAT", "31 JUL 1917", "hoogveld", caus="Killed in action", age="40y",
    sour=[C("s_chronicle", "9 November 1917, p. 3", 2, objes=["o_clipping"])]),
  notes=["n_albert"])
P("ada_p", "Ada /Pike/", "F",
  E("BIRT", "1880", "salt"),
  E("CHRA", "1898", "salt", agnc="Saltbridge Baptist Chapel", age="18y"),
  E("CENS", "2 APR 1911", "thorn"),
  E("DEAT", "1962", "thorn"))
F("f_albert", "albert1877", "ada_p", ["leonard1903", "dorothy1906", "stanley1910"],
  E("MARR", "26 DEC 1902", "church"))
P("mabel1880", "Mabel /Kestrel/", "F",
  E("BIRT", "1880", "thorn"),
  E("DEAT", "1955", "salt"))
P("thomas_l", "Thomas /Lowe/", "M",
  E("BIRT", "1876", "salt"))
F("f_mabel", "thomas_l", "mabel1880", ["vera1905"],
  E("MARR", "1903", "salt"))
P("percy1883", "Percival /Kestrel/", "M",
  E("BIRT", "15 AUG 1883", "thorn"),
  E("OCCU", "FROM 1902 TO 1931", value="Music-hall illusionist"),
  E("DEAT", "1948", "kings"),
  notes=["n_percy"], nick="Percy", alia="merlino",
  sour=[C("s_letters", "Letter of 3 May 1899", 2, data=("3 MAY 1899", "Percy says he will not go into the business; he has a turn at the Empire on Saturday and means to be a magician."))],
  inline_objes=[M("percy_merlino_poster.png")])
P("lily_d", "Lily /Dawes/", "F",
  E("BIRT", "ABT 1888", "salt"),
  E("OCCU", value="Dancer"))
F("f_percy", "percy1883", "lily_d", [],
  E("MARR", "12 APR 1910", "salt"),
  E("ANUL", "1912", "salt", note="Annulled at Lily's petition."))
P("merlino", "The Great /Merlino/", "M",
  E("EVEN", "4 OCT 1909", "salt", type="Stage performance", value="Saltbridge Empire",
    sour=[C("s_chronicle", "8 October 1909, p. 5", 1)]),
  alia="percy1883", note="Stage name of Percy Kestrel; kept as a record of its own because playbills and reviews name him only so.",
  inline_objes=[M("percy_merlino_poster.png")])
P("samuel1881", "Samuel /Kestrel/", "M",
  E("BIRT", "21 JAN 1881", "salt", sour=[C("s_civil", "Births Mar quarter 1881, no. 77", 3)]),
  E("BARM", "@#DHEBREW@ 2 SVN 5654", "salt", sour=[C("s_shul", "Register 2, p. 40", 3)]),
  E("OCCU", value="Watchmaker"),
  E("DEAT", "1950", "salt"),
  objes=["o_samuel"])
P("miriam_h", "Miriam /Halpern/", "F",
  E("BIRT", "1884", "salt"),
  E("DEAT", "1960", "salt"))
F("f_samuel", "samuel1881", "miriam_h", ["david1908", "ruth1911"],
  E("MARR", "@#DHEBREW@ 10 ELL 5666", "salt", type="Religious", sour=[C("s_shul", "Register 2, p. 88", 3)]))
P("leah1884", "Leah /Kestrel/", "F",
  E("BIRT", "1884", "salt"),
  E("DEAT", "1970", "salt"))
P("fred1891", "Friedrich /Kestrel/", "M",
  E("BIRT", "3 MAR 1891", "linden", sour=[C("s_lindenbrueck", "Taufen 1891, Nr. 12", 3)]),
  E("CONF", "1905", "linden"),
  E("EMIG", "1913", "linden"),
  E("OCCU", value="Timber merchant"),
  E("DEAT", "1960", "ostvik"),
  nick="Fred")
P("ingrid_s", "Ingrid /Sørensen/", "F",
  E("BIRT", "1895", "ostvik"),
  E("DEAT", "1981", "ostvik"))
F("f_fred", "fred1891", "ingrid_s", ["karl1920"],
  E("MARR", "1919", "ostvik"))
P("greta1894", "Margarete /Kestrel/", "F",
  E("BIRT", "1894", "linden"),
  E("CONF", "1908", "linden"),
  E("DEAT", "1978", "linden"),
  nick="Greta")
P("hector1889", "Hector /Kestrel/", "M",
  E("BIRT", "1889", "portell"),
  E("BAPM", "1889", "portell"),
  E("EVEN", "FROM 1916 TO 1918", type="Military service", value="Canadian Expeditionary Force"),
  E("DEAT", "1958", "portell"))
P("flora_c", "Flora /Campbell/", "F",
  E("BIRT", "1893", "portell"),
  E("DEAT", "1975", "portell"))
F("f_hector", "hector1889", "flora_c", ["malcolm1918"],
  E("MARR", "1915", "portell"))
P("jean1892", "Jean /Kestrel/", "F",
  E("BIRT", "1892", "portell"),
  E("DEAT", "1980", "portell"))
P("vera1905", "Vera /Lowe/", "F",
  E("BIRT", "1905", "salt"),
  E("DEAT", "1990", "salt"))

# Generation 9
P("leonard1903", "Leonard /Kestrel/", "M",
  E("BIRT", "12 OCT 1903", "thorn"),
  E("EDUC", "FROM 1921 TO 1924", "cambrook", value="Engineering"),
  E("GRAD", "JUN 1924", "cambrook"),
  E("OCCU", value="Civil engineer"),
  E("DEAT", "19 FEB 1979", "salt"),
  notes=["n_leonard"], objes=["o_leonard"])
P("gladys_h", "Gladys /Hurst/", "F",
  E("BIRT", "1906", "salt"),
  E("DEAT", "AFT 1950"))
F("f_leonard_gladys", "leonard1903", "gladys_h", ["peter1930"],
  E("MARR", "2 JUN 1928", "salt"),
  E("DIVF", "OCT 1935", "salt"),
  E("DIV", "14 MAR 1936", "salt", note="Decree absolute."),
  notes=["n_leonard"])
P("irene_v", "Irene /Voss/", "F",
  E("BIRT", "1912", "salt"),
  E("DEAT", "2001", "salt"))
F("f_leonard_irene", "leonard1903", "irene_v", ["margaret1940", "brian1943"],
  E("ENGA", "DEC 1937", "salt"),
  E("MARR", "21 MAY 1938", "salt"))
P("dorothy1906", "Dorothy /Kestrel/", "F",
  E("BIRT", "1906", "thorn"),
  E("DEAT", "1995", "thorn"))
P("stanley1910", "Stanley /Kestrel/", "M",
  E("BIRT", "1910", "thorn"),
  E("_MILT", "FROM 1940 TO 1945", type="Royal Air Force, ground crew"),
  E("DEAT", "1984", "salt"))
P("joan_e", "Joan /Ellis/", "F",
  E("BIRT", "1913", "salt"),
  E("DEAT", "2005", "salt"))
F("f_stanley", "stanley1910", "joan_e", ["alan1937"],
  E("MARR", "1936", "salt"))
P("david1908", "David /Kestrel/", "M",
  E("BIRT", "1908", "salt"),
  E("OCCU", value="Watchmaker"),
  E("DEAT", "1991", "salt"))
P("esther_l", "Esther /Lazarus/", "F",
  E("BIRT", "1911", "salt"),
  E("DEAT", "2003", "salt"))
F("f_david", "david1908", "esther_l", ["michael1935", "naomi1938"],
  E("MARR", "1933", "salt", type="Religious"))
P("ruth1911", "Ruth /Kestrel/", "F",
  E("BIRT", "1911", "salt"),
  E("DEAT", "2000", "salt"))
P("karl1920", "Karl /Kestrel/", "M",
  E("BIRT", "1920", "ostvik"),
  E("OCCU", value="Ship's engineer"),
  E("DEAT", "1999", "ostvik"))
P("hilde_b", "Hilde /Bauer/", "F",
  E("BIRT", "1924", "linden"),
  E("DEAT", "2012", "ostvik"))
F("f_karl", "karl1920", "hilde_b", ["sabine1948"],
  E("MARR", "1946", "ostvik"))
P("malcolm1918", "Malcolm /Kestrel/", "M",
  E("BIRT", "1918", "portell"),
  E("DEAT", "2001", "portell"))
P("dorothy_f", "Dorothy /Fraser/", "F",
  E("BIRT", "1921", "portell"),
  E("DEAT", "2010", "portell"))
F("f_malcolm", "malcolm1918", "dorothy_f", ["ian1947", "heather1950"],
  E("MARR", "1945", "portell"))

# Generation 10
P("peter1930", "Peter /Kestrel/", "M",
  E("BIRT", "8 AUG 1930", "salt"),
  E("OCCU", value="Schoolmaster"),
  E("RETI", "JUL 1990", "salt"),
  E("DEAT", "17 SEP 2009", "salt"),
  E("CREM", "24 SEP 2009", "salt"),
  inline_sources=[("Recollections of Peter Kestrel, told to his son Richard in 1995", "He remembered the mill sails still turning in 1936.")])
P("sheila_d", "Sheila /Dunn/", "F",
  E("BIRT", "1933", "salt"))
F("f_peter", "peter1930", "sheila_d", ["richard1957", "susan1960"],
  E("MARR", "16 JUL 1955", "church", husb_age="24y", wife_age="22y"),
  E("EVEN", "16 JUL 2005", "salt", type="Golden wedding", note="Lunch for forty at the Bridge Hotel."),
  inline_objes=[M("peter_and_sheila_wedding.jpg")])
P("margaret1940", "Margaret /Kestrel/", "F",
  E("BIRT", "1940", "salt"),
  sour=[C("s_interview", None, 1)])
P("roger_b", "Roger /Bell/", "M",
  E("BIRT", "1937", "salt"),
  E("DEAT", "2015", "salt"))
F("f_margaret", "roger_b", "margaret1940", ["claire1964"],
  E("MARR", "1962", "salt"))
P("brian1943", "Brian /Kestrel/", "M",
  E("BIRT", "4 MAR 1943", "salt"),
  E("OCCU", value="Chemist"),
  resn="locked")
P("patricia_m", "Patricia /Moss/", "F",
  E("BIRT", "1945", "kings"))
F("f_brian", "brian1943", "patricia_m", ["daniel1975", "emma1979"],
  E("MARR", "7 SEP 1968", "kings"),
  inline_objes=[M("brian_patricia_daniel.jpg")],
  child_rel={"daniel1975": "Adopted"})
P("daniel1975", "Daniel /Kestrel/", "M",
  E("BIRT", "23 NOV 1975", "harb"),
  E("ADOP", "12 AUG 1976", "salt", adop=("f_brian", "BOTH")),
  notes=["n_daniel"], pedi="adopted",
  names=[dict(name="Daniel James /Hartley/", note="Name at birth.")])
P("emma1979", "Emma /Kestrel/", "F",
  E("BIRT", "1979", "salt"))
P("michael1935", "Michael /Kestrel/", "M",
  E("BIRT", "1935", "salt"),
  E("DEAT", "2018", "salt"))
P("judith_k", "Judith /Klein/", "F",
  E("BIRT", "1938", "salt"))
F("f_michael", "michael1935", "judith_k", ["jonathan1962", "deborah1965"],
  E("MARR", "1960", "salt", type="Religious"))
P("naomi1938", "Naomi /Kestrel/", "F",
  E("BIRT", "1938", "salt"))
P("alan1937", "Alan /Kestrel/", "M",
  E("BIRT", "1937", "salt"),
  E("DEAT", "2020", "salt"))
P("sabine1948", "Sabine /Kestrel/", "F",
  E("BIRT", "1948", "ostvik"))
P("ian1947", "Ian /Kestrel/", "M",
  E("BIRT", "1947", "portell"))
P("annemarie", "Anne-Marie /Côté/", "F",
  E("BIRT", "1950", "riviere"))
F("f_ian", "ian1947", "annemarie", ["chloe1975"],
  E("MARR", "1972", "riviere"))
P("heather1950", "Heather /Kestrel/", "F",
  E("BIRT", "1950", "portell"))

# Generation 11
P("richard1957", "Richard /Kestrel/", "M",
  E("BIRT", "2 FEB 1957", "salt"),
  E("EDUC", "FROM 1975 TO 1978", "cambrook", value="History"),
  E("GRAD", "1978", "cambrook"),
  E("OCCU", value="Archivist"),
  E("IDNO", value="4471", type="Reader's ticket, Fenmarch County Record Office"),
  E("RESI", "FROM 1990", "kings", addr=dict(lines=["7 Orchard Row", "Kingsmere OX9 4QD"], ADR1="7 Orchard Row", CITY="Kingsmere", POST="OX9 4QD", CTRY="England"),
    phon="+44 1632 960 555"),
  objes=["o_richard"], subm=True, notes=["n_research"])
P("helen_w", "Helen /Ward/", "F",
  E("BIRT", "1959", "kings"))
F("f_richard", "richard1957", "helen_w", ["thomas1987", "sophie1990"],
  E("MARR", "14 SEP 1985", "kings"))
P("susan1960", "Susan /Kestrel/", "F",
  E("BIRT", "1960", "salt"))
P("claire1964", "Claire /Bell/", "F",
  E("BIRT", "1964", "salt"))
P("jonathan1962", "Jonathan /Kestrel/", "M",
  E("BIRT", "1962", "salt"),
  E("BARM", "@#DHEBREW@ 12 SVN 5735", "salt"))
P("rebecca_lw", "Rebecca /Lowenthal/", "F",
  E("BIRT", "1964", "salt"))
F("f_jonathan", "jonathan1962", "rebecca_lw", ["ethan1993", "hannah1996"],
  E("MARR", "1990", "salt", type="Religious"))
P("deborah1965", "Deborah /Kestrel/", "F",
  E("BIRT", "1965", "salt"),
  E("BASM", "1977", "salt"))
P("priya_r", "Priya /Raman/", "F",
  E("BIRT", "1977", "salt"))
F("f_daniel", "daniel1975", "priya_r", ["oliver2004"],
  E("MARR", "2002", "salt"))
P("chloe1975", "Chloé /Kestrel/", "F",
  E("BIRT", "1975", "riviere"),
  E("FCOM", "1983", "riviere"))
P("mathieu", "Mathieu /Lévesque/", "M",
  E("BIRT", "1972", "riviere"))
F("f_chloe", "mathieu", "chloe1975", ["lea2003"],
  E("MARR", "2000", "riviere"))

# Generation 12
P("thomas1987", "Thomas /Kestrel/", "M",
  E("BIRT", "1987", "kings"),
  E("GRAD", "2009", "cambrook"))
P("sophie1990", "Sophie /Kestrel/", "F",
  E("BIRT", "1990", "kings"))
P("ethan1993", "Ethan /Kestrel/", "M",
  E("BIRT", "1993", "salt"))
P("hannah1996", "Hannah /Kestrel/", "F",
  E("BIRT", "1996", "salt"),
  E("BASM", "@#DHEBREW@ 3 IYR 5768", "salt"))
P("oliver2004", "Oliver /Kestrel/", "M",
  E("BIRT", "2004", "salt"),
  E("BLES", "2004", "salt", note="A naming blessing held by the family at home."))
P("lea2003", "Léa /Lévesque/", "F",
  E("BIRT", "2003", "riviere"),
  E("FCOM", "2011", "riviere"))

# ---------------------------------------------------------------------------
# The forebears of Edmund Lyle, the file's first person, and of Hannah Cobb:
# four generations of Lyles above Edmund, so the sample's reports of his
# ancestors and the pedigree of Anne Kestrel have people to show. They come
# last, and draw their change dates and unique ids from a random stream of
# their own, so every record above keeps its id, its dates and its ids.

P("richard_l", "Richard /Lyle/", "M",
  E("BIRT", "ABT 1632", "ashc"),
  E("OCCU", value="Carpenter and wheelwright"),
  E("DEAT", "@#DJULIAN@ 14 JAN 1694", "ashc", sour=[C("s_parish", "Ashcombe burials 1694", 2)]))
P("margery_p", "Margery /Pell/", "F",
  E("BIRT", "ABT 1636", "holl"),
  E("DEAT", "AFT 1701", "ashc"))
P("susanna_l", "Susanna /Lyle/", "F",
  E("BIRT", "ABT 1659", "ashc"),
  E("DEAT", "1723", "salt"))
F("f_richard_l", "richard_l", "margery_p", ["susanna_l", "edmund"],
  E("MARR", "@#DJULIAN@ 3 JUN 1658", "holl"))
P("john_l", "John /Lyle/", "M",
  E("BIRT", "ABT 1604", "ashc"),
  E("OCCU", value="Carpenter"),
  E("DEAT", "@#DJULIAN@ 2 SEP 1667", "ashc"))
P("agnes_w", "Agnes /Warde/", "F",
  E("BIRT", "ABT 1608"),
  E("DEAT", "BEF 1660", "ashc"))
F("f_john_l", "john_l", "agnes_w", ["richard_l"],
  E("MARR", "ABT 1630", "ashc"))
P("william_pe", "William /Pell/", "M",
  E("BIRT", "ABT 1610", "holl"),
  E("OCCU", value="Husbandman"),
  E("DEAT", "1671", "holl"))
P("alice_f", "Alice /Foster/", "F",
  E("BIRT", "ABT 1613", "holl"),
  E("DEAT", "AFT 1675", "holl"))
F("f_pell", "william_pe", "alice_f", ["margery_p"],
  E("MARR", "@#DJULIAN@ 21 OCT 1634", "holl"))
P("robert_l", "Robert /Lyle/", "M",
  E("BIRT", "ABT 1575"),
  E("DEAT", "@#DJULIAN@ 9 MAR 1631", "ashc"))
P("joan_c", "Joan /Crane/", "F",
  E("BIRT", "ABT 1580"),
  E("DEAT", "AFT 1631", "ashc"))
F("f_robert_l", "robert_l", "joan_c", ["john_l"],
  E("MARR", "ABT 1602", "ashc"))
P("samuel_c", "Samuel /Cobb/", "M",
  E("BIRT", "ABT 1694", "holl"),
  E("OCCU", value="Thatcher"),
  E("DEAT", "@#DJULIAN@ 6 APR 1750", "holl"))
P("mary_w", "Mary /Wren/", "F",
  E("BIRT", "ABT 1699", "salt"),
  E("DEAT", "1768", "holl"))
F("f_cobb", "samuel_c", "mary_w", ["hannah"],
  E("MARR", "@#DJULIAN@ 30 MAY 1721", "holl"))

FOREBEARS = {"richard_l", "margery_p", "susanna_l", "f_richard_l", "john_l", "agnes_w", "f_john_l", "william_pe",
             "alice_f", "f_pell", "robert_l", "joan_c", "f_robert_l", "samuel_c", "mary_w", "f_cobb"}
forebears_rnd = random.Random(1658)

# ---------------------------------------------------------------------------
# Writing GEDCOM lines.

LINES = []


def line(level, tag, value=None, xref=None):
    parts = [str(level)]
    if xref:
        parts.append("@%s@" % xref)
    parts.append(tag)
    text = " ".join(parts)
    if value is not None and value != "":
        text += " " + value
    LINES.append(text)


def split_piece(text):
    """Cuts one paragraph into pieces of at most PIECE bytes for CONC lines.

    A cut falls only between two ASCII letters or digits, so no piece starts or
    ends with a space and no multi-byte character is cut in two."""
    pieces = []
    while len(text.encode("utf-8")) > PIECE:
        cut = None
        size = 0
        for i, ch in enumerate(text):
            size += len(ch.encode("utf-8"))
            if size > PIECE:
                break
            if i > 0 and text[i - 1].isascii() and text[i - 1].isalnum() and ch.isascii() and ch.isalnum():
                cut = i
        if cut is None:
            sys.exit("cannot split text: " + text[:40])
        pieces.append(text[:cut])
        text = text[cut:]
    pieces.append(text)
    return pieces


def text_lines(level, tag, text, xref=None):
    """A text value over CONT (new line) and CONC (long line) lines."""
    first = True
    for para in text.split("\n"):
        for j, piece in enumerate(split_piece(para)):
            if first:
                line(level, tag, piece, xref)
                first = False
            else:
                line(level + 1, "CONT" if j == 0 else "CONC", piece)


XREF = {}


def assign(prefix, keys):
    for n, key in enumerate(keys, 1):
        if key in XREF:
            sys.exit("duplicate key " + key)
        XREF[key] = "%s%d" % (prefix, n)


def ptr(key):
    return "@%s@" % XREF[key]


def chan(level=1, gen=None):
    gen = gen or rnd
    year = gen.randrange(2003, 2024)
    month = gen.choice("JAN FEB MAR APR MAY JUN JUL AUG SEP OCT NOV DEC".split())
    day = gen.randrange(1, 29)
    line(level, "CHAN")
    line(level + 1, "DATE", "%d %s %d" % (day, month, year))
    line(level + 2, "TIME", "%02d:%02d:%02d" % (gen.randrange(8, 23), gen.randrange(60), gen.randrange(60)))


def uid(gen=None):
    gen = gen or rnd
    return "".join(gen.choice("0123456789ABCDEF") for _ in range(32))


def random_of(key):
    """The random stream of a record's change date and unique id."""
    return forebears_rnd if key in FOREBEARS else rnd


def place(level, key, name=None):
    pname, lat, lon = PLACES[key]
    line(level, "PLAC", name or pname)
    if lat:
        line(level + 1, "MAP")
        line(level + 2, "LATI", lat)
        line(level + 2, "LONG", lon)


def address(level, addr, phon=None):
    text_lines(level, "ADDR", "\n".join(addr["lines"]))
    for tag in ("ADR1", "ADR2", "CITY", "STAE", "POST", "CTRY"):
        if tag in addr:
            line(level + 1, tag, addr[tag])
    if phon:
        line(level, "PHON", phon)


def picture_form(name):
    return "jpeg" if name.endswith(".jpg") else "png"


def inline_obje(level, m):
    name = m["picture"]
    line(level, "OBJE")
    line(level + 1, "FORM", picture_form(name))
    line(level + 1, "TITL", TITLES[name])
    line(level + 1, "FILE", name)
    if m.get("prim"):
        line(level + 1, "_PRIM", "Y")


def objes(level, items):
    for item in items:
        if isinstance(item, dict):
            inline_obje(level, item)
        else:
            line(level, "OBJE", ptr(item))


def cite(level, c):
    line(level, "SOUR", ptr(c["source"]))
    if c.get("page"):
        line(level + 1, "PAGE", c["page"])
    if c.get("even"):
        line(level + 1, "EVEN", c["even"][0])
        line(level + 2, "ROLE", c["even"][1])
    if c.get("data"):
        line(level + 1, "DATA")
        line(level + 2, "DATE", c["data"][0])
        text_lines(level + 2, "TEXT", c["data"][1])
    if c.get("quay") is not None:
        line(level + 1, "QUAY", str(c["quay"]))
    objes(level + 1, c.get("objes", []))
    if c.get("note"):
        text_lines(level + 1, "NOTE", c["note"])


def event(level, ev):
    tag = ev["tag"]
    value = ev.get("value")
    if tag in ("BIRT", "DEAT", "CHR", "BURI", "MARR") and not ev.get("date") and not ev.get("place"):
        value = "Y"
    text_lines(level, tag, value or "")
    if ev.get("type"):
        line(level + 1, "TYPE", ev["type"])
    if ev.get("date"):
        line(level + 1, "DATE", ev["date"])
    if ev.get("temp"):
        line(level + 1, "TEMP", ev["temp"])
    if ev.get("place"):
        place(level + 1, ev["place"], ev.get("place_name"))
    if ev.get("addr"):
        address(level + 1, ev["addr"], ev.get("phon"))
    if ev.get("stat"):
        line(level + 1, "STAT", ev["stat"])
        if ev.get("stat_date"):
            line(level + 2, "DATE", ev["stat_date"])
    if ev.get("age"):
        line(level + 1, "AGE", ev["age"])
    for who in ("husb", "wife"):
        if ev.get(who + "_age"):
            line(level + 1, who.upper())
            line(level + 2, "AGE", ev[who + "_age"])
    if ev.get("agnc"):
        line(level + 1, "AGNC", ev["agnc"])
    if ev.get("caus"):
        line(level + 1, "CAUS", ev["caus"])
    if ev.get("famc"):
        line(level + 1, "FAMC", ptr(ev["famc"]))
    if ev.get("adop"):
        line(level + 1, "FAMC", ptr(ev["adop"][0]))
        line(level + 2, "ADOP", ev["adop"][1])
    for c in ev.get("sour", []):
        cite(level + 1, c)
    objes(level + 1, ev.get("objes", []))
    if ev.get("note"):
        text_lines(level + 1, "NOTE", ev["note"])


def name_lines(name, pieces=None, nick=None, marnm=None, type_=None, note=None):
    line(1, "NAME", name)
    if type_:
        line(2, "TYPE", type_)
    given, surname = name.split("/")[0].strip(), name.split("/")[1]
    pieces = pieces or dict(GIVN=given, SURN=surname)
    for tag in ("NPFX", "GIVN"):
        if tag in pieces:
            line(2, tag, pieces[tag])
    if nick:
        line(2, "NICK", nick)
    for tag in ("SPFX", "SURN", "NSFX"):
        if tag in pieces:
            line(2, tag, pieces[tag])
    if marnm:
        line(2, "_MARNM", marnm)
    if note:
        text_lines(2, "NOTE", note)


LDS = ("BAPL", "CONL", "ENDL", "SLGC", "SLGS")


def write_person(rin, p):
    kw = p.kw
    line(0, "INDI", xref=XREF[p.key])
    if kw.get("resn"):
        line(1, "RESN", kw["resn"])
    name_lines(p.name, kw.get("pieces"), kw.get("nick"), kw.get("marnm"))
    for extra in kw.get("names", []):
        type_ = "married" if extra["name"].endswith("/Kestrel/") and p.sex == "F" else ("birth" if p.key == "daniel1975" else "aka")
        name_lines(extra["name"], type_=type_, note=extra.get("note"))
    line(1, "SEX", p.sex)
    for ev in p.events:
        if ev["tag"] not in LDS:
            event(1, ev)
    for ev in p.events:
        if ev["tag"] in LDS:
            event(1, ev)
    for fam, pedi in p.famc:
        line(1, "FAMC", ptr(fam.key))
        if pedi:
            line(2, "PEDI", pedi)
    for fam in p.fams:
        line(1, "FAMS", ptr(fam.key))
    for other, rela, c in kw.get("asso", []):
        line(1, "ASSO", ptr(other))
        line(2, "TYPE", "INDI")
        line(2, "RELA", rela)
        if c:
            cite(2, c)
    if kw.get("alia"):
        line(1, "ALIA", ptr(kw["alia"]))
    if kw.get("subm"):
        line(1, "SUBM", ptr("u_richard"))
        line(1, "ANCI", ptr("u_richard"))
        line(1, "DESI", ptr("u_society"))
    if kw.get("afn"):
        line(1, "RFN", "1001:KESTREL")
        line(1, "AFN", kw["afn"])
    if kw.get("refn"):
        line(1, "REFN", kw["refn"][0])
        line(2, "TYPE", kw["refn"][1])
    line(1, "RIN", str(rin))
    line(1, "_UID", uid(random_of(p.key)))
    for n in kw.get("notes", []):
        line(1, "NOTE", ptr(n))
    if kw.get("note"):
        text_lines(1, "NOTE", kw["note"])
    for c in kw.get("sour", []):
        cite(1, c)
    for desc, text in kw.get("inline_sources", []):
        text_lines(1, "SOUR", desc)
        text_lines(2, "TEXT", text)
        line(2, "QUAY", "1")
    objes(1, [o for o in kw.get("objes", [])])
    objes(1, kw.get("inline_objes", []))
    chan(gen=random_of(p.key))


def write_family(rin, f):
    kw = f.kw
    line(0, "FAM", xref=XREF[f.key])
    if f.husb:
        line(1, "HUSB", ptr(f.husb))
    if f.wife:
        line(1, "WIFE", ptr(f.wife))
    for kid in f.kids:
        line(1, "CHIL", ptr(kid))
        rel = kw.get("child_rel", {}).get(kid)
        if rel:
            line(2, "_FREL", rel)
            line(2, "_MREL", rel)
    if kw.get("nchi"):
        line(1, "NCHI", kw["nchi"])
    for ev in f.events:
        if ev["tag"] not in LDS:
            event(1, ev)
    for ev in f.events:
        if ev["tag"] in LDS:
            event(1, ev)
    if kw.get("refn"):
        line(1, "REFN", kw["refn"][0])
        line(2, "TYPE", kw["refn"][1])
    line(1, "RIN", str(rin))
    line(1, "_UID", uid(random_of(f.key)))
    for n in kw.get("notes", []):
        line(1, "NOTE", ptr(n))
    if kw.get("note"):
        text_lines(1, "NOTE", kw["note"])
    objes(1, kw.get("objes", []))
    objes(1, kw.get("inline_objes", []))
    chan(gen=random_of(f.key))


HEAD_NOTE = ("This is the built-in sample file of Rootmere. The Kestrel family of Thornmere, their places, "
             "sources and pictures are all invented; any likeness to real people is chance.\n\n"
             "The file shows most of what GEDCOM 5.5 can hold: thirteen generations from the 1660s to today, "
             "a second marriage, a divorce, an adoption, two marriages of cousins, people still living, "
             "dates in the Julian, Hebrew and French republican calendars, places with coordinates, "
             "sources with repositories, and pictures.")


def write_header():
    line(0, "HEAD")
    line(1, "SOUR", "RTM_SAMPLE")
    line(2, "NAME", "Rootmere sample builder")
    line(2, "VERS", "1.0")
    line(2, "CORP", "Morvan Software Ltd")
    text_lines(3, "ADDR", "Harbour Studios, Quay Road\nKingsmere OX9 1AA\nEngland")
    line(4, "CITY", "Kingsmere")
    line(4, "POST", "OX9 1AA")
    line(4, "CTRY", "England")
    line(3, "PHON", "+44 1632 960 000")
    line(2, "DATA", "Kestrel family of Thornmere")
    line(3, "DATE", "14 MAR 2024")
    line(3, "COPR", "Invented sample data; free to copy and change.")
    line(1, "DEST", "ANY")
    line(1, "DATE", "14 MAR 2024")
    line(2, "TIME", "10:22:05")
    line(1, "SUBM", ptr("u_richard"))
    line(1, "SUBN", ptr("subn"))
    line(1, "FILE", "kestrel.ged")
    line(1, "COPR", "Copyright 2024 Morvan Software Ltd. Invented data.")
    line(1, "GEDC")
    line(2, "VERS", "5.5")
    line(2, "FORM", "LINEAGE-LINKED")
    line(1, "CHAR", "UTF-8")
    line(1, "LANG", "English")
    line(1, "PLAC")
    line(2, "FORM", "Town, County, Country")
    text_lines(1, "NOTE", HEAD_NOTE)


def write_submitters():
    line(0, "SUBM", xref=XREF["u_richard"])
    line(1, "NAME", "Richard Kestrel")
    address(1, dict(lines=["7 Orchard Row", "Kingsmere OX9 4QD", "England"], ADR1="7 Orchard Row", CITY="Kingsmere", POST="OX9 4QD", CTRY="England"))
    line(1, "PHON", "+44 1632 960 555")
    line(1, "EMAIL", "richard@@kestrel-family.example")
    line(1, "LANG", "English")
    line(1, "LANG", "French")
    line(1, "OBJE", ptr("o_richard"))
    line(1, "RFN", "1001")
    line(1, "RIN", "1")
    line(1, "NOTE", ptr("n_living"))
    line(1, "NOTE", ptr("n_research"))
    chan()
    line(0, "SUBM", xref=XREF["u_society"])
    line(1, "NAME", "Fenmarch Family History Society")
    address(1, dict(lines=["c/o Fenmarch County Record Office", "Market Hill", "Saltbridge FM1 2AB"], ADR1="Market Hill", CITY="Saltbridge", POST="FM1 2AB"))
    line(1, "WWW", "https://fenmarch-fhs.example")
    line(1, "LANG", "English")
    line(1, "RIN", "2")
    chan()
    line(0, "SUBN", xref=XREF["subn"])
    line(1, "SUBM", ptr("u_richard"))
    line(1, "FAMF", "Kestrel of Thornmere")
    line(1, "TEMP", "LONDO")
    line(1, "ANCE", "4")
    line(1, "DESC", "3")
    line(1, "ORDI", "yes")
    line(1, "RIN", "1")


def write_notes():
    for n, (key, text) in enumerate(NOTES.items(), 1):
        text_lines(0, "NOTE", text, xref=XREF[key])
        extra = NOTE_EXTRA.get(key, {})
        if extra.get("sour"):
            cite(1, extra["sour"])
        if extra.get("refn"):
            line(1, "REFN", extra["refn"][0])
            line(2, "TYPE", extra["refn"][1])
        line(1, "RIN", str(n))
        chan()


def write_sources():
    for n, s in enumerate(SOURCES, 1):
        line(0, "SOUR", xref=XREF[s["key"]])
        data = s.get("data")
        if data:
            line(1, "DATA")
            for events, date, plac in data["events"]:
                line(2, "EVEN", events)
                line(3, "DATE", date)
                line(3, "PLAC", plac)
            if data.get("agnc"):
                line(2, "AGNC", data["agnc"])
            if data.get("note"):
                text_lines(2, "NOTE", data["note"])
        if s.get("auth"):
            text_lines(1, "AUTH", s["auth"])
        text_lines(1, "TITL", s["title"])
        if s.get("abbr"):
            line(1, "ABBR", s["abbr"])
        if s.get("publ"):
            text_lines(1, "PUBL", s["publ"])
        if s.get("text"):
            text_lines(1, "TEXT", s["text"])
        for repo, calns in s.get("repos", []):
            line(1, "REPO", ptr(repo))
            for caln, medi in calns:
                line(2, "CALN", caln)
                line(3, "MEDI", medi)
        if s.get("refn"):
            line(1, "REFN", s["refn"][0])
            line(2, "TYPE", s["refn"][1])
        line(1, "RIN", str(n))
        for note in s.get("notes", []):
            line(1, "NOTE", ptr(note))
        objes(1, s.get("objes", []))
        objes(1, [M(pic) for pic in s.get("inline_objes", [])])
        chan()


def write_repos():
    for n, r in enumerate(REPOS, 1):
        line(0, "REPO", xref=XREF[r["key"]])
        line(1, "NAME", r["name"])
        address(1, dict(lines=r["addr"], **r["parts"]))
        for phon in r.get("phon", []):
            line(1, "PHON", phon)
        if r.get("email"):
            line(1, "EMAIL", r["email"])
        if r.get("www"):
            line(1, "WWW", r["www"])
        if r.get("note"):
            text_lines(1, "NOTE", r["note"])
        line(1, "RIN", str(n))
        chan()


MEDIA_TYPE = {"portrait": "photo", "group": "photo", "place": "photo", "map": "map", "poster": "card"}


def media_type(name):
    kind, params = next((p[1], p[2]) for p in PICTURES if p[0] == name)
    if kind == "place" and params.get("scene") == "grave":
        return "tombstone"
    if kind == "document":
        return "newspaper" if params.get("style") == "newspaper" else "manuscript"
    return MEDIA_TYPE[kind]


def write_objes():
    for n, (key, name, extra) in enumerate(OBJES, 1):
        line(0, "OBJE", xref=XREF[key])
        line(1, "FILE", name)
        line(2, "FORM", picture_form(name))
        line(3, "TYPE", media_type(name))
        line(2, "TITL", TITLES[name])
        if extra.get("refn"):
            line(1, "REFN", extra["refn"][0])
            line(2, "TYPE", extra["refn"][1])
        line(1, "RIN", str(n))
        if extra.get("note"):
            text_lines(1, "NOTE", extra["note"])
        for note in extra.get("notes", []):
            line(1, "NOTE", ptr(note))
        if extra.get("sour"):
            cite(1, extra["sour"])
        chan()


def link_families():
    for f in FAMILIES:
        for spouse in (f.husb, f.wife):
            if spouse:
                BY_KEY[spouse].fams.append(f)
        for kid in f.kids:
            child = BY_KEY[kid]
            child.famc.append((f, child.kw.get("pedi") or ("birth" if f.key in ("f_brian",) else None)))


ENGLISH = {"thorn", "church", "millhouse", "ashc", "holl", "salt"}
CENSUS = [("6 JUN 1841", 1841), ("30 MAR 1851", 1851), ("7 APR 1861", 1861), ("2 APR 1871", 1871),
          ("3 APR 1881", 1881), ("5 APR 1891", 1891), ("31 MAR 1901", 1901), ("2 APR 1911", 1911)]
JEWISH = {"samuel1881", "leah1884", "david1908", "ruth1911", "michael1935", "naomi1938", "jonathan1962",
          "deborah1965", "ethan1993", "hannah1996", "rachel_a", "miriam_h", "esther_l", "judith_k", "rebecca_lw"}
JOBS = dict(dorothy1906="Post office clerk", ruth1911="Nurse", malcolm1918="Fisherman", roger_b="Solicitor",
            alan1937="Bus driver", sheila_d="Librarian", patricia_m="Teacher", judith_k="Pharmacist",
            naomi1938="Violinist", sabine1948="Architect", ian1947="Marine biologist", annemarie="Notary",
            heather1950="Nurse", helen_w="Physiotherapist", susan1960="Translator", claire1964="Veterinary surgeon",
            emma1979="Software developer", rebecca_lw="Doctor", priya_r="Pharmacist", mathieu="Carpenter",
            thomas1987="Engineer", sophie1990="Student", margaret1940="Teacher", daniel1975="Paramedic",
            jonathan1962="Accountant", deborah1965="Journalist", michael1935="Watchmaker", irene_v="Typist",
            joan_e="Seamstress", esther_l="Milliner", maud1870="Housekeeper", leah1884="Milliner",
            margaret1866="Schoolteacher", jean1892="Telephonist", vera1905="Shop assistant", greta1894="Teacher")
MONTHS = "JAN FEB MAR APR MAY JUN JUL AUG SEP OCT NOV DEC".split()


def year_of(date):
    """The Gregorian or Julian year of a date, None for other calendars."""
    if not date or (date.startswith("@#D") and not date.startswith("@#DJULIAN@")):
        return None
    m = re.search(r"(?<![0-9])(1[0-9]{3}|20[0-9]{2})(?![0-9])", date)
    return int(m.group(1)) if m else None


def exact_day(date):
    m = re.match(r"^(\d{1,2}) ([A-Z]{3}) (\d{4})$", date or "")
    if not m or m.group(2) not in MONTHS:
        return None
    return datetime.date(int(m.group(3)), MONTHS.index(m.group(2)) + 1, int(m.group(1)))


def gedcom_day(day):
    return "%d %s %d" % (day.day, MONTHS[day.month - 1], day.year)


def find(p, tag):
    return next((e for e in p.events if e["tag"] == tag), None)


def enrich():
    """Adds the routine entries a researcher collects from registers and census
    returns: baptisms, burials and census entries of the English Kestrels."""
    for p in PEOPLE:
        birth, death = find(p, "BIRT"), find(p, "DEAT")
        by = year_of(birth["date"]) if birth else None
        dy = year_of(death["date"]) if death else None
        christian = p.key not in JEWISH
        if birth and christian and birth.get("place") in ENGLISH and not find(p, "CHR") and by and 1753 <= by <= 1900:
            day = exact_day(birth["date"])
            if day:
                chr_day = day + datetime.timedelta(days=rnd.randrange(7, 40))
                p.events.append(E("CHR", gedcom_day(chr_day), "church",
                                  sour=[C("s_parish", "Baptisms %d, no. %d" % (chr_day.year, rnd.randrange(1, 120)), 3)]))
        if death and christian and death.get("place") in ENGLISH and not find(p, "BURI") and not find(p, "CREM") and dy and dy < 1990:
            day = exact_day(death["date"])
            if day:
                p.events.append(E("BURI", gedcom_day(day + datetime.timedelta(days=rnd.randrange(3, 6))), "church",
                                  sour=[C("s_stones", "Stone %d" % rnd.randrange(1, 240), rnd.choice([1, 2, 3]))]))
        for ev, label in ((birth, "Births"), (death, "Deaths")):
            y = year_of(ev["date"]) if ev else None
            if ev and ev.get("place") in ENGLISH and y and y >= 1837 and not ev.get("sour"):
                ev["sour"] = [C("s_civil", "%s %d, entry %d" % (label, y, rnd.randrange(1, 400)), 3)]
        if p.key in JOBS and not find(p, "OCCU"):
            p.events.append(E("OCCU", value=JOBS[p.key]))
        if birth and death and birth.get("place") in ENGLISH and death.get("place") in ENGLISH and by and dy:
            for date, year in CENSUS:
                if by < year < dy and not any(e["tag"] == "CENS" and year_of(e["date"]) == year for e in p.events):
                    home = birth["place"] if year - by < 18 else death["place"]
                    home = "millhouse" if home == "church" else home
                    p.events.append(E("CENS", date, home, sour=[C("s_census", "%d, schedule %d" % (year, rnd.randrange(1, 90)), 3)]))
        # events in the order of their years; undated ones stay after the one before them
        keyed, last = [], 0
        for ev in p.events:
            y = year_of(ev.get("date"))
            if ev["tag"] == "BIRT":
                y = y or 0
            last = y if y is not None else last
            keyed.append((last, ev["tag"] not in ("BIRT",), ev))
        p.events = [ev for _y, _b, ev in sorted(keyed, key=lambda k: (k[0], k[1]))]


def main():
    enrich()
    assign("I", [p.key for p in PEOPLE])
    assign("F", [f.key for f in FAMILIES])
    assign("S", [s["key"] for s in SOURCES])
    assign("R", [r["key"] for r in REPOS])
    assign("N", list(NOTES))
    assign("O", [o[0] for o in OBJES])
    assign("U", ["u_richard", "u_society"])
    assign("SN", ["subn"])
    link_families()
    write_header()
    write_submitters()
    for rin, p in enumerate(PEOPLE, 1):
        write_person(rin, p)
    for rin, f in enumerate(FAMILIES, 1):
        write_family(rin, f)
    write_notes()
    write_sources()
    write_repos()
    write_objes()
    line(0, "TRLR")
    data = EOL.join(LINES) + EOL
    with open(OUT, "wb") as out:
        out.write(data.encode("utf-8"))
    print("%s: %d lines, %d bytes" % (os.path.relpath(OUT), len(LINES), len(data.encode("utf-8"))))


if __name__ == "__main__":
    main()

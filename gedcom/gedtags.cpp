/*
 * Defines the shared tag strings, lists them in one pointer array, and builds from that array the
 * tag list, the test for standard tags and the starting content of each parser's tag table. A tag
 * read from a line goes through CGedTagTable::Intern, which hands back its pooled upper-case
 * string together with a number. That string can then be passed to IsStandard or compared with the
 * constants by GedSameTag. All and IsStandard build their containers on first use and only read
 * them afterwards, while a CGedTagTable changes as it interns.
 */
#include "gedcom/gedtags.h"

#include "gedcom/gednode.h"

#include <QSet>
#include <QStringList>

namespace GedTag {
// A const at namespace scope is private to its file unless an earlier declaration says extern, so
// gedtags.h has to stay included above these definitions for other files to link to them.
// QStringLiteral places the characters in the program's static data and copies of the string point
// to the same characters, which is what lets GedSameTag decide most matches by pointer.
const QString ABBR = QStringLiteral("ABBR");
const QString ADDR = QStringLiteral("ADDR");
const QString ADOP = QStringLiteral("ADOP");
const QString ADR1 = QStringLiteral("ADR1");
const QString ADR2 = QStringLiteral("ADR2");
const QString ADR3 = QStringLiteral("ADR3");
const QString AFN = QStringLiteral("AFN");
const QString AGE = QStringLiteral("AGE");
const QString AGNC = QStringLiteral("AGNC");
const QString ALIA = QStringLiteral("ALIA");
const QString ANCE = QStringLiteral("ANCE");
const QString ANCI = QStringLiteral("ANCI");
const QString ANUL = QStringLiteral("ANUL");
const QString ASSO = QStringLiteral("ASSO");
const QString AUTH = QStringLiteral("AUTH");
const QString BAPL = QStringLiteral("BAPL");
const QString BAPM = QStringLiteral("BAPM");
const QString BARM = QStringLiteral("BARM");
const QString BASM = QStringLiteral("BASM");
const QString BIRT = QStringLiteral("BIRT");
const QString BLES = QStringLiteral("BLES");
const QString BLOB = QStringLiteral("BLOB");
const QString BURI = QStringLiteral("BURI");
const QString CALN = QStringLiteral("CALN");
const QString CAST = QStringLiteral("CAST");
const QString CAUS = QStringLiteral("CAUS");
const QString CENS = QStringLiteral("CENS");
const QString CHAN = QStringLiteral("CHAN");
const QString CHAR = QStringLiteral("CHAR");
const QString CHIL = QStringLiteral("CHIL");
const QString CHR = QStringLiteral("CHR");
const QString CHRA = QStringLiteral("CHRA");
const QString CITY = QStringLiteral("CITY");
const QString CONC = QStringLiteral("CONC");
const QString CONF = QStringLiteral("CONF");
const QString CONL = QStringLiteral("CONL");
const QString CONT = QStringLiteral("CONT");
const QString COPR = QStringLiteral("COPR");
const QString CORP = QStringLiteral("CORP");
const QString CREM = QStringLiteral("CREM");
const QString CTRY = QStringLiteral("CTRY");
const QString DATA = QStringLiteral("DATA");
const QString DATE = QStringLiteral("DATE");
const QString DEAT = QStringLiteral("DEAT");
const QString DESC = QStringLiteral("DESC");
const QString DESI = QStringLiteral("DESI");
const QString DEST = QStringLiteral("DEST");
const QString DIV = QStringLiteral("DIV");
const QString DIVF = QStringLiteral("DIVF");
const QString DSCR = QStringLiteral("DSCR");
const QString EDUC = QStringLiteral("EDUC");
const QString EMAIL = QStringLiteral("EMAIL");
const QString EMIG = QStringLiteral("EMIG");
const QString ENDL = QStringLiteral("ENDL");
const QString ENGA = QStringLiteral("ENGA");
const QString EVEN = QStringLiteral("EVEN");
const QString FACT = QStringLiteral("FACT");
const QString FAM = QStringLiteral("FAM");
const QString FAMC = QStringLiteral("FAMC");
const QString FAMF = QStringLiteral("FAMF");
const QString FAMS = QStringLiteral("FAMS");
const QString FAX = QStringLiteral("FAX");
const QString FCOM = QStringLiteral("FCOM");
const QString FILE = QStringLiteral("FILE");
const QString FONE = QStringLiteral("FONE");
const QString FORM = QStringLiteral("FORM");
const QString GEDC = QStringLiteral("GEDC");
const QString GIVN = QStringLiteral("GIVN");
const QString GRAD = QStringLiteral("GRAD");
const QString HEAD = QStringLiteral("HEAD");
const QString HUSB = QStringLiteral("HUSB");
const QString IDNO = QStringLiteral("IDNO");
const QString IMMI = QStringLiteral("IMMI");
const QString INDI = QStringLiteral("INDI");
const QString LANG = QStringLiteral("LANG");
const QString LATI = QStringLiteral("LATI");
const QString LEGA = QStringLiteral("LEGA");
const QString LONG = QStringLiteral("LONG");
const QString MAP = QStringLiteral("MAP");
const QString MARB = QStringLiteral("MARB");
const QString MARC = QStringLiteral("MARC");
const QString MARL = QStringLiteral("MARL");
const QString MARR = QStringLiteral("MARR");
const QString MARS = QStringLiteral("MARS");
const QString MEDI = QStringLiteral("MEDI");
const QString NAME = QStringLiteral("NAME");
const QString NATI = QStringLiteral("NATI");
const QString NATU = QStringLiteral("NATU");
const QString NCHI = QStringLiteral("NCHI");
const QString NICK = QStringLiteral("NICK");
const QString NMR = QStringLiteral("NMR");
const QString NOTE = QStringLiteral("NOTE");
const QString NPFX = QStringLiteral("NPFX");
const QString NSFX = QStringLiteral("NSFX");
const QString OBJE = QStringLiteral("OBJE");
const QString OCCU = QStringLiteral("OCCU");
const QString ORDI = QStringLiteral("ORDI");
const QString ORDN = QStringLiteral("ORDN");
const QString PAGE = QStringLiteral("PAGE");
const QString PEDI = QStringLiteral("PEDI");
const QString PHON = QStringLiteral("PHON");
const QString PLAC = QStringLiteral("PLAC");
const QString POST = QStringLiteral("POST");
const QString PROB = QStringLiteral("PROB");
const QString PROP = QStringLiteral("PROP");
const QString PUBL = QStringLiteral("PUBL");
const QString QUAY = QStringLiteral("QUAY");
const QString REFN = QStringLiteral("REFN");
const QString RELA = QStringLiteral("RELA");
const QString RELI = QStringLiteral("RELI");
const QString REPO = QStringLiteral("REPO");
const QString RESI = QStringLiteral("RESI");
const QString RESN = QStringLiteral("RESN");
const QString RETI = QStringLiteral("RETI");
const QString RFN = QStringLiteral("RFN");
const QString RIN = QStringLiteral("RIN");
const QString ROLE = QStringLiteral("ROLE");
const QString ROMN = QStringLiteral("ROMN");
const QString SEX = QStringLiteral("SEX");
const QString SLGC = QStringLiteral("SLGC");
const QString SLGS = QStringLiteral("SLGS");
const QString SOUR = QStringLiteral("SOUR");
const QString SPFX = QStringLiteral("SPFX");
const QString SSN = QStringLiteral("SSN");
const QString STAE = QStringLiteral("STAE");
const QString STAT = QStringLiteral("STAT");
const QString SUBM = QStringLiteral("SUBM");
const QString SUBN = QStringLiteral("SUBN");
const QString SURN = QStringLiteral("SURN");
const QString TEMP = QStringLiteral("TEMP");
const QString TEXT = QStringLiteral("TEXT");
const QString TIME = QStringLiteral("TIME");
const QString TITL = QStringLiteral("TITL");
const QString TRLR = QStringLiteral("TRLR");
const QString TYPE = QStringLiteral("TYPE");
const QString VERS = QStringLiteral("VERS");
const QString WIFE = QStringLiteral("WIFE");
const QString WILL = QStringLiteral("WILL");
const QString WWW = QStringLiteral("WWW");

namespace {
// A new tag needs an entry here besides its constant and its extern declaration. Without it, All
// leaves the tag out, IsStandard answers false for it and CGedTagTable does not start with it.
// Keep the entries alphabetical, because All passes on this order unchanged. The array holds
// addresses, so it copies no strings and does not depend on when the constants are constructed.
const QString *const kAllTags[] = {
    &ABBR, &ADDR, &ADOP, &ADR1, &ADR2, &ADR3, &AFN, &AGE,
    &AGNC, &ALIA, &ANCE, &ANCI, &ANUL, &ASSO, &AUTH, &BAPL,
    &BAPM, &BARM, &BASM, &BIRT, &BLES, &BLOB, &BURI, &CALN,
    &CAST, &CAUS, &CENS, &CHAN, &CHAR, &CHIL, &CHR, &CHRA,
    &CITY, &CONC, &CONF, &CONL, &CONT, &COPR, &CORP, &CREM,
    &CTRY, &DATA, &DATE, &DEAT, &DESC, &DESI, &DEST, &DIV,
    &DIVF, &DSCR, &EDUC, &EMAIL, &EMIG, &ENDL, &ENGA, &EVEN,
    &FACT, &FAM, &FAMC, &FAMF, &FAMS, &FAX, &FCOM, &FILE,
    &FONE, &FORM, &GEDC, &GIVN, &GRAD, &HEAD, &HUSB, &IDNO,
    &IMMI, &INDI, &LANG, &LATI, &LEGA, &LONG, &MAP, &MARB,
    &MARC, &MARL, &MARR, &MARS, &MEDI, &NAME, &NATI, &NATU,
    &NCHI, &NICK, &NMR, &NOTE, &NPFX, &NSFX, &OBJE, &OCCU,
    &ORDI, &ORDN, &PAGE, &PEDI, &PHON, &PLAC, &POST, &PROB,
    &PROP, &PUBL, &QUAY, &REFN, &RELA, &RELI, &REPO, &RESI,
    &RESN, &RETI, &RFN, &RIN, &ROLE, &ROMN, &SEX, &SLGC,
    &SLGS, &SOUR, &SPFX, &SSN, &STAE, &STAT, &SUBM, &SUBN,
    &SURN, &TEMP, &TEXT, &TIME, &TITL, &TRLR, &TYPE, &VERS,
    &WIFE, &WILL, &WWW,
};

// Read by the program but added to GEDCOM in 5.5.1, so not standard 5.5.
const QString *const kNewerTags[] = {
    &ADR3,
    &EMAIL,
    &FACT,
    &FAX,
    &FONE,
    &LATI,
    &LONG,
    &MAP,
    &ROMN,
    &WWW,
};
} // namespace

// The reference stays valid until the program's statics are destroyed, so callers need not copy
// the list.
const QStringList &All()
{
    // Filled once, on the first call, and the language makes that step safe when several threads
    // arrive together. The first call must come after the constants above are constructed, so not
    // from another file's static initialiser, since whatever is copied here is kept for the rest
    // of the run.
    static const QStringList all = [] {
        QStringList list;
        for (const QString *tag : kAllTags)
            list.append(*tag);
        return list;
    }();
    return all;
}

// The lookup is exact and case-sensitive, so pass the upper-case form that Intern returns: "BIRT"
// is found, "birt" is not. Tags outside the table, such as "_UID", and the empty string give
// false.
bool IsStandard(const QString &tag)
{
    static const QSet<QString> standard = [] {
        QSet<QString> set;
        for (const QString *known : kAllTags)
            set.insert(*known);
        // The set is built by subtraction: 139 tags go in, 10 come out and 129 remain. A tag added
        // to kAllTags therefore counts as standard unless it is listed in kNewerTags too.
        for (const QString *newer : kNewerTags)
            set.remove(*newer);
        return set;
    }();
    return standard.contains(tag);
}
} // namespace GedTag

// ---------------------------------------------------------------------------

CGedTagTable::CGedTagTable()
    : m_pool(true)
{
    // A new table starts in the same state as a cleared one, already holding the constants.
    Clear();
}

void CGedTagTable::Clear()
{
    // Empty the pool first and seed it second; the other way round would drop the constants as
    // well, and standard tags would no longer come back as the shared strings. A non-standard tag
    // interned again after this may have different storage from a copy handed out before, and
    // GedSameTag then matches the two by text.
    m_pool.Clear();
    for (const QString *tag : GedTag::kAllTags)
        m_pool.Add(*tag);
}

// For callers that don't need the number. It is still looked up and remembered the first time a
// tag is seen.
QString CGedTagTable::Intern(QStringView tag)
{
    quint16 number = 0;
    return Intern(tag, &number);
}

QString CGedTagTable::Intern(QStringView tag, quint16 *number)
{
    // An empty tag passes as ASCII and goes to the pool unchanged.
    bool ascii = true;
    for (const QChar ch : tag)
        if (ch.unicode() >= 0x80)
            ascii = false;
    // Rare: a tag in another script. Upper-case it the platform's way; the
    // result is then looked up as it is.
    const QString converted = ascii ? QString() : tag.toString().toUpper();
    // Points to the number slot the pool keeps with the tag's entry. A negative value means that
    // the number has not been fetched yet. The result is written back through the pointer, so
    // after a first "BIRT" has called GedTagNumber, the next one finds its number in the slot.
    int *known = nullptr;
    // The view doesn't own its characters, so converted has to be a named local that outlives this
    // call. Its length can differ from the tag's: "straße" becomes "STRASSE", the same entry as
    // that tag spelled in plain ASCII.
    const QString text = m_pool.Intern(ascii ? tag : QStringView(converted), &known);
    // The table of tags takes a lock; each parser asks it once per tag.
    if (*known < 0)
        *known = GedTagNumber(text);
    *number = quint16(*known);
    return text;
}

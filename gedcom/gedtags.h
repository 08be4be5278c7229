#pragma once
// One shared string per GEDCOM tag. Every tag comparison goes through these,
// so each spelling exists once, and nodes of standard tags share the string's
// storage instead of holding a copy each.
#include <QString>
#include <QStringView>

#include "gedcom/gedstringpool.h"

class QStringList;

namespace GedTag {
extern const QString ABBR;
extern const QString ADDR;
extern const QString ADOP;
extern const QString ADR1;
extern const QString ADR2;
extern const QString ADR3;
extern const QString AFN;
extern const QString AGE;
extern const QString AGNC;
extern const QString ALIA;
extern const QString ANCE;
extern const QString ANCI;
extern const QString ANUL;
extern const QString ASSO;
extern const QString AUTH;
extern const QString BAPL;
extern const QString BAPM;
extern const QString BARM;
extern const QString BASM;
extern const QString BIRT;
extern const QString BLES;
extern const QString BLOB;
extern const QString BURI;
extern const QString CALN;
extern const QString CAST;
extern const QString CAUS;
extern const QString CENS;
extern const QString CHAN;
extern const QString CHAR;
extern const QString CHIL;
extern const QString CHR;
extern const QString CHRA;
extern const QString CITY;
extern const QString CONC;
extern const QString CONF;
extern const QString CONL;
extern const QString CONT;
extern const QString COPR;
extern const QString CORP;
extern const QString CREM;
extern const QString CTRY;
extern const QString DATA;
extern const QString DATE;
extern const QString DEAT;
extern const QString DESC;
extern const QString DESI;
extern const QString DEST;
extern const QString DIV;
extern const QString DIVF;
extern const QString DSCR;
extern const QString EDUC;
extern const QString EMAIL;
extern const QString EMIG;
extern const QString ENDL;
extern const QString ENGA;
extern const QString EVEN;
extern const QString FACT;
extern const QString FAM;
extern const QString FAMC;
extern const QString FAMF;
extern const QString FAMS;
extern const QString FAX;
extern const QString FCOM;
extern const QString FILE;
extern const QString FONE;
extern const QString FORM;
extern const QString GEDC;
extern const QString GIVN;
extern const QString GRAD;
extern const QString HEAD;
extern const QString HUSB;
extern const QString IDNO;
extern const QString IMMI;
extern const QString INDI;
extern const QString LANG;
extern const QString LATI;
extern const QString LEGA;
extern const QString LONG;
extern const QString MAP;
extern const QString MARB;
extern const QString MARC;
extern const QString MARL;
extern const QString MARR;
extern const QString MARS;
extern const QString MEDI;
extern const QString NAME;
extern const QString NATI;
extern const QString NATU;
extern const QString NCHI;
extern const QString NICK;
extern const QString NMR;
extern const QString NOTE;
extern const QString NPFX;
extern const QString NSFX;
extern const QString OBJE;
extern const QString OCCU;
extern const QString ORDI;
extern const QString ORDN;
extern const QString PAGE;
extern const QString PEDI;
extern const QString PHON;
extern const QString PLAC;
extern const QString POST;
extern const QString PROB;
extern const QString PROP;
extern const QString PUBL;
extern const QString QUAY;
extern const QString REFN;
extern const QString RELA;
extern const QString RELI;
extern const QString REPO;
extern const QString RESI;
extern const QString RESN;
extern const QString RETI;
extern const QString RFN;
extern const QString RIN;
extern const QString ROLE;
extern const QString ROMN;
extern const QString SEX;
extern const QString SLGC;
extern const QString SLGS;
extern const QString SOUR;
extern const QString SPFX;
extern const QString SSN;
extern const QString STAE;
extern const QString STAT;
extern const QString SUBM;
extern const QString SUBN;
extern const QString SURN;
extern const QString TEMP;
extern const QString TEXT;
extern const QString TIME;
extern const QString TITL;
extern const QString TRLR;
extern const QString TYPE;
extern const QString VERS;
extern const QString WIFE;
extern const QString WILL;
extern const QString WWW;

// Every tag above, in alphabetical order (139 tags).
const QStringList &All();
// The GEDCOM 5.5 tags (129): all of the above except the ten that GEDCOM 5.5.1
// added, which the program reads but marks as non-standard.
bool IsStandard(const QString &tag);
} // namespace GedTag

// Turns the tags the line parser reads into upper-case tag strings without a
// new allocation for tags seen before: standard tags give the shared constant,
// other tags an interned copy kept for the life of this table.
// Tag equality for the structure readers' hot loops. Parsed tags share the
// storage of the constants above, so most matches are decided by the data
// pointer; anything else falls back to comparing the text.
inline bool GedSameTag(const QString &a, const QString &b)
{
    const int size = a.size();
    if (size != b.size())
        return false;
    const QChar *x = a.constData();
    const QChar *y = b.constData();
    if (x == y)
        return true;
    for (int i = 0; i < size; ++i)
        if (x[i] != y[i])
            return false;
    return true;
}

class CGedTagTable
{
public:
    CGedTagTable();

    // The upper-case form of a tag as read.
    QString Intern(QStringView tag);
    // The same, and its number in the table of tags (GedTagNumber).
    QString Intern(QStringView tag, quint16 *number);
    // Forgets the interned non-standard tags.
    void Clear();

private:
    CGedStringPool m_pool;
};

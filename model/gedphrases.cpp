/*
 * Supplies English wordings for GEDCOM event and attribute tags, and a small pseudo-random
 * generator that chooses between equivalent wordings. The rows of kRows are spread once into five
 * maps keyed by tag, one for each kind of phrase, and default-constructed phrase sets are copies
 * of that shared set. In the generator, Pick asks PickIndex for a position, which in turn draws a
 * number from Next. The same starting state and the same sequence of picks give the same wordings,
 * so an extra pick early on can change the ones after it.
 */
#include "model/gedphrases.h"

namespace {
// One tag with its five wordings. An empty string means there is no such phrase, but a null
// pointer is not allowed, because insertIfGiven reads the first character. The texts are decoded
// as Latin-1, so they must stay within that character set.
struct PhraseRow
{
    const char *tag;
    const char *title;
    // Kept apart from the title because lowering the title's case would spoil abbreviations: "LDS
    // Baptism" becomes "LDS baptism".
    const char *lowerCase;
    // A predicate that needs a subject before it. Individual events use the singular ("is known to
    // have retired"), couple events the plural ("were married but no further details are known").
    const char *known;
    const char *negative;
    // Ends in a preposition so that a partner can follow, as in "marriage to" or "divorce from".
    const char *partnered;
};

// CENS, RESI and EVEN are tags of individuals and of families alike; their
// one entry per map has to read well for both, so the census phrases are
// the plural (family) forms and EVEN is "Other Event".
const PhraseRow kRows[] = {
    {"BIRT", "Birth", "birth", "", "", ""},
    {"CHR", "Christening", "christening", "is known to have been christened", "was not christened", ""},
    {"DEAT", "Death", "death", "is dead but no details are known", "is known to be alive", ""},
    {"BURI", "Burial", "burial", "is known to have been buried but no details are known", "was not buried", ""},
    {"CREM", "Cremation", "cremation", "is known to have been cremated but no details are known", "was not cremated", ""},
    {"ADOP", "Adoption", "adoption", "is known to have been adopted but no details are known", "was not adopted", ""},
    {"BAPM", "Baptism", "baptism", "is known to have been baptized but no details are known", "was not baptized", ""},
    {"BARM", "Bar Mitzvah", "bar mitzvah", "is known to have celebrated becoming a Bar Mitzvah",
     "is known to have not become a Bar Mitzvah", ""},
    {"BASM", "Bas Mitzvah", "bas mitzvah", "is known to have celebrated becoming a Bas Mitzvah",
     "is known to have not become a Bas Mitzvah", ""},
    {"BLES", "Blessing", "blessing", "was blessed", "was not blessed", ""},
    {"CHRA", "Adult Christening", "adult christening", "is known to have been christened as an adult",
     "is known to have not been christened as an adult", ""},
    {"CONF", "Confirmation", "confirmation", "is known to have been confirmed", "is known not to have been confirmed", ""},
    {"FCOM", "First Communion", "first communion", "is known to have taken first communion",
     "is known not to have taken first communion", ""},
    {"ORDN", "Ordination", "ordination", "is known to have been ordained", "is known not to have been ordained", ""},
    {"NATU", "Naturalisation", "naturalisation", "is known to have been naturalized", "is known to have not become naturalized", ""},
    {"EMIG", "Emigration", "emigration", "is known to have emigrated", "did not emigrate", ""},
    {"IMMI", "Immigration", "immigration", "is known to have immigrated", "is known to have not immigrated", ""},
    {"CENS", "Census", "census", "were recorded in a census but no further details are known",
     "were not recorded in a census", "census with"},
    {"PROB", "Probate", "probate", "is known to have had probate granted", "is known to have not had probate granted", ""},
    {"WILL", "Making of Will", "making of will", "is known to have made a Will", "is known to have not made a Will", ""},
    {"GRAD", "Graduation", "graduation", "is known to have graduated", "is known to have not graduated", ""},
    {"RETI", "Retirement", "retirement", "is known to have retired", "is known to have not retired", ""},
    {"EVEN", "Other Event", "other event", "", "", "other event with"},
    {"BAPL", "LDS Baptism", "LDS baptism",
     "is known to have been baptized into the LDS church but no details are known",
     "was not baptized into the LDS church", ""},
    {"CONL", "LDS Confirmation", "LDS confirmation",
     "is known to have been confirmed into the LDS church but no details are known",
     "was not confirmed into the LDS church", ""},
    {"ENDL", "LDS Endowment", "LDS endowment",
     "is known to have been endowed in the LDS church but no details are known",
     "was not endowed in the LDS church", ""},
    {"SLGC", "LDS Child Sealing", "LDS child sealing",
     "is known to have been sealed in the LDS church but no details are known",
     "was not sealed in the LDS church", ""},
    {"CAST", "Caste", "caste", "", "", ""},
    {"DSCR", "Physical Description", "physical description", "", "", ""},
    {"EDUC", "Education", "education", "", "", ""},
    {"IDNO", "Identity Number", "identity number", "", "", ""},
    {"NATI", "Nationality", "nationality", "", "", ""},
    {"NCHI", "Number of Children", "number of children", "", "", ""},
    {"NMR", "Number of Marriages", "number of marriages", "", "", ""},
    {"OCCU", "Occupation", "occupation", "", "", ""},
    {"PROP", "Property", "property", "", "", ""},
    {"RELI", "Religion", "religion", "", "", ""},
    {"RESI", "Residence", "residence", "", "", "residence with"},
    {"SSN", "Social Security Number", "social security number", "", "", ""},
    {"TITL", "Title", "title", "", "", ""},
    {"FACT", "Fact", "fact", "", "", ""},
    {"ANUL", "Annulment of Marriage", "annulment of marriage", "annulled their marriage but no further details are known",
     "did not annul their marriage", "annulment of marriage to"},
    {"DIV", "Divorce", "divorce", "divorced but no further details are known", "were not divorced", "divorce from"},
    {"DIVF", "Divorce Filed", "divorce filed", "filed for divorce but no further details are known",
     "did not file for divorce", "divorce filed against"},
    {"ENGA", "Engagement", "engagement", "were engaged but no further details are known", "were not engaged",
     "engagement to"},
    {"MARB", "Marriage Banns", "marriage banns", "had marriage banns read but no further details are known",
     "did not have marriage banns read", "marriage banns with"},
    {"MARC", "Marriage Contract", "marriage contract", "had a marriage contract but no further details are known",
     "did not have a marriage contract", "marriage contract with"},
    {"MARR", "Marriage", "marriage", "were married but no further details are known", "were not married",
     "marriage to"},
    {"MARL", "Marriage License", "marriage license", "had a marriage license but no further details are known",
     "did not have a marriage license", "marriage license with"},
    {"MARS", "Marriage Settlement", "marriage settlement",
     "had a marriage settlement but no further details are known", "did not have a marriage settlement",
     "marriage settlement with"},
    {"SLGS", "LDS Spouse Sealing", "LDS spouse sealing",
     "are known to have celebrated their LDS spouse sealing but no further details are known",
     "did not celebrate their LDS spouse sealing", "LDS spouse sealing with"},
};

// Leaves the tag out of the map when the text is empty, so a lookup finds no entry instead of a
// blank phrase. BIRT, for example, gets a title and a lower-case form but no entry in known,
// negative or partnered.
void insertIfGiven(QMap<QString, QString> &map, const QString &tag, const char *text)
{
    if (*text)
        map.insert(tag, QString::fromLatin1(text));
}
} // namespace

const CGedEventPhrases &CGedEventPhrases::Shared()
{
    // A function-local static is built on the first call, and C++ makes other threads wait until
    // it is complete; later calls just return it.
    static const CGedEventPhrases shared = [] {
        // The default constructor must not be used here: it calls Shared(), which would re-enter
        // this static while it is still being initialised.
        CGedEventPhrases phrases{CEmpty()};
        for (const PhraseRow &row : kRows) {
            const QString tag = QString::fromLatin1(row.tag);
            insertIfGiven(phrases.titles, tag, row.title);
            insertIfGiven(phrases.lowerCase, tag, row.lowerCase);
            insertIfGiven(phrases.known, tag, row.known);
            insertIfGiven(phrases.negative, tag, row.negative);
            insertIfGiven(phrases.partnered, tag, row.partnered);
        }
        return phrases;
    }();
    return shared;
}

// The maps are implicitly shared: a document's copy costs five reference
// counts, and an export copy gets the same content.
CGedEventPhrases::CGedEventPhrases() : CGedEventPhrases(Shared())
{
}

// Advances two multiply-with-carry halves and joins them. Starting from z = 1 and w = 1, they
// become 36969 and 18000, and the result is 275334736. A half that is 0 stays 0 and adds nothing
// more to the sequence.
quint32 CGedPhraseGenerator::Next()
{
    // The low 16 bits are multiplied and the high 16 bits added as the carry; the largest possible
    // sum still fits in 32 bits.
    z = 36969u * (z & 0xFFFFu) + (z >> 16);
    w = 18000u * (w & 0xFFFFu) + (w >> 16);
    // Clearing the top bit keeps the result between 0 and 2147483647.
    return ((z << 16) + w) & 0x7FFFFFFFu;
}

// Returns an index from 0 to n - 1, or 0 when n is zero or negative.
int CGedPhraseGenerator::PickIndex(int n)
{
    // Returns before drawing a number, so a phrase with a single variant does not advance the
    // sequence.
    if (n <= 1)
        return 0;
    // With n = 3, a draw of 275334736 gives index 1. The conversion to unsigned is sound because n
    // is at least 2 here.
    return int(Next() % quint32(n));
}

QString CGedPhraseGenerator::Pick(const QStringList &variants)
{
    // value() rather than at(): an empty list yields index 0, which is out of range, and value()
    // then returns an empty string.
    return variants.value(PickIndex(int(variants.size())));
}

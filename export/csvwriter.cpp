// Writing the CSV export.
#include "export/csvwriter.h"

#include "foundation/cmntext.h"
#include "gedcom/gedcasestyle.h"
#include "gedcom/gedevent.h"
#include "gedcom/gedtags.h"
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "settings/exportsettings.h"

#include <QIODevice>
#include <QTextCodec>

namespace {

// Handed to each Format call in Date, so the birth, death and marriage columns of a file share one
// calendar.
constexpr int kCalendar = CCmnDate::Gregorian;
// Bytes gathered before they go to the device.
constexpr int kChunkBytes = 1 << 16;

// Stands in for the forenames of a privatized person; the surname beside it is still the real one.
const QString &privatizedText()
{
    static const QString text = QStringLiteral("(Privatized)");
    return text;
}

// A label of a spouse column group: numbered only when there are several.
QString numbered(const QString &label, int k, int groups)
{
    // With 2 groups, "SPOUSE ID" becomes "SPOUSE ID #1" and "SPOUSE ID #2"; a lone group keeps the
    // bare label.
    return groups >= 2 ? QStringLiteral("%1 #%2").arg(label).arg(k) : label;
}

// The partner of individual in family, or null.
const CGedIndiRec *spouseIn(const CGedFamRec *family, const CGedIndiRec *individual)
{
    if (!family)
        return nullptr;
    if (family->Husband() == individual)
        return family->Wife();
    if (family->Wife() == individual)
        return family->Husband();
    return nullptr;
}

// The key date of a row: the strict one, or, when the first dated main
// event holds text no date parser reads, that text, so nothing the user
// wrote is lost.
template <class Events>
CGedDateValue keyDate(const CGedDateValue &strict, const Events &events, const QString &mainTag)
{
    if (strict.kind != CGedDateValue::Empty)
        return strict;
    for (const CGedEventDetail *event : events) {
        // An event of the right tag but without a date is passed over, so a later one that has a
        // date can still supply it.
        if (event->date && event->tag == mainTag)
            return event->date->value;
    }
    return strict;
}

// Builds the cells of one row in the order CsvLabels puts the labels. A column that is switched on
// gives its cells even when there is nothing to show, or later values would slide under the wrong
// label. A change to a column here therefore needs the same change there.
class CCsvRowBuilder
{
public:
    CCsvRowBuilder(const CExportCSVFields &fields, const CExportCSVFormat &format, int groups)
        : m_fields(fields), m_format(format), m_groups(groups)
    {
    }

    // The row length depends on the settings and the group count, not on the individual. With ID,
    // split names and spouse names on and 2 groups, it is 1 + 2 + 4 = 7 cells, the spouse part
    // being two groups of two.
    QStringList Row(const CGedIndiRec *individual) const
    {
        const CExportCSVFields &f = m_fields;
        const bool hidden = individual->privatize;
        QStringList row;
        if (f.col_id)
            row << individual->Xref();
        // A hidden individual's full name is put together here from the placeholder and the
        // surname, because FullName is not told to leave out the forenames.
        if (f.col_name) {
            const QString surname = individual->Surname(f.caseconversion_surnames);
            const QString forenames = hidden ? ApplyCaseStyle(f.caseconversion_forenames, privatizedText())
                                             : individual->Forenames(f.caseconversion_forenames);
            if (f.splitnames)
                row << surname << forenames;
            else if (hidden)
                row << forenames + QLatin1Char(' ') + surname;
            else
                row << individual->FullName(f.caseconversion_forenames, f.caseconversion_surnames);
        }
        // Privacy decides only whether the values are looked up; the cells follow the col_
        // switches, so a hidden individual gets empty ones.
        const bool birth = !hidden && (f.col_dob || f.col_pob);
        const bool death = !hidden && (f.col_dod || f.col_pod);
        if (f.col_dob)
            row << (birth ? Date(keyDate(individual->LifeStartDate(true), individual->SortedEvents(), GedTag::BIRT))
                          : QString());
        if (f.col_pob)
            row << (birth ? individual->LifeStartPlace(f.caseconversion_placenames, true) : QString());
        if (f.col_dod)
            row << (death ? Date(keyDate(individual->LifeEndDate(true), individual->SortedEvents(), GedTag::DEAT))
                          : QString());
        if (f.col_pod)
            row << (death ? individual->LifeEndPlace(f.caseconversion_placenames, true) : QString());

        static const QList<CGedSpouseFamilyEntry> none;
        // A hidden individual counts as having no families, which empties the spouse, marriage and
        // children cells below without changing their number.
        const QList<CGedSpouseFamilyEntry> &families = hidden ? none : individual->SpouseFamilyLinks();
        // An index past the last family gives null. With 3 groups and one family, k = 1 and k = 2
        // fill their cells with empty texts.
        auto familyAt = [&](int k) { return k < families.size() ? families.at(k).first : nullptr; };
        if (f.col_famasspouse_spouseid) {
            for (int k = 0; k < m_groups; ++k) {
                const CGedIndiRec *spouse = spouseIn(familyAt(k), individual);
                row << (spouse && !spouse->privatize ? spouse->Xref() : QString());
            }
        }
        if (f.col_famasspouse_spousename) {
            for (int k = 0; k < m_groups; ++k)
                SpouseName(spouseIn(familyAt(k), individual), &row);
        }
        if (f.col_famasspouse_dom) {
            for (int k = 0; k < m_groups; ++k) {
                // Looks at the family and not at the partner, so a marriage with no partner
                // recorded still gives its date.
                const CGedFamRec *family = familyAt(k);
                row << (family ? Date(keyDate(family->FamilyStartDate(true), family->SortedEvents(), GedTag::MARR))
                               : QString());
            }
        }
        if (f.col_famasspouse_pom) {
            for (int k = 0; k < m_groups; ++k) {
                const CGedFamRec *family = familyAt(k);
                row << (family ? family->FamilyStartPlace(f.caseconversion_placenames, true) : QString());
            }
        }
        if (f.col_children) {
            // Every spouse family, not only those with columns of their own.
            QStringList children;
            for (const CGedSpouseFamilyEntry &entry : families) {
                for (const CGedIndiRec *child : entry.first->Children())
                    children << child->Title(2);
            }
            // The names share one cell. With a comma as separator and no quote character set, two
            // children are enough to make CsvField quote it.
            row << children.join(QLatin1String(", "));
        }
        return row;
    }

private:
    QString Date(const CGedDateValue &date) const
    {
        return date.kind == CGedDateValue::Empty ? QString() : date.Format(m_format.dateformat, kCalendar);
    }

    // Appends two cells with split names and one without, also for a null spouse, to match the
    // kinds CsvLabels passes for the spouse name group.
    void SpouseName(const CGedIndiRec *spouse, QStringList *row) const
    {
        const CExportCSVFields &f = m_fields;
        if (!spouse) {
            *row << QString();
            if (f.splitnames)
                *row << QString();
            return;
        }
        const QString surname = spouse->Surname(f.caseconversion_surnames);
        if (f.splitnames)
            *row << surname
                 << (spouse->privatize ? privatizedText() : spouse->Forenames(f.caseconversion_forenames));
        else if (spouse->privatize)
            *row << privatizedText() + QLatin1Char(' ') + surname;
        else
            *row << spouse->FullName(f.caseconversion_forenames, f.caseconversion_surnames);
    }

    const CExportCSVFields &m_fields;
    const CExportCSVFormat &m_format;
    const int m_groups;
};

// Encodes lines with one converter state (so no mark of the codec's own
// and no character split between lines) and hands the device large chunks.
class CCsvOutput
{
public:
    CCsvOutput(QIODevice *device, const CGedExportEncoding &encoding, const CExportCSVFormat &format)
        : m_device(device), m_codec(encoding.codec), m_format(format),
          m_lineEnd(CmnLineEndText(encoding.lineEnding)), m_state(QTextCodec::IgnoreHeader)
    {
    }

    // Does nothing once a write has failed, so no later rows can follow a gap in the file.
    void WriteLine(const QStringList &fields)
    {
        if (!m_error.isEmpty())
            return;
        QString line;
        for (int i = 0; i < fields.size(); ++i) {
            if (i > 0)
                line += m_format.separator;
            line += CsvField(fields.at(i), m_format);
        }
        line += m_lineEnd;
        // The line end goes through the codec with the text, so it gets the right character width
        // in a multi-byte encoding too.
        m_pending += m_codec->fromUnicode(line.constData(), line.size(), &m_state);
        if (m_pending.size() >= kChunkBytes)
            Flush();
    }

    // Has to be called once more after the last line: WriteLine leaves less than a chunk pending,
    // and no destructor sends it.
    void Flush()
    {
        if (!m_error.isEmpty() || m_pending.isEmpty())
            return;
        // Catches a short write as well as the -1 of a failed one. The fixed prefix keeps the
        // error text non-empty even if the device offers none, and non-empty is what WriteLine
        // tests for.
        if (m_device->write(m_pending) != m_pending.size())
            m_error = QStringLiteral("error writing: %1").arg(m_device->errorString());
        m_pending.clear();
    }

    const QString &Error() const { return m_error; }
    int Substitutions() const { return m_state.invalidChars; }

private:
    QIODevice *m_device;
    QTextCodec *m_codec;
    const CExportCSVFormat &m_format;
    const QString m_lineEnd;
    QTextCodec::ConverterState m_state;
    QByteArray m_pending;
    QString m_error;
};

} // namespace

int CsvSpouseGroups(const CGedDocument &document, const CExportCSVFields &fields)
{
    if (!fields.col_famasspouse_spouseid && !fields.col_famasspouse_spousename && !fields.col_famasspouse_dom
        && !fields.col_famasspouse_pom)
        return 0;
    if (!fields.allspouses)
        return 1;
    // Starting at 1 keeps the columns in a document without spouse families. Individuals with 0, 2
    // and 3 families give 3.
    int most = 1;
    for (const CGedRec *record : document.Records()) {
        if (record->Type() == GedRecType::Indi)
            most = qMax(most, static_cast<const CGedIndiRec *>(record)->SpouseFamilyLinks().size());
    }
    return most;
}

QStringList CsvLabels(const CGedDocument &document, const CExportCSVFields &fields, int spouseGroups)
{
    const CMiscStyles &terms = document.Settings().miscStyles;
    const QString surname = terms.surnameSingular.toUpper();
    const QString forename = terms.forenameSingular.toUpper();
    QStringList labels;
    if (fields.col_id)
        labels << QStringLiteral("ID");
    if (fields.col_name) {
        if (fields.splitnames)
            labels << surname << forename;
        else
            labels << QStringLiteral("NAME");
    }
    if (fields.col_dob)
        labels << QStringLiteral("DATE OF BIRTH");
    if (fields.col_pob)
        labels << QStringLiteral("PLACE OF BIRTH");
    if (fields.col_dod)
        labels << QStringLiteral("DATE OF DEATH");
    if (fields.col_pod)
        labels << QStringLiteral("PLACE OF DEATH");
    auto group = [&](bool on, const QStringList &kinds) {
        if (!on)
            return;
        // Going through the kinds inside each group keeps the surname and forename of one spouse
        // side by side, as SpouseName writes them. Label #1 belongs to the family at index 0 in
        // Row.
        for (int k = 1; k <= spouseGroups; ++k) {
            for (const QString &kind : kinds)
                labels << numbered(kind, k, spouseGroups);
        }
    };
    group(fields.col_famasspouse_spouseid, {QStringLiteral("SPOUSE ID")});
    group(fields.col_famasspouse_spousename,
          fields.splitnames ? QStringList{QStringLiteral("SPOUSE ") + surname, QStringLiteral("SPOUSE ") + forename}
                            : QStringList{QStringLiteral("SPOUSE NAME")});
    group(fields.col_famasspouse_dom, {QStringLiteral("DATE OF MARRIAGE")});
    group(fields.col_famasspouse_pom, {QStringLiteral("PLACE OF MARRIAGE")});
    if (fields.col_children)
        labels << QStringLiteral("CHILDREN");
    return labels;
}

QString CsvField(const QString &value, const CExportCSVFormat &format)
{
    // A spreadsheet runs a cell that starts like a formula; the mark makes it text.
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    // The mark goes in before the quoting and so lands inside the quotes: -5 becomes '-5 and then
    // "'-5".
    const QString text =
        !value.isEmpty() && formulaStarts.contains(value.at(0)) ? QLatin1Char('\'') + value : value;
    QChar quote = format.quote;
    if (quote.isNull()) {
        // Unquoted, these would end the field or the row early.
        const bool breaksRow = text.contains(format.separator) || text.contains(QLatin1Char('"'))
                               || text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
        if (!breaksRow)
            return text;
        quote = QLatin1Char('"');
    }
    QString field;
    field.reserve(text.size() + 2);
    field += quote;
    for (const QChar c : text) {
        // With '"' as the quote, a"b is written as "a""b" when doubling and as "a\"b" when
        // escaping.
        if (c == quote)
            field += format.escapeliteralquotes ? QChar(QLatin1Char('\\')) : quote;
        else if (format.escapeliteralquotes && c == QLatin1Char('\\'))
            // The escape character escapes itself, or a value ending in one
            // would swallow the closing quote.
            field += c;
        field += c;
    }
    field += quote;
    return field;
}

CCsvExportOutcome WriteCsv(QIODevice *device, const CGedDocument &document, const CExportCSVFields &fields,
                           const CExportCSVFormat &format, const CGedExportEncoding &encoding)
{
    CCsvExportOutcome outcome;
    // Counted once for the whole file, so that the label line and the rows get the same number of
    // spouse columns.
    const int groups = CsvSpouseGroups(document, fields);
    CCsvOutput output(device, encoding, format);
    if (format.headerline)
        output.WriteLine(CsvLabels(document, fields, groups));
    const CCsvRowBuilder builder(fields, format, groups);
    for (const CGedRec *record : document.Records()) {
        if (!output.Error().isEmpty())
            break;
        if (record->Type() != GedRecType::Indi)
            continue;
        output.WriteLine(builder.Row(static_cast<const CGedIndiRec *>(record)));
        ++outcome.rows;
    }
    // Sends what is left below the chunk size, which for a small document is the only write. It
    // has to come before Error is read, or a failure here would go unreported.
    output.Flush();
    outcome.error = output.Error();
    outcome.substitutions = output.Substitutions();
    return outcome;
}

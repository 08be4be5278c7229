/*
 * Turns single GEDCOM values into display text: dates and ages are formatted first and escaped
 * last, while names, places and address lines come back as plain text that the caller must still
 * escape for HTML.
 */
#include "render/records/gedvaluetext.h"

#include "foundation/cmnhtml.h"
#include "foundation/cmntext.h"
#include "gedcom/gedaddress.h"
#include "gedcom/gedcasestyle.h"
#include "gedcom/geddatevalue.h"
#include "gedcom/gednamedisplay.h"
#include "gedcom/gedplace.h"

QString CGedDateValue::ToHtml(const QString &pattern, int calendar) const
{
    return CmnHtmlEscape(Format(pattern, calendar));
}

QString CGedAge::ToHtml() const
{
    return CmnHtmlEscape(Format());
}

QString TimeValueToHtml(const CGedTime &time)
{
    return time.Format();
}

QString ExactDateToHtml(const CGedExactDate &date, const QString &pattern, int calendar)
{
    return CmnHtmlEscape(date.Format(pattern, calendar));
}

QString FormatNameValue(const QString &value, int forenameStyle, int surnameStyle)
{
    QString given, surname, suffix;
    SplitNameValue(value, given, surname, suffix);
    // The suffix follows the surname and takes its letter case.
    if (!suffix.isEmpty())
        surname += QLatin1Char(' ') + suffix;
    // Trimming comes after the suffix is joined: with no surname, "Jr." arrives here as " Jr." and
    // would otherwise keep its leading space.
    const QString forenames = ApplyCaseStyle(forenameStyle, given.trimmed());
    const QString surnamePart = ApplyCaseStyle(surnameStyle, surname.trimmed());
    if (surnamePart.isEmpty())
        return forenames;
    return forenames.isEmpty() ? surnamePart : forenames + QLatin1Char(' ') + surnamePart;
}

// Empty parts between commas are dropped and the spacing made even: "Leeds,, Yorkshire ,England"
// gives "Leeds, Yorkshire, England".
QString CGedPlace::NormalizedName() const
{
    QStringList parts;
    for (const QString &part : name.split(QLatin1Char(','))) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            parts.append(trimmed);
    }
    return CmnStripFinalPeriod(parts.join(QLatin1String(", ")));
}

// ADR1 counts only when ADDR is absent or has no lines; an ADDR whose first line is blank still
// wins.
QString CGedAddress::FirstLine() const
{
    QString line;
    if (addr && !addr->value.isEmpty())
        line = addr->value.first();
    else if (adr1)
        line = adr1->value;
    return CmnStripFinalPeriod(line);
}

// Record titles: the plain-text name of every record kind in the six title
// styles. Headings, path labels and references are all made from them.
#include "foundation/cmntext.h"
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedheadrec.h"
#include "model/gedindirec.h"
#include "model/gednoterec.h"
#include "model/gedobjerec.h"
#include "model/gedreporec.h"
#include "model/gedsourrec.h"
#include "model/gedsubmrec.h"
#include "model/gedsubnrec.h"

namespace {

enum : int { AbbreviationWords = 10, AbbreviationCharacters = 80 };

// Styles 0 to 3 name a record by its content; 4, 5 and any number outside
// 0-5 do not (4 and unknown numbers give the kind word, 5 the id).
bool namesByContent(int style)
{
    return style >= 0 && style <= 3;
}

// Multi-line texts: every line trimmed, empty lines at both ends dropped,
// then the first line shortened ("..." when anything is left out).
QString abbreviatedLines(const QStringList &lines)
{
    return CmnAbbreviateTextList(CmnTidyLines(lines, 4, 1), AbbreviationWords, AbbreviationCharacters);
}

QString abbreviated(const QString &text)
{
    return CmnAbbreviateText(text, AbbreviationWords, AbbreviationCharacters);
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The title of a record known by one optional value (a repository's or a
// submitter's NAME, a submission's FAMF) and its kind word. A value that
// shortens to nothing would leave a reference without a visible label, so
// it counts as absent.
QString valueTitle(const CGedRec &record, int style, const TGedOwnedPtr<CGedValue> &value, const char *kindWord)
{
    if (style == 5)
        return record.Xref();
    if (namesByContent(style) && value) {
        const QString text = abbreviated(value->value);
        if (!text.isEmpty())
            return text;
    }
    return QLatin1String(kindWord);
}

} // namespace

QString CGedRec::Title(int) const
{
    return QStringLiteral("?");
}

QString CGedHeadRec::Title(int) const
{
    return QStringLiteral("Header");
}

QString CGedIndiRec::Title(int style) const
{
    if (style == 4)
        return QStringLiteral("Details");
    if (style == 5)
        return Xref();
    const int givenStyle = document ? document->Settings().miscStyles.forenameCaseConversion : 0;
    const int surnameStyle = document ? document->Settings().miscStyles.surnameCaseConversion : 0;
    if (style == 2)
        return FullName(givenStyle, surnameStyle);
    if (style == 3)
        return IndexName(givenStyle, surnameStyle);
    QString title = style == 1 ? IndexName(givenStyle, surnameStyle) : FullName(givenStyle, surnameStyle);
    const QString lifeSpan = LifeSpan(document ? document->Settings().miscSettings.lifeSpanInRecordNames : 0);
    if (!lifeSpan.isEmpty())
        title += QLatin1Char(' ') + lifeSpan;
    return title;
}

QString CGedFamRec::Title(int style) const
{
    if (style == 4)
        return QStringLiteral("Family");
    if (style == 5)
        return Xref();
    const int partnerStyle = (style == 1 || style == 3) ? 3 : 2;
    const CGedIndiRec *partners[] = {Husband(), Wife()};
    QStringList names;
    for (const CGedIndiRec *partner : partners)
        names.append(partner ? partner->Title(partnerStyle) : QStringLiteral("Unknown"));
    return QStringLiteral("%1 x %2").arg(names.at(0), names.at(1));
}

QString CGedNoteRec::Title(int style) const
{
    if (style == 5)
        return Xref();
    if (namesByContent(style) && !text.isEmpty())
        return quoted(abbreviatedLines(text));
    return QStringLiteral("Note Record");
}

QString CGedObjeRec::Title(int style) const
{
    if (style == 5)
        return Xref();
    if (namesByContent(style) && !files.isEmpty()) {
        const CGedMultimediaFile &first = files.at(0);
        QString title = quoted(abbreviated(first.file ? *first.file : QString()));
        if (files.size() > 1)
            title += QLatin1Char('+');
        return title;
    }
    return QStringLiteral("Multimedia Record");
}

QString CGedSourRec::Title(int style) const
{
    if (style == 5)
        return Xref();
    if (namesByContent(style) && title && !title->value.isEmpty())
        return quoted(abbreviatedLines(title->value));
    return QStringLiteral("Source Record");
}

QString CGedRepoRec::Title(int style) const
{
    return valueTitle(*this, style, name, "Repository");
}

QString CGedSubmRec::Title(int style) const
{
    return valueTitle(*this, style, name, "Submitter");
}

QString CGedSubnRec::Title(int style) const
{
    return valueTitle(*this, style, familyFileName, "Submission");
}

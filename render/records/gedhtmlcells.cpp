// HTML cells of the detail tables, and footnote marks.
#include "pages/gedrenderservices.h"

#include <QStringList>

QString HtmlCellPairWithAttrs(const CmnHtmlAttributes &attributes, const QString &first, const QString &second)
{
    return CmnHtmlTdEx(attributes, first) + CmnHtmlTdEx(attributes, second);
}

QString HtmlSpanCellWithAttrs(const CmnHtmlAttributes &attributes, const QString &content)
{
    CmnHtmlAttributes spanning = attributes;
    spanning.append(qMakePair(QStringLiteral("colspan"), QStringLiteral("2")));
    return CmnHtmlTdEx(spanning, content);
}

QString CGedFootnoteMarks::ToHtml(CGedMarkerList &marks)
{
    if (marks.marks.isEmpty())
        return QString();
    marks.Sort();
    QStringList forms;
    const QString *previous = nullptr;
    for (const CGedMarkerList::CMark &mark : qAsConst(marks.marks)) {
        if (previous && *previous == mark.sortKey)
            continue;
        previous = &mark.sortKey;
        forms.append(mark.html);
    }
    // One superscript for all marks of the fact, so they read as footnote
    // references rather than as part of the value.
    return CmnHtmlSup(forms.join(QStringLiteral(", ")));
}

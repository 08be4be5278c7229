#pragma once
// Scaffolding of the narrative and chronology tests: prose read as a reader
// sees it, and the wording generator's sequence worked out independently
// from its published recurrence.
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace RmTest {

// HTML as the reader sees it: elements dropped, the escaper's entities
// decoded.
inline QString PlainText(QString html)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    html.remove(tag);
    html.replace(QLatin1String("&lt;"), QLatin1String("<"));
    html.replace(QLatin1String("&gt;"), QLatin1String(">"));
    html.replace(QLatin1String("&quot;"), QLatin1String("\""));
    html.replace(QLatin1String("&#39;"), QLatin1String("'"));
    html.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    html.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return html;
}

inline QStringList PlainTexts(const QStringList &html)
{
    QStringList texts;
    for (const QString &item : html)
        texts.append(PlainText(item));
    return texts;
}

// The multiply-with-carry pair as every page starts it.
struct ExpectedDraws
{
    quint32 w = 9874;
    quint32 z = 1234;

    quint32 Next()
    {
        z = 36969u * (z & 0xFFFFu) + (z >> 16);
        w = 18000u * (w & 0xFFFFu) + (w >> 16);
        return ((z << 16) + w) & 0x7FFFFFFFu;
    }
    // The index a pick among n variants takes.
    int Pick(int n) { return n < 2 ? 0 : int(Next() % quint32(n)); }
};

} // namespace RmTest

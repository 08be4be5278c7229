/*
 * Loads help texts from a definitions file into one shared table and hands them out as HTML. Lines
 * go through a small character-driven parser that switches between tag and body text, and the
 * resulting entries are merged into the table. Look-ups join page name and widget key with a
 * colon, so they find nothing until a load has run.
 */
#include "foundation/cmnwhatsthis.h"

#include "foundation/cmntextfile.h"

namespace {

const char *const styleSheet =
    "body { color: #4C2626; }"
    "div.example { background-color: #E5F3E5; }"
    "span.example { background-color: #E5F3E5; }"
    "table.flushbullet { border-top:0px; border-right:0px; border-bottom:0px; border-left:0px; }"
    "span.e1, span.e7, span.e9, span.e11 { font-weight: bold; font-style: italic; }"
    "span.e2 { color: red; font-weight: bold; }"
    "span.e3, span.e4, span.e5, span.e6, span.e8, span.e10 { font-weight: bold; }";

} // namespace

QHash<QString, QString> &CmnWhatsThisTable()
{
    static QHash<QString, QString> table;
    return table;
}

QHash<QString, QString> CmnParseWhatsThisLines(const QStringList &lines)
{
    QHash<QString, QString> entries;
    QString key;
    QString body;
    QString tag;
    bool inTag = false;

    // Handles a completed tag; the keyword may be in any case, but the key keeps its own. "{begin
    // P.html:Ok,!}Go{end}" stores "Go!" under "P.html:Ok", since the text after the comma is added
    // at the end. Tags other than begin and end are dropped.
    auto endTag = [&] {
        const QString trimmed = tag.trimmed();
        const QString upper = trimmed.toUpper();
        if (upper.startsWith(QLatin1String("BEGIN "))) {
            key = trimmed.mid(6);
            body.clear(); // an entry that was never ended is dropped
        } else if (upper == QLatin1String("END") || upper.startsWith(QLatin1String("END "))) {
            const int comma = key.indexOf(QLatin1Char(','));
            if (comma >= 0) {
                body += key.mid(comma + 1);
                key.truncate(comma);
            }
            // Text after "END " also joins the body, behind the trailer: "{end ?}" adds "?".
            if (trimmed.size() > 4)
                body += trimmed.mid(4);
            // An end tag outside an entry has nothing to close.
            if (!key.isEmpty())
                entries.insert(key, body);
            key.clear();
        }
        inTag = false;
    };

    for (const QString &line : lines) {
        for (const QChar c : line) {
            if (inTag) {
                if (c == QLatin1Char('}'))
                    endTag();
                else
                    tag.append(c);
            } else if (c == QLatin1Char('{')) {
                tag.clear();
                inTag = true;
            } else if (!key.isEmpty()) {
                body.append(c);
            }
        }
        // A line break counts as one space, so words stay apart and a tag may span lines.
        if (inTag)
            tag.append(QLatin1Char(' '));
        else if (!key.isEmpty())
            body.append(QLatin1Char(' '));
    }
    return entries;
}

void CmnLoadWhatsThisTable(const QString &path)
{
    const QHash<QString, QString> entries = CmnParseWhatsThisLines(CmnReadTextFileLines(path));
    QHash<QString, QString> &table = CmnWhatsThisTable();
    // Merges rather than replaces: equal keys are overwritten, other entries from earlier loads
    // stay.
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        table.insert(it.key(), it.value());
}

QString CmnWhatsThisText(const QString &helpPageName, const QString &widgetKey)
{
    if (widgetKey.isEmpty() || widgetKey.contains(QLatin1Char('!')) || helpPageName.isEmpty())
        return QString();
    return CmnWhatsThisTable().value(helpPageName + QLatin1Char(':') + widgetKey);
}

QString CmnWhatsThisHtml(const QString &text)
{
    QString rewritten = text;
    rewritten.replace(QStringLiteral("src='images/"), QStringLiteral("src=':/cmn/pixmaps/"));
    // Both values go into a single arg() call, so a "%1" or "%2" inside the help text is not
    // substituted.
    return QStringLiteral("<html><style type=\"text/css\">%1</style><body>%2</body></html>")
        .arg(QLatin1String(styleSheet), rewritten);
}

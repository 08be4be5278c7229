/*
 * Wraps HTML content in spans and grows texts piece by piece in the caller's own string. The label
 * and disabled spans are built on HtmlClassSpan, and the four Append functions share appendWith
 * and differ only in their separator. HtmlLabel takes plain text and escapes it before wrapping;
 * the span functions take content that is HTML already.
 */
#include "pages/gedhtmlhelpers.h"

#include "foundation/cmnhtml.h"
#include "foundation/cmntext.h"
#include "model/gedsourrec.h"

namespace {

QString &appendWith(QString &target, const QString &separator, const QString &piece)
{
    if (piece.isEmpty())
        return target;
    // The target alone decides about the separator: adding "a", "" and "b" with ", " gives "a, b".
    if (!target.isEmpty())
        target += separator;
    target += piece;
    return target;
}

} // namespace

QString HtmlClassSpan(const QString &className, const QString &content)
{
    return CmnHtmlSpanEx(CmnHtmlAttributes{{QStringLiteral("class"), className}}, content);
}

QString HtmlDisabledSpan(const QString &content)
{
    return HtmlClassSpan(QStringLiteral("c-d"), content);
}

QString HtmlIdSpan(const QString &id, const QString &content)
{
    return CmnHtmlSpanEx(CmnHtmlAttributes{{QStringLiteral("id"), id}}, content);
}

QString HtmlLabelSpan(const QString &content)
{
    // Keeps an empty label from leaving an empty span in the page.
    if (content.isEmpty())
        return QString();
    return HtmlClassSpan(QStringLiteral("c-l"), content);
}

QString HtmlLabel(const QString &text)
{
    return HtmlLabelSpan(CmnHtmlEscapeMultiline(text));
}

QString &AppendWithLineBreak(QString &target, const QString &piece)
{
    return appendWith(target, CmnHtmlBr(), piece);
}

QString &AppendWithComma(QString &target, const QString &piece)
{
    return appendWith(target, QStringLiteral(", "), piece);
}

QString &AppendWithNbsp(QString &target, const QString &piece)
{
    return appendWith(target, QStringLiteral("&nbsp;"), piece);
}

QString &AppendWithSpace(QString &target, const QString &piece)
{
    return appendWith(target, QStringLiteral(" "), piece);
}

void AppendAllItems(QStringList &target, const QStringList &source)
{
    target.append(source);
}

QString JoinPathWithCommas(const QStringList &path, bool omitLast)
{
    // An empty path with omitLast gives -1 and a single label gives 0; both end as an empty string
    // below. Three labels A, B, C give "A,B".
    const int count = omitLast ? path.size() - 1 : path.size();
    return count > 0 ? path.mid(0, count).join(QLatin1Char(',')) : QString();
}

QString CGedSourRec::JoinedTitle() const
{
    if (!title)
        return QString();
    // Trim every line, drop empty lines at either end; the join skips the
    // empty lines left inside.
    return CmnJoinList(CmnTidyLines(title->value, 4, 1), QStringLiteral(" "));
}

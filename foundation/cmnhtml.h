#pragma once
// The HTML vocabulary every page is built from: escaping of plain text and
// element builders that return text.
//
// Element content is inserted unchanged: callers pass HTML, so plain text goes
// through CmnHtmlEscape (or a variant) first. Attribute values are plain text:
// the builders escape them (& < > " and ' as &#39;), so no value, whatever a
// file holds, can close its quotes and add an attribute or an element.
//
// The elements body, div, h1 to h4, head, html, li, p, style, table, td, th,
// title and tr are followed by one space in the generated text; the others are
// not.
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

// An ordered list of (name, value) pairs, written in list order; duplicates
// are allowed. Also carries the parameters of a page address.
using CmnHtmlAttributes = QVector<QPair<QString, QString>>;

// A pair with this name is written into the tag as its value alone, unescaped
// and without "=" or quotes: for a fixed flag word the program itself supplies,
// never for text from a file.
inline QString CmnHtmlRawAttributeName()
{
    return QStringLiteral("!");
}

// ---- Escaping --------------------------------------------------------------

// The control characters HTML may not carry: C0 but tab, line feed and
// carriage return, DEL and C1. The escapers show each as U+FFFD.
inline bool CmnHtmlIsControl(ushort u)
{
    return (u < 0x20 && u != '\t' && u != '\n' && u != '\r') || (u >= 0x7F && u <= 0x9F);
}

// Replaces < > & and " by entities and control characters by U+FFFD. A text
// without < > & and controls comes back as the same shared text (quotes
// included), so the common case costs no copy.
QString CmnHtmlEscape(const QString &text);
// The same for a Latin-1 byte string.
QString CmnHtmlEscapeCString(const char *text);
// As CmnHtmlEscape, and each line feed becomes "<br/>".
QString CmnHtmlEscapeMultiline(const QString &text);
QString CmnHtmlEscapeMultilineCString(const char *text);
// One character; a line feed stays a line feed.
QString CmnHtmlEscapeQChar(QChar c);
QString CmnHtmlEscapeChar(char c);
// An attribute value: & < > " and ' replaced by entities.
QString CmnHtmlEscapeAttribute(const QString &value);

// ---- Generic builders ------------------------------------------------------

QString CmnHtmlOpenTag(const CmnHtmlAttributes &attributes, const QString &tag);
QString CmnHtmlCloseTag(const QString &tag);
QString CmnHtmlElement(const CmnHtmlAttributes &attributes, const QString &tag, const QString &content);
// "<br/>" form: no space before the slash.
QString CmnHtmlSelfClosingTag(const CmnHtmlAttributes &attributes, const QString &tag);

// ---- Element builders ------------------------------------------------------

QString CmnHtmlB(const QString &content);
QString CmnHtmlBEx(const CmnHtmlAttributes &attributes, const QString &content);
QString CmnHtmlBody(const QString &content);
QString CmnHtmlBodyEx(const CmnHtmlAttributes &attributes, const QString &content);
// The line break "<br/>", made once.
QString CmnHtmlBr();
QString CmnHtmlBrEx(const CmnHtmlAttributes &attributes);
QString CmnHtmlDivEx(const CmnHtmlAttributes &attributes, const QString &content);
QString CmnHtmlH1(const QString &content);
QString CmnHtmlH1Ex(const CmnHtmlAttributes &attributes, const QString &content);
QString CmnHtmlH2(const QString &content);
QString CmnHtmlH2Ex(const CmnHtmlAttributes &attributes, const QString &content);
QString CmnHtmlH3Ex(const CmnHtmlAttributes &attributes, const QString &content);
QString CmnHtmlH4(const QString &content);
QString CmnHtmlH4Ex(const CmnHtmlAttributes &attributes, const QString &content);
QString CmnHtmlHead(const QString &content);
QString CmnHtmlHeadEx(const CmnHtmlAttributes &attributes, const QString &content);
QString CmnHtmlHtml(const QString &content);
QString CmnHtmlHtmlEx(const CmnHtmlAttributes &attributes, const QString &content);
QString CmnHtmlLi(const QString &content);
QString CmnHtmlLiEx(const CmnHtmlAttributes &attributes, const QString &content);
QString CmnHtmlLinkEx(const CmnHtmlAttributes &attributes);
QString CmnHtmlNobr(const QString &content);
QString CmnHtmlNobrEx(const CmnHtmlAttributes &attributes, const QString &content);
QString CmnHtmlP(const QString &content);
QString CmnHtmlPEx(const CmnHtmlAttributes &attributes, const QString &content);
QString CmnHtmlPre(const QString &content);
QString CmnHtmlPreEx(const CmnHtmlAttributes &attributes, const QString &content);
QString CmnHtmlSpan(const QString &content);
QString CmnHtmlSpanEx(const CmnHtmlAttributes &attributes, const QString &content);
QString CmnHtmlStyle(const QString &content);
QString CmnHtmlStyleEx(const CmnHtmlAttributes &attributes, const QString &content);
QString CmnHtmlSup(const QString &content);
QString CmnHtmlSupEx(const CmnHtmlAttributes &attributes, const QString &content);
QString CmnHtmlTable(const QString &content);
QString CmnHtmlTableEx(const CmnHtmlAttributes &attributes, const QString &content);
QString CmnHtmlTd(const QString &content);
QString CmnHtmlTdEx(const CmnHtmlAttributes &attributes, const QString &content);
QString CmnHtmlTh(const QString &content);
QString CmnHtmlThEx(const CmnHtmlAttributes &attributes, const QString &content);
QString CmnHtmlTitle(const QString &content);
QString CmnHtmlTitleEx(const CmnHtmlAttributes &attributes, const QString &content);
QString CmnHtmlTr(const QString &content);
QString CmnHtmlTrEx(const CmnHtmlAttributes &attributes, const QString &content);
QString CmnHtmlUl(const QString &content);
QString CmnHtmlUlEx(const CmnHtmlAttributes &attributes, const QString &content);

// ---- Other builders --------------------------------------------------------

// An a element; ("href", address) is written after the given attributes.
QString CmnHtmlAnchor(const CmnHtmlAttributes &attributes, const QString &address, const QString &content);
// "&nbsp;" count times.
QString CmnHtmlNbsp(unsigned count);
// The non-empty entries joined by " &middot;&nbsp;".
QString CmnHtmlMiddotList(const QStringList &entries);
// The escaped Latin-1 prefix, the HTML unchanged, the escaped Latin-1 suffix.
QString CmnHtmlSurround(const char *prefix, const QString &html, const char *suffix);
// The non-empty lines, trimmed and escaped, separated by "<br/>".
QString CmnHtmlFromLines(const QStringList &lines);

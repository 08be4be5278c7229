/*
 * Builds HTML from strings, with escaping of plain text at the bottom and tags, elements and small
 * helpers on top. The replacements come from Entities::For; escapeText and CmnHtmlEscapeAttribute
 * look for a character that needs work and only then hand over to escapeFrom. The helpers element
 * and selfClosing write the fixed tags, while CmnHtmlOpenTag and CmnHtmlCloseTag serve tags named
 * at run time. Attribute values are escaped on the way in, but element content is inserted as it
 * is, so plain text has to be escaped before it is wrapped.
 */
#include "foundation/cmnhtml.h"

#include "foundation/cmntext.h"

#include <cstring>

namespace {

// The replacement texts are made once: pages call the escaper many thousand
// times.
struct Entities {
    QString lt = QStringLiteral("&lt;");
    QString gt = QStringLiteral("&gt;");
    QString amp = QStringLiteral("&amp;");
    QString quot = QStringLiteral("&quot;");
    // The numeric form is used because HTML 4 defines no named entity for the apostrophe.
    QString apos = QStringLiteral("&#39;");
    QString replacement = QString(QChar(QChar::ReplacementCharacter));

    // The one table of replacements, so that text, single characters and
    // attribute values can never disagree on one. The apostrophe is only
    // replaced where asked: attribute values are quoted with it.
    const QString *For(ushort u, bool apostrophe) const
    {
        // A control character a file holds (other than tab, line feed and
        // carriage return) is no character HTML may carry: it shows as the
        // replacement character.
        if (CmnHtmlIsControl(u))
            return &replacement;
        switch (u) {
        case '<':
            return &lt;
        case '>':
            return &gt;
        case '&':
            return &amp;
        case '"':
            return &quot;
        case '\'':
            return apostrophe ? &apos : nullptr;
        default:
            return nullptr;
        }
    }
};

const Entities &entities()
{
    // The pointers For returns lead into this object, which lasts until the program ends, so they
    // stay valid after the call.
    static const Entities e;
    return e;
}

inline bool needsEscape(ushort u, bool multiline)
{
    // A double quote alone is no reason to escape text: a text with no other special character
    // comes back unchanged.
    return u == '<' || u == '>' || u == '&' || (multiline && u == '\n') || CmnHtmlIsControl(u);
}

// The n characters of p with the characters from `from` on replaced; those
// before it are known to need nothing.
QString escapeFrom(const QChar *p, int n, int from, bool apostrophe, bool multiline)
{
    const Entities &e = entities();
    const QString br = multiline ? CmnHtmlBr() : QString();
    QString out;
    // An estimate with room to spare: 100 characters reserve 133. A longer result still works, as
    // the string grows.
    out.reserve(n + n / 4 + 8);
    out.append(p, from);
    for (int i = from; i < n; ++i) {
        const ushort u = p[i].unicode();
        // The line feed is tested first because For has no replacement for it; without `multiline`
        // it is copied unchanged.
        if (multiline && u == '\n')
            out += br;
        else if (const QString *entity = e.For(u, apostrophe))
            out += *entity;
        else
            out += p[i];
    }
    return out;
}

QString escapeText(const QString &text, bool multiline)
{
    const QChar *p = text.constData();
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        // Starts at 0 and not at i, because double quotes passed by the scan are replaced once
        // something else needs escaping: "a" & b becomes &quot;a&quot; &amp; b.
        if (needsEscape(p[i].unicode(), multiline))
            return escapeFrom(p, n, 0, false, multiline);
    }
    // Returning the text itself shares its data, so nothing is copied when there is nothing to
    // replace.
    return text;
}

QString escapeCString(const char *text, bool multiline)
{
    // A null pointer gives an empty result, so CmnHtmlSurround can be called without a prefix or
    // suffix.
    if (!text)
        return QString();
    const int n = int(std::strlen(text));
    // Latin-1 maps each byte to the code point of the same value, so the
    // wide converter gives the same result on the converted text.
    const QString wide = QString::fromLatin1(text, n);
    return escapeText(wide, multiline);
}

inline void appendAttributes(QString &out, const CmnHtmlAttributes &attributes)
{
    for (const auto &pair : attributes) {
        out += QLatin1Char(' ');
        // The name "!" marks a ready-made piece of attribute text, written without name, quotes or
        // escaping. Its value must already be valid inside a tag.
        if (pair.first == QLatin1String("!")) {
            out += pair.second;
        } else {
            out += pair.first;
            out += QLatin1String("='");
            // The value stands between apostrophes, so one inside it has to be replaced or it
            // would end the value early.
            out += CmnHtmlEscapeAttribute(pair.second);
            out += QLatin1Char('\'');
        }
    }
}

QString element(const CmnHtmlAttributes &attributes, QLatin1String tag, const QString &content, bool spaceAfter)
{
    QString out;
    // The 6 covers the five bracket and slash characters plus the optional space; 24 per attribute
    // is an estimate.
    out.reserve(content.size() + 2 * tag.size() + 6 + 24 * attributes.size());
    out += QLatin1Char('<');
    out += tag;
    appendAttributes(out, attributes);
    out += QLatin1Char('>');
    out += content;
    out += QLatin1String("</");
    out += tag;
    out += QLatin1Char('>');
    if (spaceAfter)
        out += QLatin1Char(' ');
    return out;
}

QString selfClosing(const CmnHtmlAttributes &attributes, QLatin1String tag)
{
    QString out;
    out += QLatin1Char('<');
    out += tag;
    appendAttributes(out, attributes);
    out += QLatin1String("/>");
    return out;
}

const CmnHtmlAttributes kNone;

} // namespace

QString CmnHtmlEscape(const QString &text)
{
    return escapeText(text, false);
}

QString CmnHtmlEscapeCString(const char *text)
{
    return escapeCString(text, false);
}

QString CmnHtmlEscapeMultiline(const QString &text)
{
    return escapeText(text, true);
}

QString CmnHtmlEscapeMultilineCString(const char *text)
{
    return escapeCString(text, true);
}

QString CmnHtmlEscapeQChar(QChar c)
{
    // Decides on the one character alone, so a double quote is replaced here even though
    // escapeText may leave it. An apostrophe is kept.
    const QString *entity = entities().For(c.unicode(), false);
    return entity ? *entity : QString(c);
}

QString CmnHtmlEscapeChar(char c)
{
    // Where char is signed, the byte 0xE9 is -23 and would widen to 0xFFE9; going through uchar
    // first gives U+00E9.
    return CmnHtmlEscapeQChar(QChar(ushort(uchar(c))));
}

QString CmnHtmlEscapeAttribute(const QString &value)
{
    const Entities &e = entities();
    const QChar *p = value.constData();
    const int n = value.size();
    for (int i = 0; i < n; ++i) {
        // The scan asks the same question as escapeFrom, so the characters before i need nothing
        // and can be copied in one go. Line feeds stay as they are.
        if (e.For(p[i].unicode(), true))
            return escapeFrom(p, n, i, true, false);
    }
    return value;
}

QString CmnHtmlOpenTag(const CmnHtmlAttributes &attributes, const QString &tag)
{
    QString out;
    out += QLatin1Char('<');
    out += tag;
    appendAttributes(out, attributes);
    out += QLatin1Char('>');
    return out;
}

QString CmnHtmlCloseTag(const QString &tag)
{
    return QLatin1String("</") + tag + QLatin1Char('>');
}

QString CmnHtmlElement(const CmnHtmlAttributes &attributes, const QString &tag, const QString &content)
{
    // Unlike many of the named element functions, this one adds no space after the closing tag.
    return CmnHtmlOpenTag(attributes, tag) + content + CmnHtmlCloseTag(tag);
}

QString CmnHtmlSelfClosingTag(const CmnHtmlAttributes &attributes, const QString &tag)
{
    QString out = CmnHtmlOpenTag(attributes, tag);
    // Drops the closing bracket of the open tag so that the slash can go before it, after the
    // attributes.
    out.chop(1);
    out += QLatin1String("/>");
    return out;
}

// Each use defines two functions, one without attributes and one ending in Ex that takes them.
// Neither escapes the content.
#define RM_HTML_ELEMENT(Name, tag, spaceAfter)                                           \
    QString CmnHtml##Name(const QString &content)                                        \
    {                                                                                     \
        return element(kNone, QLatin1String(tag), content, spaceAfter);                  \
    }                                                                                     \
    QString CmnHtml##Name##Ex(const CmnHtmlAttributes &attributes, const QString &content) \
    {                                                                                     \
        return element(attributes, QLatin1String(tag), content, spaceAfter);             \
    }

// The last argument tells whether a space follows the closing tag. It is false for inline elements
// such as b, span and sup, so that they can touch the text after them.
RM_HTML_ELEMENT(B, "b", false)
RM_HTML_ELEMENT(Body, "body", true)
RM_HTML_ELEMENT(H1, "h1", true)
RM_HTML_ELEMENT(H2, "h2", true)
RM_HTML_ELEMENT(H4, "h4", true)
RM_HTML_ELEMENT(Head, "head", true)
RM_HTML_ELEMENT(Html, "html", true)
RM_HTML_ELEMENT(Li, "li", true)
RM_HTML_ELEMENT(Nobr, "nobr", false)
RM_HTML_ELEMENT(P, "p", true)
RM_HTML_ELEMENT(Pre, "pre", false)
RM_HTML_ELEMENT(Span, "span", false)
RM_HTML_ELEMENT(Style, "style", true)
RM_HTML_ELEMENT(Sup, "sup", false)
RM_HTML_ELEMENT(Table, "table", true)
RM_HTML_ELEMENT(Td, "td", true)
RM_HTML_ELEMENT(Th, "th", true)
RM_HTML_ELEMENT(Title, "title", true)
RM_HTML_ELEMENT(Tr, "tr", true)
RM_HTML_ELEMENT(Ul, "ul", false)

#undef RM_HTML_ELEMENT

// div and h3 are only ever written with attributes.
QString CmnHtmlDivEx(const CmnHtmlAttributes &attributes, const QString &content)
{
    return element(attributes, QLatin1String("div"), content, true);
}

QString CmnHtmlH3Ex(const CmnHtmlAttributes &attributes, const QString &content)
{
    return element(attributes, QLatin1String("h3"), content, true);
}

QString CmnHtmlBr()
{
    // Made once, since escapeFrom asks for it on each multiline text it rewrites. With no
    // attributes to escape, building it does not lead back into escapeFrom.
    static const QString br = CmnHtmlBrEx(CmnHtmlAttributes());
    return br;
}

QString CmnHtmlBrEx(const CmnHtmlAttributes &attributes)
{
    return selfClosing(attributes, QLatin1String("br"));
}

QString CmnHtmlLinkEx(const CmnHtmlAttributes &attributes)
{
    return selfClosing(attributes, QLatin1String("link"));
}

QString CmnHtmlAnchor(const CmnHtmlAttributes &attributes, const QString &address, const QString &content)
{
    CmnHtmlAttributes all = attributes;
    // The address goes through the attribute escaper like any other value, so "a?b=1&c=2" is
    // written as "a?b=1&amp;c=2". It must not be escaped beforehand, or the ampersand would be
    // replaced twice.
    all.append(qMakePair(QStringLiteral("href"), address));
    return element(all, QLatin1String("a"), content, false);
}

QString CmnHtmlNbsp(unsigned count)
{
    static const QString nbsp = QStringLiteral("&nbsp;");
    QString out;
    out.reserve(int(count) * nbsp.size());
    for (unsigned i = 0; i < count; ++i)
        out += nbsp;
    return out;
}

QString CmnHtmlMiddotList(const QStringList &entries)
{
    QString out;
    for (const QString &entry : entries) {
        if (entry.isEmpty())
            continue;
        // Testing the output and not the position keeps a separator from leading the list when the
        // first entries are empty: "a", "" and "b" give "a &middot;&nbsp;b".
        if (!out.isEmpty())
            out += QLatin1String(" &middot;&nbsp;");
        out += entry;
    }
    return out;
}

QString CmnHtmlSurround(const char *prefix, const QString &html, const char *suffix)
{
    // Prefix and suffix are plain Latin-1 text and get escaped, while the middle part is taken as
    // finished HTML.
    return CmnHtmlEscapeMultilineCString(prefix) + html + CmnHtmlEscapeMultilineCString(suffix);
}

QString CmnHtmlFromLines(const QStringList &lines)
{
    // The join has to come before the escaping, because the multiline escaper is what turns the
    // line feeds into break tags.
    return CmnHtmlEscapeMultiline(CmnJoinList(CmnTidyLines(lines, 4, 1), QStringLiteral("\n")));
}

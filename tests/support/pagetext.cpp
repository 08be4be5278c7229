/*
 * Reads generated HTML once into a flat list of elements that refer to each other by index, then
 * answers lookups on it. The constructor keeps a stack of the open elements, which gives each new
 * element its parent and each piece of text its owners. Lookups scan the list or follow parent and
 * child indexes, and return indexes to use with the same PageText. Attribute, style and class
 * queries work on the strings of a single element and parse them anew at each call.
 */
#include "tests/support/pagetext.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <limits>

namespace RmTest {

QString PageElement::Attribute(const QString &name) const
{
    for (const auto &attribute : attributes)
        if (attribute.first == name)
            return attribute.second;
    return QString();
}

// Tells a missing attribute from one written with an empty value; Attribute returns an empty
// string for both.
bool PageElement::HasAttribute(const QString &name) const
{
    for (const auto &attribute : attributes)
        if (attribute.first == name)
            return true;
    return false;
}

QVector<QPair<QString, QString>> PageElement::StyleDeclarations() const
{
    QVector<QPair<QString, QString>> declarations;
    for (const QString &declaration : Attribute(QStringLiteral("style")).split(QLatin1Char(';'))) {
        // Only the first colon divides, so "a:b:c" gives property "a" with value "b:c".
        const int colon = declaration.indexOf(QLatin1Char(':'));
        // Drops the empty piece after a closing semicolon, and the single empty piece that an
        // element without a style attribute yields.
        if (colon < 0)
            continue;
        const QString property = declaration.left(colon).trimmed();
        const QString value = declaration.mid(colon + 1).trimmed();
        auto existing = std::find_if(declarations.begin(), declarations.end(),
                                     [&property](const QPair<QString, QString> &d) { return d.first == property; });
        // A repeated property keeps its first position but takes the later value:
        // "color:red;width:2em;color:blue" gives color blue, then width 2em.
        if (existing != declarations.end())
            existing->second = value;
        else
            declarations.append(qMakePair(property, value));
    }
    return declarations;
}

QString PageElement::Style(const QString &property) const
{
    for (const auto &declaration : StyleDeclarations())
        if (declaration.first == property)
            return declaration.second;
    return QString();
}

bool PageElement::HasStyle(const QString &property) const
{
    for (const auto &declaration : StyleDeclarations())
        if (declaration.first == property)
            return true;
    return false;
}

double PageElement::StyleEm(const QString &property) const
{
    const QString value = Style(property);
    bool ok = false;
    // "1.5em" loses its last two characters and gives 1.5. "2rem" also ends in "em", but "2r" is
    // no number, so it gives NaN as "12px" does. NaN equals nothing, itself included, so callers
    // have to test for it with std::isnan.
    const double number =
        value.endsWith(QLatin1String("em")) ? value.chopped(2).toDouble(&ok) : 0.0;
    return ok ? number : std::numeric_limits<double>::quiet_NaN();
}

QStringList PageElement::Classes() const
{
    return Attribute(QStringLiteral("class")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

PageText::PageText(const QString &html)
{
    QString text = html;
    // The named entities of HTML that pages use and XML does not know.
    text.replace(QLatin1String("&nbsp;"), QLatin1String("&#160;"));
    text.replace(QLatin1String("&middot;"), QLatin1String("&#183;"));
    QXmlStreamReader reader(QStringLiteral("<root>") + text + QStringLiteral("</root>"));
    // Indexes of the elements not yet closed, outermost first. Indexes are used because appending
    // to the vector can move the elements and leave pointers stale.
    QList<int> open;
    bool root = true;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (root) {
                root = false;
                break;
            }
            PageElement element;
            element.tag = reader.name().toString();
            for (const QXmlStreamAttribute &attribute : reader.attributes())
                element.attributes.append(qMakePair(attribute.name().toString(), attribute.value().toString()));
            element.parent = open.isEmpty() ? -1 : open.last();
            const int index = elements.size();
            // The index is the place the element takes at the append just below, so nothing may be
            // added to the list in between.
            if (element.parent >= 0)
                elements[element.parent].children.append(index);
            elements.append(element);
            open.append(index);
            break;
        }
        case QXmlStreamReader::EndElement:
            // The wrapper is never pushed, so its own end tag finds the stack empty.
            if (!open.isEmpty())
                open.removeLast();
            break;
        case QXmlStreamReader::Characters:
            // Text goes to every open element, so "<p>a<b>c</b></p>" gives p the text "ac" and b
            // the text "c". Text outside all elements is dropped.
            for (int index : open)
                elements[index].text += reader.text();
            break;
        default:
            break;
        }
    }
    // Elements read before the error stay in the list, so check error before relying on a lookup.
    if (reader.hasError())
        error = reader.errorString();
}

QList<int> PageText::ByTag(const QString &tag) const
{
    QList<int> found;
    for (int i = 0; i < elements.size(); ++i)
        if (elements.at(i).tag == tag)
            found.append(i);
    return found;
}

QList<int> PageText::ById(const QString &id) const
{
    QList<int> found;
    // An element without an id reads as "", so an empty id finds those elements.
    for (int i = 0; i < elements.size(); ++i)
        if (elements.at(i).Attribute(QStringLiteral("id")) == id)
            found.append(i);
    return found;
}

QList<int> PageText::ByClass(const QString &className) const
{
    QList<int> found;
    for (int i = 0; i < elements.size(); ++i)
        if (elements.at(i).Classes().contains(className))
            found.append(i);
    return found;
}

QList<int> PageText::Descendants(int index, const QString &tag) const
{
    QList<int> found;
    for (int child : elements.at(index).children) {
        if (tag.isEmpty() || elements.at(child).tag == tag)
            found.append(child);
        // Searches below a child whether or not it matched, and right after it, which keeps the
        // result in document order.
        found += Descendants(child, tag);
    }
    return found;
}

QList<int> PageText::Children(int index, const QString &tag) const
{
    QList<int> found;
    for (int child : elements.at(index).children)
        if (tag.isEmpty() || elements.at(child).tag == tag)
            found.append(child);
    return found;
}

int PageText::Ancestor(int index, const QString &tag) const
{
    // Starts at the parent, so an element never counts as its own ancestor; the -1 of a top-level
    // element ends the climb.
    for (int at = elements.at(index).parent; at >= 0; at = elements.at(at).parent)
        if (elements.at(at).tag == tag)
            return at;
    return -1;
}

} // namespace RmTest

#pragma once
// Reading generated page text as a tree of elements: find elements by tag, id
// or class, read their attributes, their text and the declarations of their
// style attribute, lengths in em as numbers. The element builders write
// well-formed markup, so the text is read as XML (with the named entities the
// pages use); a page that does not read gives an error text.
#include <QList>
#include <QPair>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

namespace RmTest {

struct PageElement
{
    QString tag;
    // In the order written, values as a browser reads them.
    QVector<QPair<QString, QString>> attributes;
    // The text of the element and everything inside it, entities decoded.
    QString text;
    int parent = -1;
    QList<int> children;

    // "" when the element has no such attribute.
    QString Attribute(const QString &name) const;
    bool HasAttribute(const QString &name) const;
    // The declarations of the style attribute by property, values trimmed;
    // a property written twice keeps its last value.
    QVector<QPair<QString, QString>> StyleDeclarations() const;
    QString Style(const QString &property) const;
    bool HasStyle(const QString &property) const;
    // A declaration of the form "<number>em" as the number; NaN otherwise.
    double StyleEm(const QString &property) const;
    // The class attribute's names.
    QStringList Classes() const;
};

class PageText
{
public:
    explicit PageText(const QString &html);

    // "" when the text read, else the reader's message.
    QString error;
    // In document order; the root wrapper is not among them.
    QVector<PageElement> elements;

    const PageElement &operator[](int index) const { return elements.at(index); }
    // Indexes in document order.
    QList<int> ByTag(const QString &tag) const;
    QList<int> ById(const QString &id) const;
    QList<int> ByClass(const QString &className) const;
    // Every element below index (not index itself) with the tag, in order;
    // an empty tag takes every element.
    QList<int> Descendants(int index, const QString &tag = QString()) const;
    // The direct children of index with the tag (every child for "").
    QList<int> Children(int index, const QString &tag = QString()) const;
    // The nearest enclosing element with the tag, or -1.
    int Ancestor(int index, const QString &tag) const;
};

} // namespace RmTest

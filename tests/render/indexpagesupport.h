#pragma once
// Scaffolding of the index page tests: documents of the shared fixtures in
// tests/data/, index pages requested for a "nav" value, and generated markup
// read back as a small element tree to ask what a reader of the page sees.
#include "model/geddocument.h"
#include "model/gedindex.h"
#include "pages/gedpageaddress.h"
#include "settings/mainmenuitem.h"
#include "tests/support/settingsedit.h"
#include "tests/support/testsupport.h"

#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <QXmlStreamReader>

#include <functional>
#include <memory>
#include <vector>

namespace RmTest {

// The document of tests/data/NAME, dates shown as "3 May 1850", "May 1850"
// and "1850"; fails the test when the file does not load.
inline std::unique_ptr<CGedDocument> LoadDataFile(const QString &name)
{
    auto document = std::make_unique<CGedDocument>();
    QString warnings;
    const QString error = document->Load(dataPath(name), 0, &warnings);
    if (!error.isEmpty()) {
        qWarning("%s: %s", qPrintable(name), qPrintable(error));
        return nullptr;
    }
    RmTest::EditSettings(*document)->miscStyles.dateFormat = QStringLiteral("[[d ]mmm ]yyyy");
    return document;
}

// A DOCUMENT of GEDCOM records written inline, dated as LoadDataFile does.
inline std::unique_ptr<CGedDocument> DocumentOfRecords(const QString &records)
{
    const QString text = QStringLiteral("0 HEAD\n1 CHAR UTF-8\n") + records + QStringLiteral("\n0 TRLR\n");
    auto document = std::make_unique<CGedDocument>();
    QString warnings;
    const QString error = document->LoadData(text.toUtf8(), QStringLiteral("/tmp/records.ged"), &warnings);
    if (!error.isEmpty())
        qWarning("loading failed: %s", qPrintable(error));
    RmTest::EditSettings(*document)->miscStyles.dateFormat = QStringLiteral("[[d ]mmm ]yyyy");
    return document;
}

inline CMainMenuItem IndexItem(const QString &id, const QString &styleName, const QString &title = QStringLiteral("Index"))
{
    CMainMenuItem item(id, title, true);
    item.indexOptions.styleName = styleName;
    return item;
}

inline QString StyleName(int number)
{
    QStringList names, displayNames;
    if (number < 8) {
        StringIndexStyleNames(&names, &displayNames);
        return names.value(number);
    }
    DateIndexStyleNames(&names, &displayNames);
    return names.value(number - 8);
}

// The page of an index for a "nav" value (none when empty), requested as
// its address asks for it. Empty when the item names no index.
inline QString RenderIndex(CGedDocument &document, const CMainMenuItem &item, const QString &nav = QString())
{
    CmnHtmlAttributes params;
    if (!nav.isEmpty())
        params.append(qMakePair(QStringLiteral("nav"), nav));
    if (!document.ParsePagePath(QLatin1Char('/') + item.id + EncodePageParams(params)))
        return QString();
    if (CGedDateIndex *index = document.DateIndex(item))
        return index->RenderPage(&document);
    if (CGedStringIndex *index = document.StringIndex(item))
        return index->RenderPage(&document);
    return QString();
}

// ---- Markup --------------------------------------------------------------------

// One element of generated markup with its attributes and children; text
// runs are children without a name.
class CMarkupNode
{
public:
    QString name;
    QString text; // of a text run
    QList<QPair<QString, QString>> attributes;
    std::vector<std::unique_ptr<CMarkupNode>> children;
    CMarkupNode *parent = nullptr;

    QString Attribute(const QString &key) const
    {
        for (const auto &pair : attributes)
            if (pair.first == key)
                return pair.second;
        return QString();
    }
    bool HasClass(const QString &className) const { return Attribute(QStringLiteral("class")) == className; }

    // The text a reader sees: &nbsp; as a blank, &middot; as "·".
    QString Text() const
    {
        if (name.isEmpty())
            return text;
        QString all;
        for (const auto &child : children)
            all += child->Text();
        return all;
    }
    // The element children, text runs left out.
    QList<CMarkupNode *> Elements(const QString &tag = QString()) const
    {
        QList<CMarkupNode *> list;
        for (const auto &child : children)
            if (!child->name.isEmpty() && (tag.isEmpty() || child->name == tag))
                list.append(child.get());
        return list;
    }
    // Every element below, in document order, that the test accepts.
    QList<CMarkupNode *> FindAll(const std::function<bool(const CMarkupNode &)> &test) const
    {
        QList<CMarkupNode *> found;
        for (const auto &child : children) {
            if (child->name.isEmpty())
                continue;
            if (test(*child))
                found.append(child.get());
            found += child->FindAll(test);
        }
        return found;
    }
    QList<CMarkupNode *> FindByClass(const QString &className) const
    {
        return FindAll([&](const CMarkupNode &node) { return node.HasClass(className); });
    }
    QList<CMarkupNode *> FindByTag(const QString &tag) const
    {
        return FindAll([&](const CMarkupNode &node) { return node.name == tag; });
    }
    CMarkupNode *FindById(const QString &id) const
    {
        const auto found = FindAll([&](const CMarkupNode &node) { return node.Attribute(QStringLiteral("id")) == id; });
        return found.isEmpty() ? nullptr : found.first();
    }
    // Every id below, for pages with many anchors to check.
    QSet<QString> Ids() const
    {
        QSet<QString> ids;
        for (const CMarkupNode *node : FindAll([](const CMarkupNode &n) { return !n.Attribute(QStringLiteral("id")).isEmpty(); }))
            ids.insert(node->Attribute(QStringLiteral("id")));
        return ids;
    }
    // The nearest enclosing element of that tag.
    CMarkupNode *Enclosing(const QString &tag) const
    {
        for (CMarkupNode *node = parent; node; node = node->parent)
            if (node->name == tag)
                return node;
        return nullptr;
    }
};

// Reads generated markup; null, with the reader's error, when it does not
// read as well-formed XML.
inline std::unique_ptr<CMarkupNode> ParseMarkup(const QString &html, QString *error = nullptr)
{
    QString text = html;
    text.replace(QLatin1String("&nbsp;"), QLatin1String("&#160;"));
    text.replace(QLatin1String("&middot;"), QLatin1String("&#183;"));
    QXmlStreamReader reader(QStringLiteral("<root>") + text + QStringLiteral("</root>"));
    auto root = std::make_unique<CMarkupNode>();
    root->name = QStringLiteral("#root");
    CMarkupNode *current = nullptr;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (!current) {
                current = root.get();
                continue;
            }
            auto node = std::make_unique<CMarkupNode>();
            node->name = reader.name().toString();
            for (const QXmlStreamAttribute &attribute : reader.attributes())
                node->attributes.append(qMakePair(attribute.name().toString(), attribute.value().toString()));
            node->parent = current;
            CMarkupNode *raw = node.get();
            current->children.push_back(std::move(node));
            current = raw;
        } else if (token == QXmlStreamReader::EndElement) {
            if (current)
                current = current->parent;
        } else if (token == QXmlStreamReader::Characters && current) {
            auto node = std::make_unique<CMarkupNode>();
            node->text = reader.text().toString().replace(QChar(0xA0), QLatin1Char(' '));
            node->parent = current;
            current->children.push_back(std::move(node));
        }
    }
    if (reader.hasError()) {
        if (error)
            *error = reader.errorString();
        return nullptr;
    }
    return root;
}

// An in-program link read back: the page id, its parameters and the
// fragment.
struct CPageLink
{
    QString pageId;
    CmnHtmlAttributes params;
    QString fragment;

    QString Param(const QString &key) const
    {
        for (const auto &pair : params)
            if (pair.first == key)
                return pair.second;
        return QString();
    }
    bool HasParam(const QString &key) const
    {
        for (const auto &pair : params)
            if (pair.first == key)
                return true;
        return false;
    }
};

inline CPageLink ReadPageLink(const QString &href)
{
    CPageLink link;
    const QUrl url(href);
    const QString path = url.path(QUrl::FullyEncoded).mid(1);
    const int underscore = path.indexOf(QLatin1Char('_'));
    link.pageId = underscore < 0 ? path : path.left(underscore);
    if (underscore >= 0)
        DecodePageParams(link.params, path.mid(underscore + 1));
    link.fragment = url.fragment(QUrl::FullyDecoded);
    return link;
}

// The link an element is in, or the first link below it.
inline CPageLink LinkOf(const CMarkupNode *node)
{
    const CMarkupNode *anchor = node->name == QLatin1String("a") ? node : node->Enclosing(QStringLiteral("a"));
    if (!anchor) {
        const auto below = node->FindByTag(QStringLiteral("a"));
        if (below.isEmpty())
            return CPageLink();
        anchor = below.first();
    }
    return ReadPageLink(anchor->Attribute(QStringLiteral("href")));
}

// The heading of an index page: the contents of its first h1.
inline QString HeadingText(const CMarkupNode &page)
{
    const auto headings = page.FindByTag(QStringLiteral("h1"));
    return headings.isEmpty() ? QString() : headings.first()->Text();
}

inline QStringList Texts(const QList<CMarkupNode *> &nodes)
{
    QStringList texts;
    for (const CMarkupNode *node : nodes)
        texts.append(node->Text());
    return texts;
}

} // namespace RmTest

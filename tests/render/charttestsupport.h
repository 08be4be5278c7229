#pragma once
// What the chart tests share: the chart fixtures, records by id, the boxes
// and connector bars of a chart read back from its text, and the answer the
// record page will give to "has this tab content" for the chart tabs.
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "pages/gedrendercontext.h"
#include "pages/gedstandin.h"
#include "tests/support/pagetext.h"
#include "tests/support/settingsedit.h"
#include "tests/support/testsupport.h"

#include <QHash>
#include <QRectF>
#include <QtTest/QtTest>

#include <cmath>
#include <memory>

namespace RmChartTest {

inline std::unique_ptr<CGedDocument> LoadDocument(const QString &path)
{
    auto document = std::make_unique<CGedDocument>();
    const QString error = document->Load(path, 0, nullptr);
    if (!error.isEmpty()) {
        qWarning("%s: %s", qPrintable(path), qPrintable(error));
        return nullptr;
    }
    return document;
}

// tests/data/charts/NAME.
inline std::unique_ptr<CGedDocument> LoadChartFixture(const QString &name = QStringLiteral("charts.ged"))
{
    return LoadDocument(RmTest::dataPath(QStringLiteral("charts/") + name));
}

inline CGedIndiRec *Indi(const CGedDocument &document, const QString &id)
{
    return static_cast<CGedIndiRec *>(document.FindRecord(id, 4));
}

inline CGedFamRec *Fam(const CGedDocument &document, const QString &id)
{
    return static_cast<CGedFamRec *>(document.FindRecord(id, 2));
}

inline CGedRenderContext Context(CGedDocument &document)
{
    CGedRenderContext context;
    context.document = &document;
    return context;
}

// Switches the chart tabs off in the document's choice of tabs: no record
// then has content on them, and charts draw no arrows to other charts.
inline void WithoutChartTabs(CGedDocument &document)
{
    RmTest::EditSettings(document)->recordTabs.flags &= ~quint32(2 | 4 | 8);
}

// One box of a chart as its text places it.
struct Box
{
    // Outer size: the written width and height plus twice padding and border.
    QRectF rect;
    double padding = 0;
    double border = 0;
    int element = -1;
    QString text;
    QString background;
    QString borderColour;
    // Without a border style a browser draws no border, whatever its width.
    bool bordered = false;
    // The href of the arrow link inside, or "".
    QString href;
    QString linkId;
};

struct Chart
{
    explicit Chart(const QString &html) : page(html)
    {
        for (int i = 0; i < page.elements.size(); ++i) {
            const RmTest::PageElement &element = page[i];
            if (element.tag != QLatin1String("div"))
                continue;
            // Each style read once: large charts have thousands of boxes.
            QHash<QString, QString> style;
            for (const auto &declaration : element.StyleDeclarations())
                style.insert(declaration.first, declaration.second);
            auto em = [&style](const char *property) {
                const QString value = style.value(QLatin1String(property));
                bool ok = false;
                const double number = value.endsWith(QLatin1String("em")) ? value.chopped(2).toDouble(&ok) : 0.0;
                return ok ? number : std::nan("");
            };
            if (style.value(QStringLiteral("position")) == QLatin1String("relative")) {
                inner = i;
                size = QSizeF(em("width"), em("height"));
            } else if (style.value(QStringLiteral("overflow")) == QLatin1String("hidden")) {
                Box box;
                box.padding = em("padding");
                box.border = em("border-width");
                const double inset = 2 * (box.padding + box.border);
                box.rect = QRectF(em("left"), em("top"), em("width") + inset, em("height") + inset);
                box.element = i;
                box.text = element.text.simplified();
                box.background = style.value(QStringLiteral("background-color"));
                box.borderColour = style.value(QStringLiteral("border-color"));
                box.bordered = style.contains(QStringLiteral("border-style"));
                const QList<int> links = page.Descendants(i, QStringLiteral("a"));
                if (!links.isEmpty()) {
                    box.href = page[links.first()].Attribute(QStringLiteral("href"));
                    box.linkId = page[links.first()].Attribute(QStringLiteral("id"));
                }
                boxes.append(box);
            } else if (style.value(QStringLiteral("padding")) == QLatin1String("0px")
                       && style.contains(QStringLiteral("background-color"))) {
                ++bars;
                barOrigins.append(QPointF(em("left"), em("top")));
            }
        }
    }

    // Boxes with an arrow link (the arrow boxes have no padding).
    QList<Box> Arrows() const
    {
        QList<Box> found;
        for (const Box &box : boxes)
            if (box.padding == 0 && box.border == 0 && !box.href.isEmpty())
                found.append(box);
        return found;
    }
    // Boxes of people and legend: everything with padding.
    QList<Box> PersonBoxes() const
    {
        QList<Box> found;
        for (const Box &box : boxes)
            if (box.padding > 0)
                found.append(box);
        return found;
    }
    // The first box whose text holds the words.
    const Box *Find(const QString &words) const
    {
        for (const Box &box : boxes)
            if (box.text.contains(words))
                return &box;
        return nullptr;
    }

    RmTest::PageText page;
    int inner = -1;
    QSizeF size;
    QList<Box> boxes;
    int bars = 0;
    // The top left corner of each connector bar, in order.
    QList<QPointF> barOrigins;
};

// Lengths written with 6 significant digits.
inline bool Near(double a, double b)
{
    return std::fabs(a - b) < 1e-4;
}

inline bool NearRect(const QRectF &a, const QRectF &b)
{
    return Near(a.left(), b.left()) && Near(a.top(), b.top()) && Near(a.width(), b.width())
        && Near(a.height(), b.height());
}

inline QString Describe(const QRectF &r)
{
    return QStringLiteral("(%1, %2) %3 x %4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
}

} // namespace RmChartTest

#define RM_COMPARE_RECT(actual, expected)                                                                    \
    QVERIFY2(RmChartTest::NearRect((actual), (expected)),                                                    \
             qPrintable(RmChartTest::Describe(actual) + QStringLiteral(" != ") + RmChartTest::Describe(expected)))

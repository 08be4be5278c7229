/*
 * Checks the small helpers that build page parameters and read node values, and the gallery item
 * that merges several references to one file. The merge tests write a multimedia file as a short
 * text: FileFrom builds the file from it and Spec turns the result back, so one string comparison
 * covers all four parts. Node values are read from a document fed line by line rather than from a
 * loaded file.
 */
#include "tests/support/testsupport.h"

#include "gedcom/gednode.h"
#include "model/geddocument.h"
#include "model/gedgalleryitem.h"
#include "model/gedmodelhelpers.h"

namespace {

// "FILE/FORM/MEDI/TITL" with "-" for an absent text; empty input gives no file.
CGedMultimediaFile FileFrom(const QString &spec)
{
    CGedMultimediaFile file;
    const QStringList parts = spec.split(QLatin1Char('/'));
    // value() gives an empty string past the end of the list, which is not "-", so a part that is
    // to stay absent must be written out as "-".
    if (parts.value(0) != QLatin1String("-"))
        file.SetFile(parts.value(0));
    if (parts.value(1) != QLatin1String("-"))
        file.SetFormat(parts.value(1));
    if (parts.value(2) != QLatin1String("-"))
        file.SetMedium(parts.value(2));
    if (parts.value(3) != QLatin1String("-"))
        file.SetTitle(parts.value(3));
    return file;
}

// The reverse of FileFrom. A null pointer shows as "-" and an empty text as nothing, so a failed
// comparison tells the two apart.
QString Spec(const CGedMultimediaFile &file)
{
    auto opt = [](const TGedOwnedPtr<QString> &text) { return text ? *text : QStringLiteral("-"); };
    return opt(file.file) + QLatin1Char('/') + opt(file.format) + QLatin1Char('/') + opt(file.medium)
        + QLatin1Char('/') + opt(file.title);
}

// One label serves as text and HTML too, as the merge test looks at labels alone.
CGedPathElement Link(const QString &label)
{
    CGedPathElement element;
    element.label = element.text = element.html = label;
    return element;
}

} // namespace

class TestGedModelHelpers : public QObject
{
    Q_OBJECT
private slots:
    void pageParams()
    {
        const CmnHtmlAttributes one = MakePageParams(QStringLiteral("id"), QStringLiteral("I1"));
        QCOMPARE(one.size(), 1);
        QCOMPARE(one.at(0), qMakePair(QStringLiteral("id"), QStringLiteral("I1")));

        const CmnHtmlAttributes two =
            MakePageParams2(QStringLiteral("page"), QStringLiteral("a"), QStringLiteral("page"), QStringLiteral("b"));
        QCOMPARE(two.size(), 2);
        // With a name given twice, the first value wins, though the second pair stays in the list.
        QCOMPARE(PageParamValue(two, QStringLiteral("page")), QStringLiteral("a"));
        // Names are matched with case, and a name that is not found gives an empty string, as does
        // an empty list.
        QCOMPARE(PageParamValue(two, QStringLiteral("Page")), QString());
        QCOMPARE(PageParamValue(CmnHtmlAttributes(), QStringLiteral("page")), QString());
        QCOMPARE(two.at(1).second, QStringLiteral("b"));
    }

    void nodeValues()
    {
        CGedDocument document;
        document.ResetParseState();
        for (const char *line : {"0 INDI", "1 NAME   abc ", "1 SEX", "1 NOTE x", "2 CONT second"})
            document.ParseLine(QString::fromLatin1(line));
        // The root's first child is the INDI node, so the list holds its NAME, SEX and NOTE nodes.
        const QList<CGedNode *> nodes = document.RootNode()->Children().first()->Children();
        // There is one value per node, trimmed, with an empty string for SEX so that positions
        // still match the nodes. The CONT line below NOTE adds nothing to "x".
        QCOMPARE(NodeValues(nodes), (QStringList{"abc", "", "x"}));
        QCOMPARE(NodeValues({}), QStringList());
        // Unlike NodeValues this keeps white space: of the three spaces after NAME one is the
        // separator and two belong to the value.
        QCOMPARE(GedFirstValueLine(nodes.at(0)), QStringLiteral("  abc "));
        QCOMPARE(GedFirstValueLine(document.RootNode()), QString());
    }

    void merge_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("merged");
        // File and form move as a pair. The held "jpg" goes when "a.png" is taken, even though the
        // other reference has no form to put in its place.
        QTest::newRow("file brings its form along") << "-/jpg/-/-" << "a.png/-/-/-" << "a.png/-/-/-";
        QTest::newRow("file and form together") << "-/-/-/-" << "a.png/png/photo/T" << "a.png/png/photo/T";
        QTest::newRow("held texts never replaced") << "a.jpg/jpg/book/Old" << "b.png/png/photo/New"
                                                   << "a.jpg/jpg/book/Old";
        QTest::newRow("missing parts filled") << "a.jpg/jpg/-/-" << "-/-/photo/New" << "a.jpg/jpg/photo/New";
        // A held file without a form stays without one, since "png" describes the other
        // reference's file.
        QTest::newRow("form alone is not taken") << "a.jpg/-/-/-" << "-/png/-/-" << "a.jpg/-/-/-";
    }

    void merge()
    {
        QFETCH(QString, held);
        QFETCH(QString, other);
        QFETCH(QString, merged);

        CGedGalleryItem item(QStringLiteral("A.JPG"), FileFrom(held), {Link(QStringLiteral("Birth"))});
        const CGedMultimediaFile second = FileFrom(other);
        const QList<CGedPathElement> &links = item.Merge(second, {Link(QStringLiteral("Note")), Link(QStringLiteral("Census"))});
        QCOMPARE(Spec(*item.file), merged);
        QCOMPARE(Spec(second), other); // the given reference is not changed
        // Merge returns the item's own list, not a copy, so the reference bound above lives only
        // as long as the item.
        QCOMPARE(&links, &item.links);
        QStringList labels;
        for (const CGedPathElement &link : links)
            labels << link.label;
        QCOMPARE(labels, (QStringList{"Birth", "Note", "Census"}));
    }

    void itemCopiesOwnTheirFile()
    {
        // The item is on the heap so that it can be changed and deleted before the copy is read. A
        // copy sharing the file would show "photo" or read freed memory.
        auto *item = new CGedGalleryItem(QStringLiteral("A.JPG"), FileFrom("a.jpg/jpg/-/T"), {});
        const CGedGalleryItem copy(*item);
        item->Merge(FileFrom("-/-/photo/-"), {});
        delete item;
        QCOMPARE(Spec(*copy.file), QStringLiteral("a.jpg/jpg/-/T"));
    }
};

RM_TEST(TestGedModelHelpers);
#include "tst_gedmodelhelpers.moc"

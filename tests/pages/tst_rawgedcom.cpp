// The file's own lines: indentation and level, CONC and CONT lines rebuilt
// from the join positions, the colours of unused lines, anchors and pointer
// links, and records left out with their "gedcomtext" tab.
#include "tests/support/testsupport.h"

#include "gedcom/gednode.h"
#include "model/geddocument.h"
#include "model/gedexportops.h"
#include "model/gedfamrec.h"
#include "model/gedrec.h"
#include "pages/gedpageaddress.h"
#include "pages/gedrawgedcom.h"
#include "tests/model/gedtestdocument.h"
#include "tests/support/pagesupport.h"
#include "tests/support/settingsedit.h"

namespace {

const QString kFamilyReference = QStringLiteral(
    "<span class='c-raw-n'>(<a href='myp://myp/REC_bid_I1_'>John SMITH</a> x "
    "<a href='myp://myp/REC_bid_I2_'>Mary JONES</a>)</span>");

// The lines of one record as its "gedcomtext" tab shows them.
QString recordLines(CGedDocument &document, const QString &id)
{
    ParsePagePath(document, QStringLiteral("/REC_bid_%1_tab_gedcomtext_").arg(id), &document.Request());
    CGedRec *record = document.FindRecord(id, 0);
    RawGedcomOptions options;
    return RenderRawGedcom(record->node, &document, &options, 0);
}

QString textPagePre(const QString &page)
{
    const int start = page.indexOf(QLatin1String("<pre>"));
    const int end = page.indexOf(QLatin1String("</pre>"));
    return start < 0 || end < 0 ? QStringLiteral("(no pre)") : page.mid(start + 5, end - start - 5);
}

} // namespace

class TestRawGedcom : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        document = RmTest::LoadPageFixture(QStringLiteral("rawgedcom.ged"));
        QVERIFY(document);
        // The factory choice of tabs leaves the GEDCOM text off.
        RmTest::EditSettings(*document)->recordTabs.flags |= 1024;
    }

    // A record's lines on its own page: pointers link to the named
    // record's text tab, followed by its reference.
    void recordTab()
    {
        const QStringList lines = recordLines(*document, QStringLiteral("I1")).split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 14);
        QCOMPARE(lines.at(0), QStringLiteral("0 @I1@ INDI"));
        QCOMPARE(lines.at(1), QStringLiteral("  1 NAME John /Smith/"));
        // One NOTE line and two CONC lines, then a CONT line, as the file
        // has them.
        QCOMPARE(lines.at(2), QStringLiteral("  1 NOTE First piece"));
        QCOMPARE(lines.at(3), QStringLiteral("   2 CONC , second piece"));
        QCOMPARE(lines.at(4), QStringLiteral("   2 CONC , third piece"));
        QCOMPARE(lines.at(5), QStringLiteral("   2 CONT A new line"));
        // No blank after the tag of a line without a value.
        QCOMPARE(lines.at(6), QStringLiteral("  1 NOTE"));
        // A standard line the program did not use is red, a user-defined
        // one grey; each child carries its own mark.
        QCOMPARE(lines.at(7), QStringLiteral("<span style='color:red;'>  1 MARR</span>"));
        QCOMPARE(lines.at(8), QStringLiteral("<span style='color:red;'>    2 DATE 1900</span>"));
        QCOMPARE(lines.at(9), QStringLiteral("<span style='color:#888888;'>  1 _MILT Served</span>"));
        QCOMPARE(lines.at(10), QStringLiteral("<span style='color:#888888;'>    2 _UNIT Fusiliers</span>"));
        QCOMPARE(lines.at(11), QStringLiteral("  1 FAMS <a href='myp://myp/REC_bid_F1_tab_gedcomtext_'>"
                                              "<span class='c-raw-l'>@F1@</span></a> ")
                                   + kFamilyReference);
        // A pointer to a record the file does not have: plain text.
        QCOMPARE(lines.at(12), QStringLiteral("  1 ASSO @NOSUCH@"));
        QCOMPARE(lines.at(13), QStringLiteral("    2 RELA Friend"));
    }

    // A line with a CONT line and no CONC: the CONT line starts the same
    // way; a level below 0 renders the children alone, at level 0.
    void levels()
    {
        CGedNode root;
        auto *note = new CGedNode(QStringLiteral("NOTE"), QString(), QStringLiteral("a < b"));
        note->AddValue(QStringLiteral("c & d"), false);
        note->AddChild(new CGedNode(QStringLiteral("SOUR"), QString(), QStringLiteral("e")));
        root.AddChild(note);
        ParsePagePath(*document, QStringLiteral("/REC_bid_I1_"), &document->Request());
        RawGedcomOptions options;
        QCOMPARE(RenderRawGedcom(&root, document.get(), &options, -1),
                 QStringLiteral("<span style='color:red;'>0 NOTE a &lt; b\n 1 CONT c &amp; d</span>\n"
                                "<span style='color:red;'>  1 SOUR e</span>"));
        QCOMPARE(RenderRawGedcom(note, document.get(), &options, 2),
                 QStringLiteral("<span style='color:red;'>    2 NOTE a &lt; b\n     3 CONT c &amp; d</span>\n"
                                "<span style='color:red;'>      3 SOUR e</span>"));
    }

    // The whole file: every record's lines, with an anchor on each record
    // and pointers that lead to the anchors on the same page.
    void textPage()
    {
        const QString page = RmTest::RenderPath(*document, QStringLiteral("/GEDCOMTEXT"));
        QVERIFY(page.contains(QLatin1String(
            "<div id='i-rawgedcom'><p>Here is the GEDCOM file text with any input character set conversions "
            "already applied.</p> <pre>0 HEAD\n")));
        const QString pre = textPagePre(page);
        QVERIFY2(pre.contains(QLatin1String("\n<span id='I1'></span>0 @I1@ INDI\n")), qPrintable(pre));
        QVERIFY2(pre.contains(QLatin1String("\n<span id='F1'></span>0 @F1@ FAM\n")), qPrintable(pre));
        QVERIFY(pre.contains(QStringLiteral("  1 FAMS <a href='myp://myp/GEDCOMTEXT#F1'><span class='c-raw-l'>@F1@"
                                            "</span></a> ")
                             + kFamilyReference + QLatin1Char('\n')));
        QVERIFY(pre.contains(QLatin1String("  1 HUSB <a href='myp://myp/GEDCOMTEXT#I1'><span class='c-raw-l'>@I1@"
                                           "</span></a> <span class='c-raw-n'>(<a href='myp://myp/REC_bid_I1_'>"
                                           "John SMITH</a>)</span>\n")));
        // Text from the file is escaped.
        QVERIFY(pre.contains(QLatin1String("  1 NAME Sam &lt;Submitter&gt;\n")));
        QVERIFY(pre.endsWith(QLatin1String("\n0 TRLR")));
        // No anchors on other pages.
        QVERIFY(!recordLines(*document, QStringLiteral("I1")).contains(QLatin1String("<span id=")));
    }

    // A record whose "gedcomtext" tab is off is left out with all its
    // lines; a pointer to it is plain text without a reference.
    void recordWithoutTextTab()
    {
        CGedRec *mary = document->FindRecord(QStringLiteral("I2"), 0);
        mary->recordTabs.indeterminateMask = 0;
        mary->recordTabs.flags = 8191 - 1024;
        const QString pre = textPagePre(RmTest::RenderPath(*document, QStringLiteral("/GEDCOMTEXT")));
        QVERIFY(!pre.contains(QLatin1String("INDI\n  1 NAME Mary")));
        QVERIFY(!pre.contains(QLatin1String("<span id='I2'>")));
        QVERIFY2(pre.contains(QLatin1String("  1 WIFE @I2@ <span class='c-raw-n'>(<a href='myp://myp/REC_bid_I2_'>"
                                            "Mary JONES</a>)</span>\n")),
                 qPrintable(pre));
    }

    // The document given decides; a copy that hides a record's text hides
    // it from its own pages while the original still shows it.
    void documentGiven()
    {
        std::unique_ptr<CGedDocument> copy(document->Clone());
        RmTest::BindPageRequest(*copy);
        CGedRec *copied = copy->FindRecord(QStringLiteral("I2"), 0);
        copied->recordTabs.indeterminateMask = 0;
        copied->recordTabs.flags = 0;
        ParsePagePath(*copy, QStringLiteral("/GEDCOMTEXT"), &copy->Request());
        ParsePagePath(*document, QStringLiteral("/GEDCOMTEXT"), &document->Request());
        RawGedcomOptions options;
        const QString fromCopy = RenderRawGedcom(copy->RootNode(), copy.get(), &options, -1);
        RawGedcomOptions originalOptions;
        const QString fromOriginal = RenderRawGedcom(document->RootNode(), document.get(), &originalOptions, -1);
        QVERIFY(fromOriginal.contains(QLatin1String("0 @I2@ INDI")));
        QVERIFY(!fromCopy.contains(QLatin1String("0 @I2@ INDI")));
        QVERIFY(copy->RenderGedcomTextPage(QStringLiteral("T")).contains(QLatin1String("1 WIFE @I2@ <span")));
    }


    // In a web export the lines are those the GEDCOM writer gives for the
    // prepared copy, laid out as the file's own: a record removed from the
    // copy leaves no line, a structure the copy dropped no line on its
    // record's tab, and a privatized family shows none.
    void exportedCopy()
    {
        std::unique_ptr<CGedDocument> copy(document->Clone());
        RmTest::BindPageRequest(*copy);
        copy->DeleteRecords({copy->FindRecord(QStringLiteral("I2"), 0)});
        copy->ApplyExportOp(ExportOpDropNotes);
        copy->ApplyExportOp(ExportOpDropDanglingPointers);
        CGedWebExportState exportState;
        const QString pre =
            textPagePre(RmTest::RenderPath(*copy, QStringLiteral("/GEDCOMTEXT"), nullptr, &exportState));
        QVERIFY2(pre.startsWith(QLatin1String("0 HEAD\n")), qPrintable(pre));
        QVERIFY2(pre.contains(QLatin1String("\n<span id='I1'></span>0 @I1@ INDI\n  1 NAME John /Smith/\n")),
                 qPrintable(pre));
        QVERIFY2(pre.contains(QLatin1String("\n<span id='F1'></span>0 @F1@ FAM\n")), qPrintable(pre));
        QVERIFY(pre.endsWith(QLatin1String("\n0 TRLR")));
        for (const char *gone : {"Mary", "@I2@", "First piece", "NOTE"})
            QVERIFY2(!pre.contains(QLatin1String(gone)), gone);
        // The file's own page still shows them.
        QVERIFY(textPagePre(RmTest::RenderPath(*copy, QStringLiteral("/GEDCOMTEXT"))).contains(QLatin1String("Mary")));

        const QString tab = RmTest::RenderPath(*copy, QStringLiteral("/REC_bid_I1_tab_gedcomtext_"), nullptr,
                                               &exportState);
        const QString lines = textPagePre(tab);
        QVERIFY2(lines.startsWith(QLatin1String("0 @I1@ INDI\n  1 NAME John /Smith/\n")), qPrintable(lines));
        QVERIFY(!lines.contains(QLatin1String("NOTE")));
        QVERIFY(!lines.contains(QLatin1String("myp:")));

        auto *family = static_cast<CGedFamRec *>(copy->FindRecord(QStringLiteral("F1"), 0));
        family->Privatize();
        QVERIFY(!textPagePre(RmTest::RenderPath(*copy, QStringLiteral("/GEDCOMTEXT"), nullptr, &exportState))
                     .contains(QLatin1String("0 @F1@ FAM")));
        QVERIFY(!family->HasTab(QStringLiteral("gedcomtext")));
    }

    void values_data()
    {
        QTest::addColumn<bool>("link");
        QTest::addColumn<bool>("references");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("html");
        QTest::newRow("plain text") << true << true << "a & b" << "a &amp; b";
        QTest::newRow("missing record") << true << true << "@NOSUCH@" << "@NOSUCH@";
        QTest::newRow("nothing asked") << false << false << "@I2@" << "@I2@";
        QTest::newRow("reference alone") << false << true << "@I2@"
                                         << "@I2@ <span class='c-raw-n'>(<a href='myp://myp/REC_bid_I2_'>Mary "
                                            "JONES</a>)</span>";
        QTest::newRow("link alone") << true << false << "@I2@"
                                    << "<a href='myp://myp/REC_bid_I2_tab_gedcomtext_'><span class='c-raw-l'>@I2@"
                                       "</span></a>";
        QTest::newRow("blanks around the pointer") << true << false << " @I2@ "
                                                   << "<a href='myp://myp/REC_bid_I2_tab_gedcomtext_'><span "
                                                      "class='c-raw-l'> @I2@ </span></a>";
    }
    void values()
    {
        QFETCH(bool, link);
        QFETCH(bool, references);
        QFETCH(QString, value);
        QFETCH(QString, html);
        ParsePagePath(*document, QStringLiteral("/REC_bid_I1_tab_gedcomtext_"), &document->Request());
        RawGedcomOptions options;
        options.linkPointers = link;
        options.showReferences = references;
        QCOMPARE(RenderRawGedcomValue(document.get(), &options, value), html);
    }

    // Ids that are no plain HTML names become hex anchors, the same for
    // the anchor and the link to it.
    void anchorIds_data()
    {
        QTest::addColumn<QString>("xref");
        QTest::addColumn<QString>("anchor");
        QTest::newRow("plain") << "I1" << "I1";
        QTest::newRow("name characters") << "S-1.2_3:4" << "S-1.2_3:4";
        QTest::newRow("lower case") << "i1" << "x-6931";
        QTest::newRow("digit first") << "1" << "x-31";
        QTest::newRow("quote") << "I'1" << "x-492731";
        QTest::newRow("hash") << "I#1" << "x-492331";
        QTest::newRow("the hex prefix") << "X-1" << "x-582d31";
        QTest::newRow("non-ASCII") << "\u00c91" << "x-c38931";
        QTest::newRow("empty") << "" << "x-";
    }
    void anchorIds()
    {
        QFETCH(QString, xref);
        QFETCH(QString, anchor);
        QCOMPARE(RawGedcomAnchorId(xref), anchor);
    }

    // A hostile id: escaped in the line, its anchor a plain name, and the
    // link to it lands there.
    void hostileIds()
    {
        auto hostile = RmTest::LoadPageFixture(QStringLiteral("hostile.ged"));
        QVERIFY(hostile);
        RmTest::EditSettings(*hostile)->recordTabs.flags |= 1024;
        const QString pre = textPagePre(RmTest::RenderPath(*hostile, QStringLiteral("/GEDCOMTEXT")));
        QVERIFY2(pre.contains(QLatin1String("<span id='x-492731'></span>0 @I'1@ INDI\n")), qPrintable(pre));
        QVERIFY2(pre.contains(QLatin1String("<span id='x-492331'></span>0 @I#1@ INDI\n")), qPrintable(pre));
    }

    // A file that repeats a record id anchors the first record only.
    void repeatedIdAnchoredOnce()
    {
        auto twice = RmTest::DocumentOfLines(QStringLiteral("0 @N1@ NOTE one;0 @N1@ NOTE two"));
        RmTest::EditSettings(*twice)->recordTabs.flags |= 1024;
        const QString pre = textPagePre(RmTest::RenderPath(*twice, QStringLiteral("/GEDCOMTEXT")));
        QCOMPARE(pre.count(QLatin1String("<span id='N1'>")), 1);
        QVERIFY(pre.contains(QLatin1String("0 @N1@ NOTE two")));
    }

private:
    std::unique_ptr<CGedDocument> document;
};

RM_TEST(TestRawGedcom);
#include "tst_rawgedcom.moc"

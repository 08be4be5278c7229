// Attachments as the pages tell them: an expanded note record contributes
// its text to sentences, key details and footnotes, never its record
// number, references or change date as bare text; a family's own citations
// and notes are marked on its pages as a person's are.
#include "tests/support/testsupport.h"

#include "foundation/cmnhtml.h"
#include "model/geddocument.h"
#include "tests/render/narrativetestsupport.h"
#include "tests/support/pagesupport.h"
#include "tests/support/settingsedit.h"

#include <QRegularExpression>

class TestAttachmentsOnPages : public QObject
{
    Q_OBJECT
private slots:
    void noteRecordsToldAsNotes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("overview") << "/REC_bid_I1_";
        QTest::newRow("events") << "/REC_bid_I1_tab_events_";
        QTest::newRow("chronology") << "/REC_bid_I1_tab_chronology_";
        QTest::newRow("family overview") << "/REC_bid_F1_";
    }
    void noteRecordsToldAsNotes()
    {
        QFETCH(QString, path);
        CGedDocument document;
        QCOMPARE(document.Load(RmTest::dataPath(QStringLiteral("records/noterecords.ged")), 0, nullptr), QString());
        RmTest::EditSettings(document)->recordTabs.flags = 8191;
        const QString text = RmTest::PlainText(RmTest::RenderPath(document, path));
        QVERIFY2(text.contains(QLatin1String("The parish register gives her name as Anne"))
                     || !path.contains(QLatin1String("I1")),
                 qPrintable(text));
        // The note records' numbers, references and change dates and times.
        for (const char *bare : {"7731", "8842", "shelf", "13:49:41", "09:15:02", "2020"})
            QVERIFY2(!text.contains(QLatin1String(bare)),
                     qPrintable(QLatin1String(bare) + QStringLiteral(": ") + text));
        QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("(^|[ ;.])(9|10)(;|$| ;)"))), qPrintable(text));
    }

    // The record's own tables still label every row of the note.
    void noteRecordPageKeepsItsRows()
    {
        CGedDocument document;
        QCOMPARE(document.Load(RmTest::dataPath(QStringLiteral("records/noterecords.ged")), 0, nullptr), QString());
        const QString text = RmTest::PlainText(RmTest::RenderPath(document, QStringLiteral("/REC_bid_N1_")));
        QVERIFY2(text.contains(QLatin1String("7731")) && text.contains(QLatin1String("13:49:41")), qPrintable(text));
    }

    // A family's own citation shows on its Overview, Events and Chronology
    // as a footnote, not only on its Citations tab.
    void familyCitationsMarked_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("citation");
        const QString fixture = RmTest::dataPath(QStringLiteral("records/noterecords.ged"));
        const QString real = RmTest::sharedPath(QStringLiteral("gedcom/TGC551.ged"));
        for (const char *tab : {"", "tab_events_", "tab_chronology_"}) {
            QTest::newRow(qPrintable(QStringLiteral("fixture ") + QLatin1String(tab)))
                << fixture << QStringLiteral("/REC_bid_F1_") + QLatin1String(tab)
                << "The banns of this couple were read.";
            QTest::newRow(qPrintable(QStringLiteral("TGC551 ") + QLatin1String(tab)))
                << real << QStringLiteral("/REC_bid_FAMILY1_") + QLatin1String(tab)
                << "A sample text from a source of this family";
        }
    }
    void familyCitationsMarked()
    {
        QFETCH(QString, file);
        QFETCH(QString, path);
        QFETCH(QString, citation);
        if (file.isEmpty())
            QSKIP("shared test data not found");
        CGedDocument document;
        QCOMPARE(document.Load(file, 0, nullptr), QString());
        RmTest::EditSettings(document)->recordTabs.flags = 8191;
        const QString html = RmTest::RenderPath(document, path);
        QVERIFY2(html.contains(CmnHtmlEscape(citation)), qPrintable(path));
        // Its footnote is marked in the page, the mark linking to it.
        QVERIFY2(html.contains(QLatin1String("<sup>")), qPrintable(path));
    }

    // A multimedia record in a footnote is its picture, its own notes and
    // citations marked beside it: no "See Footnote" stands inside the
    // footnote itself.
    void objectFootnotes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("multimedia tab") << "/REC_bid_I1_tab_multimedialinks_";
        QTest::newRow("all multimedia") << "/ALLMULTIMEDIALINKS";
    }
    void objectFootnotes()
    {
        QFETCH(QString, path);
        CGedDocument document;
        QCOMPARE(document.Load(RmTest::dataPath(QStringLiteral("records/objectfootnotes.ged")), 0, nullptr),
                 QString());
        RmTest::EditSettings(document)->recordTabs.flags = 8191;
        const QString html = RmTest::RenderPath(document, path);
        const int footnotes = html.indexOf(QLatin1String("<div class='c-ft-m'>"));
        QVERIFY2(footnotes >= 0, qPrintable(html));
        const QString section = html.mid(footnotes, html.indexOf(QLatin1String("</table>"), footnotes) - footnotes);
        QVERIFY2(!section.contains(QLatin1String("See Footnote")), qPrintable(section));
        // Each object's marks follow its picture.
        QVERIFY2(section.contains(QRegularExpression(QStringLiteral("<img [^>]*alt='A photo'/>(</a>)?<sup>"))),
                 qPrintable(section));
        QVERIFY2(section.contains(QLatin1String("(unknown image type)<sup>")), qPrintable(section));
    }
};

RM_TEST(TestAttachmentsOnPages);
#include "tst_attachmentsonpages.moc"

// Record references: labels, links, kind links, brackets, tagged icons and
// report-page anchors, and references by cross-reference value.
#include "gedcom/gedcasestyle.h"
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedheadrec.h"
#include "model/gedindex.h"
#include "model/gedindirec.h"
#include "model/gedreporec.h"
#include "pages/gedrecordreference.h"
#include "tests/model/gedtestdocument.h"
#include "tests/support/pagesupport.h"
#include "tests/support/settingsedit.h"
#include "tests/support/testsupport.h"

namespace {

// An on-screen link to a page string around text.
QString A(const QString &page, const QString &text)
{
    // Both arguments go in as they stand, so text that needs escaping must be passed escaped, as
    // titleIsEscaped() does. The two-argument arg() fills both places in one pass, so a percent
    // sign in page or text is not taken for a placeholder.
    return QStringLiteral("<a href='myp://myp/%1'>%2</a>").arg(page, text);
}

// A link to a record's page.
QString Rec(const QString &id, const QString &text)
{
    // The underscore after the id closes the last parameter: Rec("I1", "x") links to REC_bid_I1_.
    // The id is not encoded here, so this helper suits plain ids only; the tests with odd ids read
    // the link out of the rendered HTML instead.
    return A(QStringLiteral("REC_bid_%1_").arg(id), text);
}

// Reads "name=value;name=value" into pairs, in the order given. The value is all that follows the
// first equals sign, so "a=b=c" gives a and "b=c"; a part without one gets an empty value, and an
// empty spec gives no pairs.
CmnHtmlAttributes Pairs(const QString &spec)
{
    CmnHtmlAttributes pairs;
    for (const QString &pair : spec.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        pairs.append(qMakePair(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1)));
    return pairs;
}

} // namespace

// Expected HTML is compared whole, so a stray space, a missing bracket or a changed order of parts
// fails a row. Flags and styles stand as bare numbers in the rows, and the row names tell their
// effect.
class TestRecordReference : public QObject
{
    Q_OBJECT

private:
    // Replaced by init() before each data row, so tags, report state and settings changed by one
    // row do not reach the next. Tests that need special ids build a local document instead.
    std::unique_ptr<CGedDocument> m_document;

    // The header is fetched by its own accessor under the made-up id "HEAD". The id has to exist
    // in the fixture, since Reference() uses the pointer without a check.
    const CGedRec *Record(const QString &id) const
    {
        return id == QLatin1String("HEAD") ? m_document->Header() : m_document->FindRecord(id, 0);
    }

    // Passes no extra link parameters and no anchor attributes, so an expected link is just what
    // Rec() writes. extraParametersAndAttributes() calls RenderReference itself to cover those two
    // arguments.
    QString Reference(const QString &id, int style, quint32 flags, const QString &label = QString(),
                      const QString &suffix = QString()) const
    {
        return Record(id)->RenderReference(style, flags, label, suffix, CmnHtmlAttributes(), CmnHtmlAttributes());
    }

    // A report page that shows I1 at the anchor "r1" (and nothing else).
    void EnterReportPage()
    {
        // Page id and parameters together form the address of in-page links: REPORT with id=I7 and
        // anchor r1 gives "REPORT_bid_I7_#r1". I7 is only the page's parameter here; the record
        // that counts as shown is I1, the sole entry in the anchors.
        m_document->reportPage = true;
        m_document->pageId = QStringLiteral("REPORT");
        m_document->pageParams = Pairs(QStringLiteral("id=I7"));
        m_document->reportAnchors.insert(QStringLiteral("I1"), QStringLiteral("r1"));
    }

private slots:
    void init()
    {
        m_document = RmTest::LoadPageFixture(QStringLiteral("core.ged"));
        QVERIFY(m_document);
        // The expected names are written as "Arthur Hale" and "Hale, Arthur", so no case
        // conversion may apply, and the life span setting is what puts "1900-1970" behind a name
        // in style 0. The reset comes after the edits so that data derived under the earlier
        // settings does not decide the result.
        RmTest::EditSettings(*m_document)->miscStyles.forenameCaseConversion = GedCaseStyle::None;
        RmTest::EditSettings(*m_document)->miscStyles.surnameCaseConversion = GedCaseStyle::None;
        RmTest::EditSettings(*m_document)->miscSettings.lifeSpanInRecordNames = 1;
        m_document->ResetDerivedData();
    }

    // Flags used by the rows: 0x2 brackets the reference, 0x4 adds a bracketed link to the
    // record's page after an unlinked label, 0x8 drops a label that would be unlinked, 0x40 adds a
    // family's own link. Styles: 0 name with life span, 1 index form, 2 name alone, 4 kind word, 5
    // id.
    void onScreen_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("style");
        QTest::addColumn<uint>("flags");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("html");

        const QString arthur = Rec("I1", "Arthur Hale");
        const QString beatrice = Rec("I2", "Beatrice Marsh");
        const QString details = Rec("I1", "Details");
        QTest::newRow("person: linked name, life span after the link")
            << "I1" << 0 << 0u << "" << "" << arthur + " 1900-1970";
        QTest::newRow("flag 0x1 changes nothing") << "I1" << 0 << 1u << "" << "" << arthur + " 1900-1970";
        // Without dates there must be no trailing space either, as the separator belongs to the
        // suffix.
        QTest::newRow("person without dates: no suffix") << "I3" << 0 << 0u << "" << "" << Rec("I3", "Clara Stone");
        QTest::newRow("index form without life span") << "I1" << 1 << 0u << "" << "" << Rec("I1", "Hale, Arthur");
        QTest::newRow("name alone") << "I1" << 2 << 0u << "" << "" << arthur;
        QTest::newRow("unknown style: the full name alone") << "I1" << 8 << 0u << "" << "" << arthur;
        // Fixes the order of the parts: link, life span, caller's suffix, with one space between
        // them. The suffix is HTML and goes in unescaped.
        QTest::newRow("caller's suffix after the life span")
            << "I1" << 0 << 0u << "" << "<i>s</i>" << arthur + " 1900-1970 <i>s</i>";
        // A label from the caller is also taken as HTML. It replaces the name and drops the life
        // span, even in style 0.
        QTest::newRow("caller's label, no life span") << "I1" << 0 << 0u << "<b>A</b>" << "" << Rec("I1", "<b>A</b>");
        QTest::newRow("brackets") << "I1" << 2 << 0x2u << "" << "" << "[" + arthur + "]";
        QTest::newRow("kind link: the label is not linked")
            << "I1" << 0 << 0x4u << "" << "" << "Arthur Hale 1900-1970 [" + details + "]";
        // 0x6 is 0x2 with 0x4. The result equals that of 0x4 alone, since the brackets belong to
        // the kind link.
        QTest::newRow("kind link is never bracketed as a whole")
            << "I1" << 0 << 0x6u << "" << "" << "Arthur Hale 1900-1970 [" + details + "]";
        // 0xC is 0x4 with 0x8. The kind link leaves the label unlinked, so 0x8 removes it together
        // with its life span, and no space is left in front of the bracket. With 0x8 alone the
        // label carries the link and stays, as a later row shows.
        QTest::newRow("kind link without the plain label") << "I1" << 0 << 0xCu << "" << "" << "[" + details + "]";
        QTest::newRow("kind link after the caller's suffix")
            << "I1" << 2 << 0x4u << "" << "more" << "Arthur Hale more [" + details + "]";
        QTest::newRow("kind style") << "I1" << 4 << 0u << "" << "" << details;
        QTest::newRow("kind style, brackets") << "I1" << 4 << 0x2u << "" << "" << "[" + details + "]";
        QTest::newRow("id style") << "I1" << 5 << 0u << "" << "" << Rec("I1", "I1");
        QTest::newRow("0x8 keeps a linked label") << "I1" << 2 << 0x8u << "" << "" << arthur;

        // The family's name is made of two partner references, so the links lead to the partners
        // and not to the family. Style 0 gives the partners no life span here, unlike a person's
        // own reference.
        QTest::newRow("family: each partner linked") << "F1" << 0 << 0u << "" << "" << arthur + " x " + beatrice;
        QTest::newRow("family, index form")
            << "F1" << 1 << 0u << "" << "" << Rec("I1", "Hale, Arthur") + " x " + Rec("I2", "Marsh, Beatrice");
        QTest::newRow("family with its kind link")
            << "F1" << 0 << 0x40u << "" << "" << arthur + " x " + beatrice + " [" + Rec("F1", "Family") + "]";
        // 0x4 acts twice: each partner gets a kind link, and the family adds its own at the end,
        // which makes three bracketed links in one reference.
        QTest::newRow("family, partners with their flags")
            << "F1" << 2 << 0x4u << "" << ""
            << "Arthur Hale [" + details + "] x Beatrice Marsh [" + Rec("I2", "Details") + "] ["
                   + Rec("F1", "Family") + "]";
        QTest::newRow("family, suffix before the kind link")
            << "F1" << 2 << 0x40u << "" << "s" << arthur + " x " + beatrice + " s [" + Rec("F1", "Family") + "]";
        // With no partner to link, the text has no link at all; the family's page is reached only
        // through the kind link, as in the next row.
        QTest::newRow("family without partners: unlinked") << "F4" << 0 << 0u << "" << "" << "Unknown x Unknown";
        QTest::newRow("family without partners, kind link")
            << "F4" << 0 << 0x40u << "" << "" << "Unknown x Unknown [" + Rec("F4", "Family") + "]";
        QTest::newRow("family with a label: linked as a whole") << "F1" << 0 << 0u << "Us" << "" << Rec("F1", "Us");
        QTest::newRow("family, kind style") << "F1" << 4 << 0x2u << "" << "" << "[" + Rec("F1", "Family") + "]";

        // The quotation marks are expected as plain characters in the link text, while angle
        // brackets and ampersands come out as entities in titleIsEscaped().
        QTest::newRow("note record") << "N1" << 0 << 0u << "" << "" << Rec("N1", "\"Remembered in the parish magazine...\"");
        QTest::newRow("repository with kind link")
            << "R1" << 0 << 0x4u << "" << "" << "County Archive [" + Rec("R1", "Repository") + "]";
        QTest::newRow("header: never anything") << "HEAD" << 0 << 0x4u << "" << "" << "";
        QTest::newRow("header, label given") << "HEAD" << 2 << 0u << "x" << "" << "";
    }

    void onScreen()
    {
        QFETCH(QString, id);
        QFETCH(int, style);
        QFETCH(uint, flags);
        QFETCH(QString, label);
        QFETCH(QString, suffix);
        QFETCH(QString, html);
        QCOMPARE(Reference(id, style, flags, label, suffix), html);
    }

    // Names from the file are text and get escaped, in contrast to a caller's label or suffix,
    // which is HTML already. The new value is owned by the repository's pointer, which frees the
    // old one on reset.
    void titleIsEscaped()
    {
        auto *repository = static_cast<CGedRepoRec *>(m_document->FindRecord(QStringLiteral("R1"), 0));
        repository->name.reset(new CGedValue(QStringLiteral("A <b> & C"), nullptr));
        QCOMPARE(Reference(QStringLiteral("R1"), 0, 0), Rec("R1", "A &lt;b&gt; &amp; C"));
    }

    // Extra parameters follow the record's id in the page string, so tab=gedcomtext turns
    // REC_bid_I1_ into REC_bid_I1_tab_gedcomtext_. Extra attributes are written before href.
    void extraParametersAndAttributes()
    {
        const QString html = Record(QStringLiteral("I1"))->RenderReference(
            2, 0, QString(), QString(), Pairs(QStringLiteral("tab=gedcomtext")), Pairs(QStringLiteral("class=c-x")));
        QCOMPARE(html, QStringLiteral("<a class='c-x' href='myp://myp/REC_bid_I1_tab_gedcomtext_'>Arthur Hale</a>"));
    }

    // The icon belongs to the name: it sits inside the link when the name is linked, ahead of the
    // life span, and beside the plain name when only the kind link is linked. The kind word
    // carries none.
    void taggedIcon_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<uint>("flags");
        QTest::addColumn<QString>("shape"); // ICON for the tagged-record icon
        QTest::newRow("inside the link, after a non-breaking space")
            << 0 << 0u << Rec("I1", "Arthur Hale&nbsp;ICON") + " 1900-1970";
        QTest::newRow("not with 0x20") << 0 << 0x20u << Rec("I1", "Arthur Hale") + " 1900-1970";
        QTest::newRow("not in the kind style") << 4 << 0u << Rec("I1", "Details");
        QTest::newRow("with the kind link: on the plain label")
            << 2 << 0x4u << "Arthur Hale&nbsp;ICON [" + Rec("I1", "Details") + "]";
    }

    void taggedIcon()
    {
        QFETCH(int, style);
        QFETCH(uint, flags);
        QFETCH(QString, shape);
        m_document->tagSet.insert(QStringLiteral("I1"), true);
        QString html = Reference(QStringLiteral("I1"), style, flags);
        const QString icon = m_document->HtmlTaggedIcon();
        // Guards the replacement below: an empty icon would be found in any text and would put
        // ICON between all the characters.
        QVERIFY(icon.contains(QLatin1String("taggedrecord-14x14.png")));
        html.replace(icon, QStringLiteral("ICON"));
        QCOMPARE(html, shape);
        // A family shows its tagged partner with the icon.
        if (style == 0 && flags == 0)
            QVERIFY(Reference(QStringLiteral("F1"), 0, 0).contains(icon));
    }

    // On a report page a record links to its anchor if it has one and is plain text otherwise.
    // Only I1 has an anchor, so I1 and I2 stand for the two cases.
    void reportPage_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("style");
        QTest::addColumn<uint>("flags");
        QTest::addColumn<bool>("singlePage");
        QTest::addColumn<QString>("html");

        const QString inPage = A("REPORT_bid_I7_#r1", "Arthur Hale");
        QTest::newRow("record on the page: linked to its anchor")
            << "I1" << 0 << 0u << false << inPage + " 1900-1970";
        QTest::newRow("brackets") << "I1" << 2 << 0x2u << false << "[" + inPage + "]";
        QTest::newRow("0x10: no in-page link") << "I1" << 2 << 0x10u << false << "Arthur Hale";
        // 0x18 is 0x10 with 0x8: the first takes away the in-page link, and the second then drops
        // the label because it is unlinked.
        QTest::newRow("0x10 and 0x8: nothing") << "I1" << 2 << 0x18u << false << "";
        QTest::newRow("record not on the page: plain text") << "I2" << 0 << 0u << false << "Beatrice Marsh 1902-1980";
        QTest::newRow("record not on the page, 0x8: nothing") << "I2" << 0 << 0x8u << false << "";
        QTest::newRow("not on the page, brackets") << "I2" << 2 << 0x2u << false << "[Beatrice Marsh]";
        QTest::newRow("kind style: the record's page") << "I2" << 4 << 0u << false << Rec("I2", "Details");
        // A self-contained report has no other page to lead to, so the kind word vanishes, and its
        // brackets must go with it rather than remain as "[]".
        QTest::newRow("kind style, single page: nothing") << "I2" << 4 << 0x2u << true << "";
        QTest::newRow("kind link after the in-page link")
            << "I1" << 2 << 0x4u << false << inPage + " [" + Rec("I1", "Details") + "]";
        QTest::newRow("kind link, single page: no kind link") << "I1" << 2 << 0x4u << true << inPage;
        QTest::newRow("kind link of a record not on the page")
            << "I2" << 2 << 0x4u << false << "Beatrice Marsh [" + Rec("I2", "Details") + "]";
        QTest::newRow("family: the partner on the page linked")
            << "F1" << 2 << 0x40u << false << inPage + " x Beatrice Marsh [" + Rec("F1", "Family") + "]";
    }

    void reportPage()
    {
        QFETCH(QString, id);
        QFETCH(int, style);
        QFETCH(uint, flags);
        QFETCH(bool, singlePage);
        QFETCH(QString, html);
        EnterReportPage();
        m_document->selfContainedReport = singlePage;
        QCOMPARE(Reference(id, style, flags), html);
    }

    // The mask limits the record types a reference accepts: 4 fits the individual I1, 2 does not,
    // and 0 accepts any type. A record of the wrong type gives the same text as an id that does
    // not exist.
    void byCrossReference_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("mask");
        QTest::addColumn<QString>("html");
        QTest::newRow("found") << "I1" << 4 << Rec("I1", "Arthur Hale");
        QTest::newRow("any type") << "F1" << 0 << Rec("I1", "Arthur Hale") + " x " + Rec("I2", "Beatrice Marsh");
        QTest::newRow("type outside the mask") << "I1" << 2 << "[missing record @I1@]";
        QTest::newRow("unknown id") << "I9" << 4 << "[missing record @I9@]";
        QTest::newRow("empty id") << "" << 0 << "[missing record @@]";
        // The id in the message comes from the file and is escaped, or its markup would become
        // part of the page.
        QTest::newRow("id escaped") << "<b>&" << 0 << "[missing record @&lt;b&gt;&amp;@]";
    }

    void byCrossReference()
    {
        QFETCH(QString, id);
        QFETCH(int, mask);
        QFETCH(QString, html);
        QCOMPARE(RenderXrefReference(CGedXref(id, mask), m_document.get(), 2, 0, QString(), QString(),
                                     CmnHtmlAttributes(), CmnHtmlAttributes()),
                 html);
    }

    // Whatever characters an id holds, the link leads back to the record.
    void idsRoundTrip_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("plain") << "I1";
        // Each character has a meaning in a link: # starts the anchor, % an encoded byte, and the
        // quote would end the href attribute. The underscore in the next row separates the
        // parameters of a page string.
        QTest::newRow("hash, percent, quote") << "A#1%2'3";
        QTest::newRow("underscore and question mark") << "x_y?z";
        // The id holds the five characters "&amp;" literally, so decoding once too often would
        // turn it into "&" and miss the record.
        QTest::newRow("markup") << "<i>&amp;";
    }

    void idsRoundTrip()
    {
        QFETCH(QString, id);
        auto document = RmTest::DocumentOf(QStringLiteral("0 @%1@ INDI\n1 NAME Ann /Roe/").arg(id));
        const CGedRec *record = document->FindRecord(id, 0);
        QVERIFY(record);
        const QString html = record->RenderReference(2, 0, QString(), QString(), CmnHtmlAttributes(),
                                                     CmnHtmlAttributes());
        const QStringList links = RmTest::InProgramLinks(html);
        // A failed comparison leaves the test, so first() below is not reached with an empty list.
        QCOMPARE(links.size(), 1);
        // Rendered for its side effect: following the link sets currentRecord, and the pointer
        // comparison then proves that this very record was reached.
        RmTest::RenderPath(*document, RmTest::ReplyPathOf(links.first()));
        QCOMPARE(document->currentRecord, record);
    }

    // A record the file gave no id is linked by the key it is stored under,
    // and the link leads to its page.
    void recordWithoutId_data()
    {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("key");
        QTest::newRow("note") << "0 NOTE loose text" << 0 << "?0";
        QTest::newRow("individual") << "0 @I1@ INDI\n1 NAME Bo /Roe/\n0 INDI\n1 NAME Ann /Roe/" << 1 << "?1";
        // The key is "?" and a number that starts from the record's position, here 1. As the first
        // record already has the id "?1", the second moves on to "?2", so that the two stay
        // distinct.
        QTest::newRow("after an id shaped like a key") << "0 @?1@ SOUR\n1 TITL Book\n0 SOUR\n1 TITL Other" << 1
                                                       << "?2";
    }
    void recordWithoutId()
    {
        QFETCH(QString, lines);
        QFETCH(int, position);
        QFETCH(QString, key);
        auto document = RmTest::DocumentOf(lines);
        const CGedRec *record = document->Records().at(position);
        // The record has to be without an id while RecordKey() still gives a key; otherwise the
        // row would test an ordinary reference.
        QVERIFY(record->Xref().isEmpty());
        QCOMPARE(document->RecordKey(record), key);
        const QString html =
            record->RenderReference(2, 0, QString(), QString(), CmnHtmlAttributes(), CmnHtmlAttributes());
        const QStringList links = RmTest::InProgramLinks(html);
        QCOMPARE(links.size(), 1);
        const QString page = RmTest::RenderPath(*document, RmTest::ReplyPathOf(links.first()));
        QCOMPARE(document->currentRecord, record);
        QVERIFY2(!page.contains(QLatin1String("unknown record")), qPrintable(page));
    }

    // In a web export the links name the exported pages.
    void webExportLinksExportedPages()
    {
        m_document->webExport = true;
        const QString html = Reference(QStringLiteral("I1"), 2, 0);
        QVERIFY2(!html.contains(QLatin1String("myp:")), qPrintable(html));
        // Comparing the whole list also checks that there is exactly one href. The file name is
        // asked for with the same page string that an on-screen link would hold.
        QCOMPARE(RmTest::AttributeValues(html, QStringLiteral("href")),
                 QStringList{m_document->WebExportPageFileName(QStringLiteral("REC_bid_I1_"))});
    }

    // The bare link of a reference is what the anchor builder writes for
    // the record's page, whatever the id holds, on screen and exported.
    void bareLinkAsTheAnchorBuilderWrites_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("exported");
        const QStringList ids{"I1", "A#1%2'3", "x_y?z", "<i>&amp;", QString::fromUtf8("Zoë\"1")};
        for (const QString &id : ids) {
            QTest::newRow(qPrintable(id + QStringLiteral(" screen"))) << id << false;
            QTest::newRow(qPrintable(id + QStringLiteral(" export"))) << id << true;
        }
    }

    void bareLinkAsTheAnchorBuilderWrites()
    {
        QFETCH(QString, id);
        QFETCH(bool, exported);
        auto document = RmTest::DocumentOf(QStringLiteral("0 @%1@ INDI\n1 NAME Ann /Roe/").arg(id));
        const CGedRec *record = document->FindRecord(id, 0);
        QVERIFY(record);
        // Set before either side is rendered, so the reference and the anchor builder work in the
        // same mode.
        document->webExport = exported;
        const QString label = QStringLiteral("Roe, Ann &amp; <b>x</b>");
        const CmnHtmlAttributes params{{QStringLiteral("id"), document->RecordKey(record)}};
        QCOMPARE(record->RenderReference(2, 0, label, QString(), CmnHtmlAttributes(), CmnHtmlAttributes()),
                 document->HtmlPageParamsAnchor(CmnHtmlAttributes(), QStringLiteral("REC"), params, label));
        // The suffix stays outside the anchor, one space after it, so the link itself must be the
        // same as without a suffix.
        QCOMPARE(record->RenderReference(2, 0, label, QStringLiteral("(1850)"), CmnHtmlAttributes(),
                                         CmnHtmlAttributes()),
                 document->HtmlPageParamsAnchor(CmnHtmlAttributes(), QStringLiteral("REC"), params, label)
                     + QStringLiteral(" (1850)"));
    }

    // Index entries name their records through the references.
    void indexTargets()
    {
        // The lookups use mask 4 for individuals and 2 for the family, matching the types the
        // casts below rely on.
        CRecordIndexTarget target(m_document->FindRecord(QStringLiteral("I4"), 4), QStringLiteral("spouse"));
        target.secondRecord = static_cast<CGedIndiRec *>(m_document->FindRecord(QStringLiteral("I6"), 4));
        target.family = static_cast<CGedFamRec *>(m_document->FindRecord(QStringLiteral("F3"), 2));
        // The given text becomes the label of the first record's link, in index form, while the
        // second record shows its own name. The family adds only its kind link at the end.
        QCOMPARE(target.RenderHtml(m_document.get(), QStringLiteral("Hale, David")),
                 Rec("I4", "Hale, David") + ", spouse " + Rec("I6", "Fay Lind") + " [" + Rec("F3", "Family") + "]");
    }
};

RM_TEST(TestRecordReference);
#include "tst_recordreference.moc"

// The overview tab of people and families: which parts it shows for each
// option, the narrative paragraphs, the photo row, the children numbered
// across marriages, the floated photo of the report sections and the
// message shown when every part is switched off.
#include "foundation/cmntext.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "model/gedphrases.h"
#include "render/records/gedoverviewsupport.h"
#include "tests/render/recordrowstestsupport.h"
#include "tests/support/pagetext.h"
#include "tests/support/settingsedit.h"

using namespace RmTest;

namespace {

const QString kFirstParagraph = QStringLiteral("margin-top: 0; margin-bottom: 0.2em;");
const QString kLaterParagraph = QStringLiteral("margin-top: 0.1em; margin-bottom: 0.2em;");
const QString kDisabledMessage = QStringLiteral(
    "Nothing displayed because all options for the <b>Overview</b> tab have been turned off. To change these, "
    "select <b>Preferences</b> from the <b>File</b> menu, change to the <b>Style</b> tab, and then enable one or "
    "more of the Overview options.");

void setSwitches(CGedDocument &document, bool table, bool narrative, bool photo, bool childNarrative,
                 bool childPhoto)
{
    CGedDocumentSettings settings = document.Settings();
    CMiscStyles &styles = settings.miscStyles;
    styles.detailsTabIncludesTable = table;
    styles.detailsTabIncludesNarrative = narrative;
    styles.detailsTabIncludesPhoto = photo;
    styles.detailsTabIncludesChildNarrative = childNarrative;
    styles.detailsTabIncludesChildPhoto = childPhoto;
    document.SetSettings(settings);
}

const CGedRec *record(const CGedDocument &document, const QString &id)
{
    return document.FindRecord(id, 0);
}

QString keyDetails(const CGedRec *subject, quint32 flags, const CGedRenderContext &context)
{
    if (const auto *individual = dynamic_cast<const CGedIndiRec *>(subject))
        return individual->RenderKeyDetails(flags, context);
    return static_cast<const CGedFamRec *>(subject)->RenderKeyDetails(flags, context);
}

// The parts of an overview in order: "details" (the key details table,
// whatever it holds), "narrative" (a run of paragraphs), "photo" (the
// one-row table), "children" (heading, table and closing paragraph),
// "message".
QStringList partsOf(const CGedRec *subject, const QString &html, const CGedRenderContext &context)
{
    QStringList parts;
    QString rest = html;
    const QString details = keyDetails(subject, 0, context);
    if (rest.startsWith(details)) {
        parts.append(QStringLiteral("details"));
        rest = rest.mid(details.size());
    }
    if (rest == kDisabledMessage)
        return parts << QStringLiteral("message");
    const PageText page(rest);
    if (!page.error.isEmpty())
        return {page.error};
    bool inChildren = false;
    for (const PageElement &element : page.elements) {
        if (element.parent != -1)
            continue;
        QString part;
        if (element.tag == QLatin1String("h3")) {
            inChildren = true;
            part = QStringLiteral("children");
        } else if (inChildren) {
            continue;
        } else if (element.tag == QLatin1String("p")) {
            part = QStringLiteral("narrative");
        } else if (element.tag == QLatin1String("table")) {
            part = QStringLiteral("photo");
        } else {
            part = element.tag;
        }
        if (parts.isEmpty() || parts.last() != part)
            parts.append(part);
    }
    return parts;
}

// The paragraphs of a narrative block as the builders give them.
QStringList paragraphsOf(const PageText &page, const QList<int> &paragraphs)
{
    QStringList texts;
    for (int p : paragraphs)
        texts.append(page[p].text);
    return texts;
}

// The paragraphs a block shows: an empty one stands for nothing.
QStringList plainTexts(const QStringList &htmlParagraphs)
{
    QStringList texts;
    for (const QString &html : htmlParagraphs) {
        if (html.isEmpty())
            continue;
        const PageText page(CmnHtmlP(html));
        texts.append(page.elements.value(0).text);
    }
    return texts;
}

} // namespace

class TestRecordOverview : public QObject
{
    Q_OBJECT

    std::unique_ptr<CGedDocument> m_document;

    CGedRenderContext context() const { return MakeContext(m_document.get(), 0); }

private slots:
    void init()
    {
        m_document = LoadRecordFixture(QStringLiteral("overview.ged"));
        QVERIFY(m_document);
    }

    // Each switch adds its part, in the fixed order; nothing at all gives
    // the message, and the photo switch alone still gives its table.
    void parts_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("switches"); // table narrative photo children childphoto
        QTest::addColumn<QString>("parts");
        QTest::newRow("person, all on") << "I1" << "11111" << "details,photo,children";
        QTest::newRow("person, no photo") << "I1" << "11011" << "details,narrative,children";
        QTest::newRow("person, no narrative") << "I1" << "10111" << "details,photo,children";
        QTest::newRow("person, no table") << "I1" << "01111" << "photo,children";
        QTest::newRow("person, narrative alone") << "I1" << "01000" << "narrative";
        QTest::newRow("person, no child narrative") << "I1" << "11101" << "details,photo";
        QTest::newRow("person, children alone") << "I1" << "00010" << "children";
        QTest::newRow("person, all off") << "I1" << "00000" << "message";
        QTest::newRow("no picture, photo alone") << "I12" << "00100" << "photo";
        QTest::newRow("no children, children alone") << "I12" << "00011" << "message";
        QTest::newRow("family, all on") << "F1" << "11111" << "details,photo,children";
        QTest::newRow("family, no photo") << "F1" << "11011" << "details,narrative,children";
        QTest::newRow("family, all off") << "F1" << "00000" << "message";
        QTest::newRow("family, child photos alone") << "F1" << "00001" << "message";
        QTest::newRow("wife only") << "F3" << "11111" << "details,photo,children";
        QTest::newRow("no partner") << "F4" << "11111" << "details,photo,children";
        QTest::newRow("no partner, no photo") << "F4" << "11011" << "details,narrative,children";
    }
    void parts()
    {
        QFETCH(QString, id);
        QFETCH(QString, switches);
        QFETCH(QString, parts);
        const auto on = [&](int i) { return switches.at(i) == QLatin1Char('1'); };
        setSwitches(*m_document, on(0), on(1), on(2), on(3), on(4));
        const CGedRec *subject = record(*m_document, id);
        QVERIFY(subject);
        const QString html = subject->RenderOverview(0, context());
        QCOMPARE(partsOf(subject, html, context()).join(QLatin1Char(',')), parts);
        if (parts == QLatin1String("message"))
            QCOMPARE(html, kDisabledMessage);
    }

    // With only the photo switch on and no picture, the one-row table
    // stands empty.
    void emptyPhotoTable()
    {
        setSwitches(*m_document, false, false, true, false, false);
        const PageText page(record(*m_document, QStringLiteral("I12"))->RenderOverview(0, context()));
        QCOMPARE(page.error, QString());
        QCOMPARE(page.ByTag(QStringLiteral("table")).size(), 1);
        QCOMPARE(page.ByTag(QStringLiteral("tr")).size(), 1);
        QCOMPARE(page.ByTag(QStringLiteral("td")).size(), 0);
    }

    // Without the photo the narrative follows the key details directly:
    // the person's whole story, the first paragraph without top margin.
    void narrativeParagraphs()
    {
        setSwitches(*m_document, true, true, false, false, false);
        const CGedIndiRec *adam = Record<CGedIndiRec>(*m_document, "I1");
        const quint32 flags = 0x222;
        CGedRenderContext ctx = context();
        ctx.refFlags = 0x111;
        // The narratives vary their wording as the document's phrase
        // generator steps: the same calls again from the same state give
        // the same words.
        const CGedPhraseGenerator start = m_document->phraseGenerator;
        const QString html = adam->RenderOverview(flags, ctx);
        m_document->phraseGenerator = start;
        const QString details = adam->RenderKeyDetails(GedKeyDetailsRefFlags(flags, ctx.refFlags), ctx);
        QVERIFY(html.startsWith(details));
        const PageText page(html.mid(details.size()));
        QCOMPARE(page.error, QString());
        const QList<int> paragraphs = page.ByTag(QStringLiteral("p"));
        QVERIFY(paragraphs.size() >= 2);
        for (int i = 0; i < paragraphs.size(); ++i) {
            QCOMPARE(page[paragraphs.at(i)].parent, -1);
            QCOMPARE(page[paragraphs.at(i)].Attribute(QStringLiteral("style")), i == 0 ? kFirstParagraph : kLaterParagraph);
        }
        QStringList expected;
        adam->BuildNarrative(expected, 0x13D9CC, flags, ctx);
        QCOMPARE(paragraphsOf(page, paragraphs), plainTexts(expected));
        // The person's own story, not a child's short one.
        QStringList child;
        adam->BuildNarrative(child, 0x18C0, flags, ctx);
        QVERIFY(plainTexts(child) != plainTexts(expected));
    }

    // The key details get the record's flags as they are while the
    // narrative is off, and with the embedded kinds turned into footnotes
    // while the narrative embeds them.
    void keyDetailsGetFlags_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("narrative");
        QTest::newRow("person, narrative on") << "I1" << true;
        QTest::newRow("person, narrative off") << "I1" << false;
        QTest::newRow("family, narrative on") << "F1" << true;
        QTest::newRow("family, narrative off") << "F1" << false;
    }
    void keyDetailsGetFlags()
    {
        QFETCH(QString, id);
        QFETCH(bool, narrative);
        setSwitches(*m_document, true, narrative, false, false, false);
        const CGedRec *subject = record(*m_document, id);
        CGedRenderContext ctx = context();
        ctx.refFlags = 0x111;
        const quint32 flags = 0x222;
        const QString html = subject->RenderOverview(flags, ctx);
        const QString expected = keyDetails(subject, narrative ? 0x111 : flags, ctx);
        QVERIFY2(html.startsWith(expected), qPrintable(html));
        if (!narrative)
            QCOMPARE(html, expected);
    }

    // A family's narrative is one block: husband, wife, then the family
    // seen from the husband, or from the wife when there is no husband.
    void familyNarrative_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("both partners") << "F1";
        QTest::newRow("wife only") << "F3";
        QTest::newRow("no partner") << "F4";
    }
    void familyNarrative()
    {
        QFETCH(QString, id);
        setSwitches(*m_document, false, true, false, false, false);
        const CGedFamRec *family = dynamic_cast<const CGedFamRec *>(record(*m_document, id));
        const quint32 flags = 0x2;
        CGedRenderContext ctx = context();
        ctx.refFlags = 0x111;
        const CGedPhraseGenerator start = m_document->phraseGenerator;
        const PageText page(family->RenderOverview(flags, ctx));
        QCOMPARE(page.error, QString());
        m_document->phraseGenerator = start;
        const CGedIndiRec *husband = family->Husband();
        const CGedIndiRec *wife = family->Wife();
        QStringList expected;
        for (const CGedIndiRec *partner : {husband, wife}) {
            QStringList paragraphs;
            if (partner)
                partner->BuildNarrative(paragraphs, 0x19C0, ctx.refFlags, ctx);
            expected += paragraphs;
        }
        QStringList own;
        family->BuildNarrative(own, 0x430000, flags, ctx, husband ? husband : wife, husband ? wife : nullptr,
                               QString(), QString());
        expected += own;
        QVERIFY(!expected.isEmpty());
        const QList<int> paragraphs = page.ByTag(QStringLiteral("p"));
        QCOMPARE(paragraphsOf(page, paragraphs), plainTexts(expected));
        for (int i = 0; i < paragraphs.size(); ++i)
            QCOMPARE(page[paragraphs.at(i)].Attribute(QStringLiteral("style")), i == 0 ? kFirstParagraph : kLaterParagraph);
        if (id == QLatin1String("F3")) {
            // Told from the wife's side with no second partner, which reads
            // otherwise than with her as the missing partner.
            QStringList other;
            family->BuildNarrative(other, 0x430000, flags, ctx, nullptr, wife, QString(), QString());
            QVERIFY(plainTexts(other) != plainTexts(own));
        }
    }

    // The photo row: narrative, a spacer of three blanks, the pictures with
    // a one-blank spacer between a family's two; a cell only where there is
    // something to show.
    void photoRow_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("narrative");
        QTest::addColumn<QString>("cells");
        QTest::newRow("person") << "I1" << true << "narrative,nbsp3,adam.jpg";
        QTest::newRow("person, no narrative") << "I1" << false << "adam.jpg";
        QTest::newRow("person without picture") << "I12" << true << "narrative";
        QTest::newRow("couple with pictures") << "F1" << true << "narrative,nbsp3,adam.jpg,nbsp1,eve.jpg";
        QTest::newRow("couple, no narrative") << "F1" << false << "adam.jpg,nbsp1,eve.jpg";
        QTest::newRow("wife without picture") << "F2" << true << "narrative,nbsp3,adam.jpg";
        QTest::newRow("wife only") << "F3" << true << "narrative,nbsp3,naamah.jpg";
    }
    void photoRow()
    {
        QFETCH(QString, id);
        QFETCH(bool, narrative);
        QFETCH(QString, cells);
        setSwitches(*m_document, false, narrative, true, false, false);
        EditSettings(*m_document)->miscStyles.detailsTabPhotoWidth = QStringLiteral("13em");
        const PageText page(record(*m_document, id)->RenderOverview(0, context()));
        QCOMPARE(page.error, QString());
        const QList<int> rows = page.ByTag(QStringLiteral("tr"));
        QCOMPARE(rows.size(), 1);
        QStringList kinds;
        for (int cell : page.Children(rows.first(), QStringLiteral("td"))) {
            const QList<int> images = page.Descendants(cell, QStringLiteral("img"));
            if (!images.isEmpty()) {
                const PageElement &image = page[images.first()];
                QCOMPARE(image.Style(QStringLiteral("width")), QStringLiteral("13em"));
                kinds.append(image.Attribute(QStringLiteral("src")).section(QLatin1Char('/'), -1));
            } else if (!page.Descendants(cell, QStringLiteral("p")).isEmpty()) {
                kinds.append(QStringLiteral("narrative"));
            } else {
                QCOMPARE(page[cell].text, QString(page[cell].text.size(), QChar(0xA0)));
                kinds.append(QStringLiteral("nbsp%1").arg(page[cell].text.size()));
            }
        }
        QCOMPARE(kinds.join(QLatin1Char(',')), cells);
    }

    // The children of every marriage in one list, numbered on, the first
    // marriage's first; each row's narrative is the child's own short one.
    void childrenList_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("childPhoto");
        QTest::addColumn<QString>("children");
        QTest::newRow("two marriages") << "I1" << true << "I4,I5,I6,I7,I8";
        QTest::newRow("two marriages, no photos") << "I1" << false << "I4,I5,I6,I7,I8";
        QTest::newRow("family") << "F2" << true << "I6,I7,I8";
        QTest::newRow("no partners") << "F4" << false << "I11";
    }
    void childrenList()
    {
        QFETCH(QString, id);
        QFETCH(bool, childPhoto);
        QFETCH(QString, children);
        setSwitches(*m_document, false, false, false, true, childPhoto);
        EditSettings(*m_document)->miscStyles.detailsTabChildPhotoWidth = QStringLiteral("6em");
        const CGedPhraseGenerator start = m_document->phraseGenerator;
        const PageText page(record(*m_document, id)->RenderOverview(0, context()));
        QCOMPARE(page.error, QString());
        m_document->phraseGenerator = start;
        QCOMPARE(page.elements.first().tag, QStringLiteral("h3"));
        QCOMPARE(page.elements.first().text, QStringLiteral("Children"));
        QCOMPARE(page.elements.first().Attribute(QStringLiteral("style")),
                 QStringLiteral("clear: both; margin-bottom: 0.5em; padding-top: 0.5em;"));
        // The section closes with a paragraph of one blank.
        const PageElement &last = page[page.ByTag(QStringLiteral("p")).last()];
        QCOMPARE(last.parent, -1);
        QCOMPARE(last.text, QString(QChar(0xA0)));

        const QStringList ids = children.split(QLatin1Char(','));
        const QList<int> rows = page.ByTag(QStringLiteral("tr"));
        QCOMPARE(rows.size(), ids.size());
        for (int i = 0; i < rows.size(); ++i) {
            const QList<int> cells = page.Children(rows.at(i), QStringLiteral("td"));
            QCOMPARE(cells.size(), childPhoto ? 5 : 3);
            QCOMPARE(page[cells.at(0)].text.trimmed(), CmnRomanNumeral(i + 1));
            QCOMPARE(page[cells.at(0)].Attribute(QStringLiteral("style")),
                     QStringLiteral("text-align: right; width: 4em;"));
            QCOMPARE(page[cells.at(1)].text, QString(3, QChar(0xA0)));
            const CGedIndiRec *child = dynamic_cast<const CGedIndiRec *>(record(*m_document, ids.at(i)));
            QStringList expected;
            child->BuildNarrative(expected, 0x18C0, 0, context());
            QCOMPARE(paragraphsOf(page, page.Children(cells.at(2), QStringLiteral("p"))), plainTexts(expected));
            if (childPhoto) {
                QCOMPARE(page[cells.at(3)].text, QString(QChar(0xA0)));
                // The cell stands without a picture too.
                const QList<int> images = page.Descendants(cells.at(4), QStringLiteral("img"));
                QCOMPARE(images.size(), ids.at(i) == QLatin1String("I4") ? 1 : 0);
                if (!images.isEmpty())
                    QCOMPARE(page[images.first()].Style(QStringLiteral("width")), QStringLiteral("6em"));
            }
        }
        QCOMPARE(record(*m_document, id)->RenderChildrenList(QList<CGedIndiRec *>(), context()), QString());
    }

    // The key details show the record's own attachments only as footnote
    // marks while the narrative embeds them, and only where the fields show
    // that kind as footnotes; every other bit stays.
    void keyDetailsFlags_data()
    {
        QTest::addColumn<quint32>("record");
        QTest::addColumn<quint32>("fields");
        QTest::addColumn<quint32>("expected");
        QTest::newRow("embedded note, field footnotes") << 0x2u << 0x1u << 0x1u;
        QTest::newRow("embedded note, no field footnotes") << 0x2u << 0x110u << 0x0u;
        QTest::newRow("every kind embedded") << 0x222u << 0x111u << 0x111u;
        QTest::newRow("some kinds") << 0x220u << 0x101u << 0x100u;
        QTest::newRow("footnotes stay") << 0x111u << 0x0u << 0x111u;
        QTest::newRow("link and expand bits stay") << 0xCCEu << 0x1u << 0xCCDu;
        QTest::newRow("higher bits stay") << 0x10002u << 0x1u << 0x10001u;
    }
    void keyDetailsFlags()
    {
        QFETCH(quint32, record);
        QFETCH(quint32, fields);
        QFETCH(quint32, expected);
        QCOMPARE(GedKeyDetailsRefFlags(record, fields), expected);
    }

    // The floated photo of the report sections: its style pieces run on
    // without a blank.
    void photo_data()
    {
        QTest::addColumn<bool>("floatRight");
        QTest::addColumn<bool>("clearBoth");
        QTest::addColumn<QString>("style");
        QTest::newRow("right, clear") << true << true
                                      << "margin-bottom: 2em;float: right; margin-left: 2em;clear: both;";
        QTest::newRow("right") << true << false << "margin-bottom: 2em;float: right; margin-left: 2em;";
        QTest::newRow("left, clear") << false << true << "margin-bottom: 2em;float: left; margin-right: 2em;clear: both;";
        QTest::newRow("left") << false << false << "margin-bottom: 2em;float: left; margin-right: 2em;";
    }
    void photo()
    {
        QFETCH(bool, floatRight);
        QFETCH(bool, clearBoth);
        QFETCH(QString, style);
        const CGedIndiRec *adam = Record<CGedIndiRec>(*m_document, "I1");
        const QString html = adam->RenderPhoto(0x111, context(), QStringLiteral("4.5em"), floatRight, clearBoth);
        const PageText page(html);
        QCOMPARE(page.error, QString());
        QCOMPARE(page.elements.first().tag, QStringLiteral("div"));
        QCOMPARE(page.elements.first().attributes,
                 (QVector<QPair<QString, QString>>{{QStringLiteral("class"), QStringLiteral("c-rd-photo")},
                                                   {QStringLiteral("style"), style}}));
        QCOMPARE(html, CmnHtmlDivEx(page.elements.first().attributes, adam->RenderFirstThumbnail(QStringLiteral("4.5em"))));
        // No picture, or no person: nothing.
        QCOMPARE(record(*m_document, QStringLiteral("I12"))->RenderPhoto(0, context(), QStringLiteral("4.5em"), floatRight, clearBoth),
                 QString());
        QCOMPARE(record(*m_document, QStringLiteral("F1"))->RenderPhoto(0, context(), QStringLiteral("4.5em"), floatRight, clearBoth),
                 QString());
    }

    void disabledMessage() { QCOMPARE(CGedRec::RenderOverviewDisabledMessage(), kDisabledMessage); }
};

RM_TEST(TestRecordOverview);
#include "tst_recordoverview.moc"

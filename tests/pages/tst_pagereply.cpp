// The bytes of a page reply: the document type line and the page, or the
// style sheet, in the UTF-8 that QString gives.
#include "tests/support/testsupport.h"

#include "model/geddocument.h"
#include "pages/gedpageaddress.h"
#include "pages/gedpagedispatch.h"
#include "pages/gedpagereply.h"
#include "tests/support/pagesupport.h"

namespace {

// QString takes the count first; the argument order here lets the rows below read as character,
// then length.
QString repeated(QChar c, int count)
{
    return QString(count, c);
}

} // namespace

// Compares replies with a plain conversion or rendering of the same content, so the faster paths,
// slicing the text and reusing page storage, may not change a single byte.
class TestPageReply : public QObject
{
    Q_OBJECT

private slots:
    void utf8_data()
    {
        QTest::addColumn<QString>("text");
        const QString pair = QString::fromUtf8("\xF0\x9F\x8C\xB3"); // one character, two code units
        QTest::newRow("empty") << QString();
        QTest::newRow("plain") << QStringLiteral("<p>Ann</p>");
        QTest::newRow("accents and signs") << QString::fromUtf8("Zoë Ørsted – 1850 € 北京");
        QTest::newRow("surrogate pair") << QStringLiteral("a") + pair + QStringLiteral("b");
        // Half a pair has no UTF-8 form of its own. The row fixes no particular bytes, only that
        // the result equals what toUtf8() makes of it.
        QTest::newRow("lone high surrogate") << QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b");
        QTest::newRow("lone low surrogate at the end") << QStringLiteral("a") + QChar(0xDC00);
        // The text is converted in slices of 16384 characters.
        QTest::newRow("pair across a slice boundary") << repeated(QLatin1Char('a'), 16383) + pair + QStringLiteral("z");
        // The run covers characters 16000 to 16899, so 384 of them fall in the first slice and 516
        // in the second.
        QTest::newRow("non-ASCII run past a slice") << repeated(QLatin1Char('a'), 16000) + repeated(QChar(0x00E9), 900)
                                                          + QStringLiteral("end");
        // Spans three slices, 16384 + 16384 + 7232, and needs three bytes for each character,
        // 120000 in all.
        QTest::newRow("only non-ASCII, long") << repeated(QChar(0x4E2D), 40000);
    }

    void utf8()
    {
        QFETCH(QString, text);
        // Starting with a byte already present shows that the text is appended and the earlier
        // content kept.
        QByteArray bytes("x");
        AppendUtf8(bytes, text);
        QCOMPARE(bytes, QByteArray("x") + text.toUtf8());
    }

    void replyOfAPage()
    {
        CGedDocument document;
        RmTest::BindPageRequest(document);
        QString warnings;
        const QByteArray file = "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Zoë /Ørsted/\n0 TRLR\n";
        QVERIFY(document.LoadData(file, QStringLiteral("/tmp/reply.ged"), &warnings).isEmpty());
        bool answered = false;
        const QByteArray reply = PageReplyBytes(&document, QStringLiteral("/REC_bid_I1_"), &answered);
        QVERIFY(answered);
        // The expected page is rendered by hand from the same path, so the request must be filled
        // before RenderPage reads it.
        QVERIFY(ParsePagePath(document, QStringLiteral("/REC_bid_I1_"), &document.Request()));
        const QByteArray expected = (HtmlStrictDocumentType() + document.RenderPage(document.Request())).toUtf8();
        QCOMPARE(reply, expected);
        // Looks for the encoded name itself, since the comparison above would also pass if both
        // sides had lost it.
        QVERIFY(reply.contains("Zo\xC3\xAB"));

        // A style sheet is sent without the document type line that precedes a page.
        QCOMPARE(PageReplyBytes(&document, QStringLiteral("/CSS"), &answered),
                 document.StyleSheetForPath(QStringLiteral("/CSS")).toUtf8());
        QVERIFY(answered);
        // The flag is still true from the style sheet, so this also shows that an unanswered path
        // sets it back to false.
        QVERIFY(PageReplyBytes(&document, QStringLiteral("nothing"), &answered).isEmpty());
        QVERIFY(!answered);
    }

    // A long page's storage is kept for the next one: each reply must still
    // be what its page alone gives, whichever page came before it.
    void repliesAfterOtherPages()
    {
        CGedDocument document;
        RmTest::BindPageRequest(document);
        QString warnings;
        QByteArray file = "0 HEAD\n1 CHAR UTF-8\n";
        // Sixty people make the date pages long. Person 7, for example, is born in 1721 and dies
        // in 1781.
        for (int i = 1; i <= 60; ++i) {
            file += QStringLiteral("0 @I%1@ INDI\n1 NAME Zoë%1 /Ørsted/\n1 BIRT\n2 DATE %2\n1 DEAT\n2 DATE %3\n")
                        .arg(i)
                        .arg(1700 + 3 * i)
                        .arg(1760 + 3 * i)
                        .toUtf8();
        }
        file += "0 TRLR\n";
        QVERIFY(document.LoadData(file, QStringLiteral("/tmp/reply.ged"), &warnings).isEmpty());
        // Renders a page without going through PageReplyBytes, as the reference. It overwrites the
        // document's request, so the loop takes the reply first.
        const auto alone = [&document](const QString &path) {
            ParsePagePath(document, path, &document.Request());
            return (HtmlStrictDocumentType() + document.RenderPage(document.Request())).toUtf8();
        };
        // Pages recur after different ones, so text left over from an earlier page would show up
        // in a later reply.
        const QStringList paths{QStringLiteral("/DATE-ALL"), QStringLiteral("/DATE-BIRTH"),
                                QStringLiteral("/REC_bid_I7_"), QStringLiteral("/DATE-ALL"),
                                QStringLiteral("/DATE-DEATH"), QStringLiteral("/DATE-BIRTH")};
        for (const QString &path : paths) {
            const QByteArray reply = PageReplyBytes(&document, path);
            QCOMPARE(reply, alone(path));
            // The literal is split because a hex escape takes in every hex digit that follows:
            // unsplit, the 7 would become part of \xAB.
            QVERIFY(reply.contains("Zo\xC3\xAB" "7"));
        }
    }

    // Kept storage comes back empty; a text something else still shares
    // is left alone.
    void spareText()
    {
        QString page(5000, QLatin1Char('x'));
        // Read before the move, after which page no longer has to own this storage.
        const int capacity = page.capacity();
        KeepSparePageText(std::move(page));
        const QString taken = TakeSparePageText();
        QVERIFY(taken.isEmpty());
        QVERIFY(taken.capacity() >= capacity);
        // Taking empties the store, so a second take finds nothing to reuse.
        QVERIFY(TakeSparePageText().capacity() == 0);

        const QString shared(6000, QLatin1Char('y'));
        // QString copies share their data, so shared still refers to this text. Reusing that
        // storage would alter it; instead nothing is kept, and the next take has capacity 0.
        KeepSparePageText(shared);
        QCOMPARE(shared, QString(6000, QLatin1Char('y')));
        QVERIFY(TakeSparePageText().capacity() == 0);
    }
};

RM_TEST(TestPageReply);
#include "tst_pagereply.moc"

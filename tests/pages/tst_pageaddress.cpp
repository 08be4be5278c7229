/*
 * The tests pin down the text form of a page address: key and value pairs encoded behind a page
 * id, decoded again, and parsed into a page request against a small document. Rows write the pairs
 * as flat string lists, which helpers turn into attribute lists and back, so a mismatch is one of
 * plain strings. The encoded text begins with an underscore that the decoder is not given, so the
 * round trip cuts one character between the two. The parsing tests run one request through two
 * paths, because what a second parse keeps, replaces or resets is part of what they check.
 */
#include "tests/support/testsupport.h"

#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "model/gedmodelhelpers.h"
#include "pages/gedpageaddress.h"
#include "tests/model/gedtestdocument.h"
#include "tests/support/pagesupport.h"

#include <QUrl>

namespace {

// Pairs written flat: key, value, key, value...
CmnHtmlAttributes Params(const QStringList &flat)
{
    CmnHtmlAttributes params;
    // The bound drops a key that has no value: three strings give one pair, and an empty list
    // gives none.
    for (int i = 0; i + 1 < flat.size(); i += 2)
        params.append(qMakePair(flat.at(i), flat.at(i + 1)));
    return params;
}

// The way back from Params: order, duplicates and empty strings are all kept, so a comparison of
// two flat lists notices a changed order, and a pair with an empty value still differs from no
// pair.
QStringList Flat(const CmnHtmlAttributes &params)
{
    QStringList flat;
    for (const auto &pair : params)
        flat << pair.first << pair.second;
    return flat;
}

// A null record becomes "-", so a row can state in a string column that no record is expected, and
// a lookup that finds nothing shows as a text mismatch instead of a null dereference.
QString XrefOf(const CGedRec *record)
{
    return record ? record->Xref() : QStringLiteral("-");
}

// One record of each kind parsePath tells apart: an individual, a family, and a source that is
// neither. The family names I1 as husband, which lets the family row show that the husband does
// not become the current individual.
const char kRecords[] = "0 @I1@ INDI;1 NAME Ann /Smith/;0 @F1@ FAM;1 HUSB @I1@;0 @S1@ SOUR;1 TITL A source";

} // namespace

// The class holds no members: a test that needs a document or a request makes its own, so the
// tests can run alone or in any order.
class TestPageAddress : public QObject
{
    Q_OBJECT
private slots:
    void encode_data()
    {
        QTest::addColumn<QStringList>("params");
        QTest::addColumn<QString>("encoded");
        // Worked examples of the address format.
        QTest::newRow("b form") << QStringList{"id", "I1", "tab", "events"} << "_bid_I1_tab_events_";
        // The a form writes each string as its length, an underscore and its text: 2_id, 2_I1,
        // 3_x_y, 1_2. The number after the a is thus the length of "id", not a count of pairs. The
        // b form ends each string with an underscore instead, so an underscore inside a string
        // would split it there.
        QTest::newRow("a form for an underscore") << QStringList{"id", "I1", "x_y", "2"} << "_a2_id2_I13_x_y1_2";
        // The fragment is an ordinary pair under the key frag in the list, but it leaves the
        // sorted pairs and goes behind the "#".
        QTest::newRow("fragment last") << QStringList{"id", "I1", "frag", "top"} << "_bid_I1_#top";
        QTest::newRow("fragment alone") << QStringList{"frag", "top"} << "#top";
        QTest::newRow("empty list") << QStringList() << "";
        QTest::newRow("underscore in a value") << QStringList{"id", "a_b"} << "_a2_id3_a_b";
        // The fragment stands outside the pairs, so its underscore splits nothing and the shorter
        // b form remains.
        QTest::newRow("underscore only in the fragment") << QStringList{"id", "I1", "frag", "a_b"} << "_bid_I1_#a_b";
        // Pairs are sorted by key, then value, in UTF-16 code units.
        QTest::newRow("sorted by key") << QStringList{"tab", "events", "id", "I1"} << "_bid_I1_tab_events_";
        QTest::newRow("sorted by value") << QStringList{"k", "b", "k", "a"} << "_bk_a_k_b_";
        // "B" is code unit 66 and "a" is 97, so B comes first; an order blind to case would start
        // with a.
        QTest::newRow("upper case first") << QStringList{"b", "1", "a", "2", "B", "3"} << "_bB_3_a_2_b_1_";
        // Sorting by value comes first and puts frag=a ahead of frag=b; the later of these is
        // used. So "b" wins although the caller listed it first.
        QTest::newRow("later fragment wins") << QStringList{"frag", "b", "frag", "a"} << "#b";
        // Two underscores in a row: one ends the key, the other ends the empty value.
        QTest::newRow("empty value") << QStringList{"id", ""} << "_bid__";
        // Keys, values and the fragment are percent-encoded; letters,
        // digits and -._~ stay.
        QTest::newRow("hash") << QStringList{"id", "I#1"} << "_bid_I%231_";
        // The percent sign is itself escaped. Left bare, "I%41" would be decoded as "IA" and name
        // another record.
        QTest::newRow("percent") << QStringList{"id", "I%41"} << "_bid_I%2541_";
        QTest::newRow("quote and blank") << QStringList{"id", "I' 1"} << "_bid_I%27%201_";
        QTest::newRow("non-ASCII") << QStringList{"id", QStringLiteral("Ä1")} << "_bid_%C3%841_";
        QTest::newRow("unreserved kept") << QStringList{"id", "a-b.c~d"} << "_bid_a-b.c~d_";
        // The text is encoded before it is measured: "a_b#" has four characters, but "a_b%23" has
        // six, and six is the length written.
        QTest::newRow("a form counts encoded text") << QStringList{"id", "a_b#"} << "_a2_id6_a_b%23";
        QTest::newRow("encoded fragment") << QStringList{"id", "I1", "frag", "a b#c"} << "_bid_I1_#a%20b%23c";
    }
    void encode()
    {
        QFETCH(QStringList, params);
        QFETCH(QString, encoded);
        const CmnHtmlAttributes list = Params(params);
        QCOMPARE(EncodePageParams(list), encoded);
        QCOMPARE(Flat(list), params); // the caller's list keeps its order
    }

    // The texts start at the form letter. The underscore that the encoder writes ahead of it parts
    // the parameters from the page id and is no part of the input here.
    void decode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("params");
        QTest::newRow("b form") << "bid_I1_tab_events_" << QStringList{"id", "I1", "tab", "events"};
        QTest::newRow("a form") << "a2_id2_I13_x_y1_2" << QStringList{"id", "I1", "x_y", "2"};
        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("b alone") << "b" << QStringList();
        QTest::newRow("unknown form") << "x" << QStringList();
        // The parts are id, I1 and tab; the last has no partner and is dropped, while the pair
        // before it stays.
        QTest::newRow("b unpaired last part") << "bid_I1_tab" << QStringList{"id", "I1"};
        // Nothing stands between the form letter and the first underscore, so the key is the empty
        // string; the pair is kept all the same.
        QTest::newRow("b empty key") << "b_v_" << QStringList{"", "v"};
        // "overview" has eight characters where nine are announced. Reading stops there, so the
        // key tab is left without a value and goes too.
        QTest::newRow("a length past the end") << "a2_id2_I13_tab9_overview" << QStringList{"id", "I1"};
        // A length of zero is a valid string, which is how the a form carries an empty value.
        QTest::newRow("a zero length") << "a2_id0_" << QStringList{"id", ""};
        // After 2_id the digit 2 is followed by "I" instead of an underscore, so no second string
        // is read and the lone key yields no pair.
        QTest::newRow("a without underscore") << "a2_id2I1" << QStringList();
        QTest::newRow("a odd last string") << "a2_id2_I13_tab" << QStringList{"id", "I1"};
        // Traced: the oversized length gives an empty string, 2_id gives "id", and 2_I1 gives a
        // third string without a partner. What remains is the one pair of an empty key and "id".
        QTest::newRow("a length too large for an int reads 0")
            << "a99999999999_2_id2_I1" << QStringList{"", "id"};
        // Only the ASCII digits count (ARABIC-INDIC DIGIT TWO here).
        QTest::newRow("a non-ASCII digit") << QStringLiteral("a\u0662_id2_I1") << QStringList();
        // Split first, decode afterwards: an encoded "_" stays inside.
        QTest::newRow("encoded underscore") << "bk%5Fx_v_" << QStringList{"k_x", "v"};
        QTest::newRow("encoded hash") << "bid_I%231_" << QStringList{"id", "I#1"};
        // The length 6 counts "I%2541" as written. It is decoded once, to "I%41"; a second pass
        // would turn that into "IA".
        QTest::newRow("encoded percent") << "a2_id6_I%2541" << QStringList{"id", "I%41"};
        QTest::newRow("encoded non-ASCII") << "bid_%C3%841_" << QStringList{"id", QStringLiteral("Ä1")};
        // Hand-typed addresses: a "%" that starts no escape stays as it is.
        QTest::newRow("stray percent") << "bid_I%ZZ_tab_100%_" << QStringList{"id", "I%ZZ", "tab", "100%"};
        // The underscore ends the value before escapes are looked at, so a single hex digit
        // follows the percent sign and the text stays as typed.
        QTest::newRow("percent before the end") << "bid_I%4_" << QStringList{"id", "I%4"};
        // The encoder writes upper-case hex digits, but the decoder takes either case.
        QTest::newRow("lower-case escape") << "bid_I%c3%a41_" << QStringList{"id", QStringLiteral("Iä1")};
        QTest::newRow("decoded text kept") << QStringLiteral("bid_Ä%201_") << QStringList{"id", QStringLiteral("Ä 1")};
    }
    void decode()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, params);
        // The list starts with a pair of its own, so a decoder that appended, or returned early on
        // an empty text without clearing, would be noticed.
        CmnHtmlAttributes out = Params({"stale", "pair"});
        DecodePageParams(out, text);
        QCOMPARE(Flat(out), params);
    }

    // The pairs of each row must be written in sorted order: encoding sorts them, and the decoded
    // list is compared with the row itself.
    void roundTrip_data()
    {
        QTest::addColumn<QStringList>("params");
        QTest::newRow("hostile ids") << QStringList{"id", "I#1", "tab", "I%41"};
        QTest::newRow("underscores and percent") << QStringList{"a_b", "100%_done", "id", "_"};
        QTest::newRow("quotes, blanks, letters") << QStringList{"id", QStringLiteral("I' 1 Ä"), "nav", "?&="};
        QTest::newRow("empty texts") << QStringList{"", "", "id", ""};
    }
    void roundTrip()
    {
        QFETCH(QStringList, params);
        const QString encoded = EncodePageParams(Params(params));
        // Checked before mid(1) cuts the first character, which would otherwise remove the form
        // letter unnoticed.
        QVERIFY(encoded.startsWith(QLatin1Char('_')));
        CmnHtmlAttributes decoded;
        DecodePageParams(decoded, encoded.mid(1));
        QCOMPARE(Flat(decoded), params);
    }

    void pairOperations()
    {
        // The steps below share this list and change it in place, so each expected value includes
        // the earlier changes; moving a step alters the results after it.
        CmnHtmlAttributes list = Params({"tab", "a", "id", "I1", "tab", "b"});
        // Appending does not look for the key: the list now holds two id pairs, I1 and I2.
        AppendAttribute(list, QStringLiteral("id"), QStringLiteral("I2"));
        QCOMPARE(Flat(list), (QStringList{"tab", "a", "id", "I1", "tab", "b", "id", "I2"}));
        // The first pair with the key is replaced in place; a new key goes last.
        QCOMPARE(Flat(SetPageParam(list, QStringLiteral("tab"), QStringLiteral("c"))),
                 (QStringList{"tab", "c", "id", "I1", "tab", "b", "id", "I2"}));
        QCOMPARE(Flat(SetPageFragment(list, QStringLiteral("top"))),
                 (QStringList{"tab", "c", "id", "I1", "tab", "b", "id", "I2", "frag", "top"}));
        // Keys compare case-sensitively.
        QCOMPARE(RemovePageParamCount(list, QStringLiteral("ID")), 0);
        // Removal takes both tab pairs, the replaced "c" and the untouched "b", where setting
        // changed the first alone.
        QCOMPARE(RemovePageParamCount(list, QStringLiteral("tab")), 2);
        QCOMPARE(Flat(RemovePageParam(list, QStringLiteral("frag"))), (QStringList{"id", "I1", "id", "I2"}));
    }

    void screenUrl()
    {
        QCOMPARE(ScreenPageUrl(QStringLiteral("REC_bid_I1_tab_events_")),
                 QStringLiteral("myp://myp/REC_bid_I1_tab_events_"));
    }

    void parsePath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("isPage");
        QTest::addColumn<QString>("pageId");
        QTest::addColumn<QString>("pageString");
        QTest::addColumn<QStringList>("params");
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("indi");
        QTest::addColumn<QString>("fam");
        // A path that is no page leaves the request of the page before
        // (/REC_bid_I1_tab_events_) as it was.
        const QStringList before{"id", "I1", "tab", "events"};
        const QString beforeString = QStringLiteral("REC_bid_I1_tab_events_");
        QTest::newRow("style sheet") << "/CSS" << false << "REC" << beforeString << before << "I1" << "I1" << "-";
        QTest::newRow("empty path") << "" << false << "REC" << beforeString << before << "I1" << "I1" << "-";
        QTest::newRow("no leading slash")
            << "REC_bid_S1_" << false << "REC" << beforeString << before << "I1" << "I1" << "-";
        // The parser does not ask whether a builder knows the page id; "css" is accepted as a page
        // like another id.
        QTest::newRow("lower-case css is a page") << "/css" << true << "css" << "css" << QStringList() << "-" << "-"
                                                  << "-";
        QTest::newRow("page id alone") << "/REC" << true << "REC" << "REC" << QStringList() << "-" << "-" << "-";
        // The trailing underscore belongs to the page string but not to the page id.
        QTest::newRow("underscore alone") << "/REC_" << true << "REC" << "REC_" << QStringList() << "-" << "-"
                                          << "-";
        QTest::newRow("unknown form") << "/REC_x" << true << "REC" << "REC_x" << QStringList() << "-" << "-" << "-";
        QTest::newRow("unpaired tab") << "/REC_bid_I1_tab" << true << "REC" << "REC_bid_I1_tab"
                                      << QStringList{"id", "I1"} << "I1" << "I1" << "-";
        QTest::newRow("a length past the end")
            << "/REC_a2_id2_I13_tab9_overview" << true << "REC" << "REC_a2_id2_I13_tab9_overview"
            << QStringList{"id", "I1"} << "I1" << "I1" << "-";
        QTest::newRow("a zero length") << "/REC_a2_id0_" << true << "REC" << "REC_a2_id0_" << QStringList{"id", ""}
                                       << "-" << "-" << "-";
        // The request parsed before had I1 as its individual, so this row also shows that a new
        // page clears it.
        QTest::newRow("family") << "/REC_bid_F1_" << true << "REC" << "REC_bid_F1_" << QStringList{"id", "F1"}
                                << "F1" << "-" << "F1";
        QTest::newRow("source is neither individual nor family")
            << "/REC_bid_S1_" << true << "REC" << "REC_bid_S1_" << QStringList{"id", "S1"} << "S1" << "-" << "-";
        // An id that names no record still makes a page: the parse succeeds with a null record,
        // and reporting it is left to rendering.
        QTest::newRow("unknown id") << "/REC_bid_I9_" << true << "REC" << "REC_bid_I9_" << QStringList{"id", "I9"}
                                    << "-" << "-" << "-";
        // The id ends at the first underscore, not at the hyphen. The parameters are decoded, the
        // page string is not.
        QTest::newRow("page string keeps the fragmentless encoded form")
            << "/INDISUMMARY-ALL_bcol_I%231_" << true << "INDISUMMARY-ALL" << "INDISUMMARY-ALL_bcol_I%231_"
            << QStringList{"col", "I#1"} << "-" << "-" << "-";
    }
    void parsePath()
    {
        QFETCH(QString, path);
        QFETCH(bool, isPage);
        QFETCH(QString, pageId);
        QFETCH(QString, pageString);
        QFETCH(QStringList, params);
        QFETCH(QString, record);
        QFETCH(QString, indi);
        QFETCH(QString, fam);
        auto document = RmTest::DocumentOfLines(QString::fromLatin1(kRecords));
        CGedPageRequest request;
        // Gives the request known contents first. On a new request, "left as it was" and "cleared"
        // would look the same for a refused path.
        QVERIFY(ParsePagePath(*document, QStringLiteral("/REC_bid_I1_tab_events_"), &request));
        QCOMPARE(ParsePagePath(*document, path, &request), isPage);
        QCOMPARE(request.pageId, pageId);
        QCOMPARE(request.pageString, pageString);
        QCOMPARE(Flat(request.pageParams), params);
        QCOMPARE(XrefOf(request.currentRecord), record);
        QCOMPARE(XrefOf(request.currentIndi), indi);
        QCOMPARE(XrefOf(request.currentFam), fam);
    }

    // Everything a page's builders change while it renders starts afresh
    // with the next page, so one page comes out the same every time: a
    // request parsed again starts as a new one does.
    void parseResetsPageState()
    {
        auto document = RmTest::DocumentOfLines(QString::fromLatin1(kRecords));
        const QString path = QStringLiteral("/REC_bid_I1_");
        CGedPageRequest request;
        QVERIFY(ParsePagePath(*document, path, &request));
        // Two statements, because C++ does not fix which operand of a "+" runs first; in one
        // expression the result could be "np2np1".
        QString first = request.NextElementId();
        first += request.NextElementId();
        const quint32 firstPick = request.phraseGenerator.Next();
        // Both flags and the anchor are set away from their starting values, so the second parse
        // has something to reset or to keep.
        request.reportPage = true;
        request.selfContainedReport = true;
        request.reportAnchors.insert(QStringLiteral("I1"), QStringLiteral("p1"));

        QVERIFY(ParsePagePath(*document, path, &request));
        QString second = request.NextElementId();
        second += request.NextElementId();
        QCOMPARE(second, first);
        // The literal pins the start of the count; comparing the two runs alone would also pass if
        // both began at another number.
        QCOMPARE(first, QStringLiteral("np1np2"));
        // The generator restarts from the same point, so text that depends on its picks is the
        // same when the page is rendered again.
        QCOMPARE(request.phraseGenerator.Next(), firstPick);
        QVERIFY(!request.reportPage);
        QVERIFY(!request.selfContainedReport);
        // The report page fills its anchors itself; parsing leaves them.
        const CGedPageScope scope(document.get(), request);
        QCOMPARE(document->PageAnchorForRecord(QStringLiteral("I1")), QStringLiteral("p1"));

        // A new request of the same page knows nothing of the old one.
        CGedPageRequest fresh;
        QVERIFY(ParsePagePath(*document, path, &fresh));
        QCOMPARE(fresh.NextElementId(), QStringLiteral("np1"));
        QVERIFY(fresh.reportAnchors.isEmpty());
    }

    // An id of any characters survives a link: built into a page, read back
    // from the page's href through QUrl as the page reply reads it, and
    // parsed, it names the same record.
    void linkRoundTrip_data()
    {
        QTest::addColumn<QString>("id");
        // Left bare in the link, the "#" would start the fragment and cut the path off after "I".
        QTest::newRow("hash") << "I#1";
        QTest::newRow("percent") << "I%41";
        QTest::newRow("quote") << "I'1";
        QTest::newRow("underscore") << "a_b";
        QTest::newRow("blank") << "I 1";
        QTest::newRow("non-ASCII") << QStringLiteral("Ä1");
    }
    void linkRoundTrip()
    {
        QFETCH(QString, id);
        // With a byte-order mark: the ids are read as UTF-8 from the start.
        const QString text = QStringLiteral("\uFEFF0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n0 @%1@ INDI\n0 TRLR\n").arg(id);
        auto document = std::make_unique<CGedDocument>();
        QCOMPARE(document->LoadData(text.toUtf8(), QStringLiteral("/tmp/test.ged"), nullptr), QString());
        // Makes sure the loader kept the id as written, so that a mismatch further down points to
        // the link and not to the load.
        QVERIFY(document->FindRecord(id, 0));
        const RmTest::COpenPage page(*document);
        // The id serves as record id, as a second parameter and as the fragment, so each place in
        // the address is tried with the same characters.
        CmnHtmlAttributes params = MakePageParams2(QStringLiteral("id"), id, QStringLiteral("tab"), id);
        SetPageFragment(params, id);
        const QString link = document->HtmlPageParamsLink(QStringLiteral("REC"), params, QStringLiteral("x"));
        const QStringList hrefs = RmTest::AttributeValues(link, QStringLiteral("href"));
        QCOMPARE(hrefs.size(), 1);
        const QUrl url(hrefs.first());
        QVERIFY2(url.isValid(), qPrintable(url.errorString()));
        QCOMPARE(url.scheme(), QStringLiteral("myp"));
        QCOMPARE(url.host(), QStringLiteral("myp"));
        QCOMPARE(url.fragment(QUrl::FullyDecoded), id);
        CGedPageRequest request;
        // The path is passed on still encoded because the parser splits first and decodes once
        // itself. Decoded by QUrl beforehand, "I%2541" would arrive as "I%41" and be read as "IA".
        QVERIFY(ParsePagePath(*document, url.path(QUrl::FullyEncoded), &request));
        QCOMPARE(XrefOf(request.currentRecord), id);
        QCOMPARE(PageParamValue(request.pageParams, QStringLiteral("tab")), id);
        // The page string stays in the form the link was built with.
        QCOMPARE(QLatin1String("myp://myp/") + request.pageString + QLatin1Char('#') + url.fragment(QUrl::FullyEncoded),
                 hrefs.first());
    }
};

RM_TEST(TestPageAddress);
#include "tst_pageaddress.moc"

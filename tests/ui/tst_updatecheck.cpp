/*
 * Exercises the update check from the functions that judge links, addresses and info texts up to
 * the fetch that a main window begins in its constructor. The tests share process-wide system
 * settings and a fixed date of today; init prepares both before each test and cleanup puts them
 * back. Tests of the schedule must store the reminder, any remembered answer and the address
 * before creating the window, since they read the outcome right after construction. Expected
 * notices are put together from shared HTML constants, so a change to the product's wording has to
 * be repeated here.
 */
#include "tests/support/testsupport.h"

#include "foundation/cmnappdescriptor.h"
#include "foundation/cmnclock.h"
#include "foundation/cmnsettingsaccessor.h"
#include "ui/cmnmainwindowex.h"
#include "ui/cmnsystemsettings.h"
#include "ui/cmnupdatecheck.h"

#include <QFile>
#include <QMessageBox>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QUrl>

namespace {

QString fixture(const QString &name)
{
    return RmTest::dataPath(QStringLiteral("updateinfo/") + name);
}

// A file that cannot be opened gives an empty string, just like an empty file, so a test that
// expects no notice has to check the text first, as notice() does.
QString readFixture(const QString &name)
{
    QFile file(fixture(name));
    // Opened without QIODevice::Text, so line endings reach the parser unchanged; the row for
    // crlf.txt depends on that.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

const QString kIntroduction = QStringLiteral(
    "<p>There is a new version of Rootmere available. To obtain the new version, please visit the Rootmere download "
    "area on our web site - <a href='https://www.morvansoftware.co.uk/rootmere/download.html'>click here</a>.</p>\n");
// The plural form is also expected when there are headings but no list items, as the "headings
// only" row shows.
const QString kPlural = QStringLiteral("<p>The update includes the following changes / new features:</p>\n");
const QString kSingular = QStringLiteral("<p>The update includes the following change / new feature:</p>\n");

} // namespace

// Qt Test calls init and cleanup around each data row as well as around each plain test, so no row
// sees settings changed by the row before.
class TestUpdateCheck : public QObject
{
    Q_OBJECT

    CCmnSystemSettings m_saved;

    // A null stamp removes the entry, which stands for a program that has never run the check. An
    // empty but non-null stamp would be stored as a value instead, hence the test with isNull.
    void setReminder(const QString &stamp)
    {
        if (stamp.isNull())
            CmnGetSystemSettings().namedStrings.remove(CmnUpdateReminderKey());
        else
            CmnGetSystemSettings().SetNamedString(CmnUpdateReminderKey(), stamp);
    }
    QString reminder() const { return CmnGetSystemSettings().NamedString(CmnUpdateReminderKey()); }
    void setAddress(const QString &address)
    {
        // Storing an empty address is not the same as removing the entry: address() shows that the
        // first turns the check off and the second brings back the default.
        CmnGetSystemSettings().SetNamedString(CmnUpdateInfoAddressKey(), address);
    }

private slots:
    void init()
    {
        // The copy has to be taken before the changes below, as cleanup restores exactly this
        // state.
        m_saved = CmnGetSystemSettings();
        // A remembered answer to the notice prompt switches the check off, so none may be left
        // over from the user's settings.
        CmnGetSystemSettings().rememberedAnswers.clear();
        // The dates in schedule_data are counted from this day: 14 days after 10 March 2024 is
        // 20240324.
        CmnSetTodayOverride(QDate(2024, 3, 10));
        // With a local file as the address, a check that falls due reads a fixture and needs no
        // network.
        setAddress(QUrl::fromLocalFile(fixture(QStringLiteral("basic.txt"))).toString());
    }
    // Runs after a failed test too, so neither the fixed date nor changed settings leak into the
    // next one.
    void cleanup()
    {
        CmnSetTodayOverride();
        CmnSetSystemSettings(m_saved);
    }

    // ---- The notice built from an update-info file --------------------------

    void basicNoticeInFull()
    {
        QCOMPARE(CmnBuildUpdateNotice(readFixture(QStringLiteral("basic.txt")), QStringLiteral("3.2.01")),
                 kIntroduction + kPlural
                     + QStringLiteral("<ul>\n<li>Faster loading</li>\n<li>New charts</li>\n</ul>\n"));
    }

    void notice_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("ownVersion");
        // An empty list makes notice() return early, so anything given under "absent" in such a
        // row would not be looked at.
        QTest::addColumn<QStringList>("present"); // empty: no notice at all
        QTest::addColumn<QStringList>("absent");

        // Parts are compared by value, so 01 equals 1, and an equal version is no news.
        QTest::newRow("equal version, other spelling")
            << "v321.txt" << "3.2.01" << QStringList() << QStringList();
        QTest::newRow("newer minor version") << "v330.txt" << "3.2.01"
                                             << QStringList{kIntroduction, kSingular, "<li>A newer minor version</li>"}
                                             << QStringList();
        // The file offers 3.2.2. As numbers 10 is above 2, so there is no news; compared as text,
        // "10" would sort before "2" and give a notice.
        QTest::newRow("compared as numbers") << "basic.txt" << "3.2.10" << QStringList() << QStringList();
        // The major number decides first: 3 is below 4, although the parts after it are larger
        // than the zeros here.
        QTest::newRow("older major, newer parts") << "basic.txt" << "4.0.0" << QStringList() << QStringList();
        // A version with two parts is rejected, not completed with a zero; read as 3.2.0 it would
        // be older than 3.2.2 and produce a notice.
        QTest::newRow("own version malformed") << "basic.txt" << "3.2" << QStringList() << QStringList();
        // Blanks are not merged: the empty token between two of them counts, and the line no
        // longer has the expected number.
        QTest::newRow("two blanks make six tokens") << "sixtokens.txt" << "1.0.0" << QStringList() << QStringList();
        QTest::newRow("comment and lower-case keywords")
            << "commentcase.txt" << "1.0.0" << QStringList{kSingular, "<li>Inside the block</li>"}
            << QStringList{"Outside any block"};
        // List items of both blocks are joined into one list, while the message of the second
        // block replaces that of the first.
        QTest::newRow("two accepted blocks")
            << "twoblocks.txt" << "1.0.0"
            << QStringList{kPlural, "<ul>\n<li>First feature</li>\n<li>Second feature</li>\n</ul>\n",
                           "Second block message"}
            << QStringList{"First block message"};
        // No notice at all is expected, so a bad date costs more than the block it stands in.
        QTest::newRow("later block with a bad date") << "baddate.txt" << "1.0.0" << QStringList() << QStringList();
        QTest::newRow("headings only")
            << "headings.txt" << "1.0.0" << QStringList{kPlural, "<p><b>Charts</b></p>\n<p><b>Exports</b></p>\n"}
            << QStringList{"<ul>", "<li>"};
        QTest::newRow("other platforms") << "otherplatform.txt" << "1.0.0" << QStringList() << QStringList();
        QTest::newRow("carriage return on the format line") << "crlf.txt" << "1.0.0" << QStringList() << QStringList();
        // Texts from the file must come out escaped. The apostrophes in the link matter as well:
        // the href is in single quotes, so a bare one would end the attribute early.
        QTest::newRow("texts shown as text")
            << "markup.txt" << "1.0.0"
            << QStringList{"<p><b>Fixes &amp; &lt;i&gt;more&lt;/i&gt;</b></p>",
                           "<li>&lt;b&gt;bold&lt;/b&gt; claims</li>", "&lt;script&gt;alert(1)&lt;/script&gt;",
                           "Read &lt;a href='https://evil.example/'&gt;this&lt;/a&gt;",
                           "<a href='https://www.morvansoftware.co.uk/rootmere/news.html?a=1&amp;b=&#39;x&#39;'>"}
            << QStringList{"<b>bold</b>", "<script>", "<i>", "<a href='https://evil.example"};
        // Only the link and its sentence are dropped; the rest of the notice must still appear.
        QTest::newRow("link over http left out")
            << "linkhttp.txt" << "1.0.0" << QStringList{"<li>Something new</li>"}
            << QStringList{"further information", "http://www.morvansoftware"};
        QTest::newRow("link to another host left out")
            << "linkotherhost.txt" << "1.0.0" << QStringList{"<li>Something new</li>"}
            << QStringList{"further information", "evil"};
    }
    void notice()
    {
        QFETCH(QString, file);
        QFETCH(QString, ownVersion);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        const QString text = readFixture(file);
        // Without this check a missing fixture would satisfy every row that expects no notice.
        QVERIFY(!text.isEmpty());
        const QString notice = CmnBuildUpdateNotice(text, ownVersion);
        if (present.isEmpty()) {
            QCOMPARE(notice, QString());
            return;
        }
        QVERIFY2(notice.startsWith(kIntroduction), qPrintable(notice));
        for (const QString &part : present)
            QVERIFY2(notice.contains(part), qPrintable(part + QStringLiteral(" missing from ") + notice));
        for (const QString &part : absent)
            QVERIFY2(!notice.contains(part), qPrintable(part + QStringLiteral(" found in ") + notice));
    }

    void noticeNeedsTheFormatLineFirst()
    {
        QCOMPARE(CmnBuildUpdateNotice(QString(), QStringLiteral("1.0.0")), QString());
        QString text = readFixture(QStringLiteral("basic.txt"));
        // Shows that the unchanged text does give a notice for 1.0.0, so the empty results below
        // come from the changes made to it.
        QVERIFY(!CmnBuildUpdateNotice(text, QStringLiteral("1.0.0")).isEmpty());
        // Blank lines before it are dropped; anything else in front is not.
        QVERIFY(!CmnBuildUpdateNotice(QStringLiteral("\n\n") + text, QStringLiteral("1.0.0")).isEmpty());
        QCOMPARE(CmnBuildUpdateNotice(QStringLiteral(" ") + text, QStringLiteral("1.0.0")), QString());
        text.replace(QStringLiteral("FORMAT 1"), QStringLiteral("FORMAT 2"));
        QCOMPARE(CmnBuildUpdateNotice(text, QStringLiteral("1.0.0")), QString());
    }

    void makerSiteLinks_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("product page") << "https://www.morvansoftware.co.uk/rootmere/news.html" << true;
        QTest::newRow("bare domain") << "https://morvansoftware.co.uk/" << true;
        QTest::newRow("upper-case host") << "HTTPS://WWW.MORVANSOFTWARE.CO.UK/x" << true;
        QTest::newRow("plain http") << "http://www.morvansoftware.co.uk/rootmere/" << false;
        QTest::newRow("other host") << "https://example.com/rootmere/" << false;
        // The host ends with the right letters but has no dot in front of them, so a plain
        // comparison of endings would wrongly accept it.
        QTest::newRow("name ending like the domain") << "https://evilmorvansoftware.co.uk/" << false;
        QTest::newRow("domain as a subdomain") << "https://morvansoftware.co.uk.evil.example/" << false;
        // Everything before the @ is user info; the host of this link is evil.example.
        QTest::newRow("user info before another host") << "https://www.morvansoftware.co.uk@evil.example/" << false;
        QTest::newRow("other port") << "https://www.morvansoftware.co.uk:8443/" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("relative") << "/rootmere/news.html" << false;
        QTest::newRow("empty") << "" << false;
    }
    void makerSiteLinks()
    {
        QFETCH(QString, link);
        QTEST(CmnIsMakerSiteLink(link), "accepted");
    }

    // ---- Where the file comes from ----------------------------------------

    void address()
    {
        CCmnSystemSettings &settings = CmnGetSystemSettings();
        // Removes the entry rather than emptying it, since only a missing entry leads to the
        // descriptor's address.
        settings.namedStrings.remove(CmnUpdateInfoAddressKey());
        const QString fallback = CmnUpdateInfoAddress();
        QCOMPARE(fallback, CmnGetAppDescriptor().UpdateInfoUrl());
        QVERIFY(fallback.startsWith(QLatin1String("https://www.morvansoftware.co.uk/")));
        setAddress(QStringLiteral("https://updates.example.org/info.txt"));
        QCOMPARE(CmnUpdateInfoAddress(), QStringLiteral("https://updates.example.org/info.txt"));
        // Present but empty: the check is off, not back to the default.
        setAddress(QString());
        QCOMPARE(CmnUpdateInfoAddress(), QString());
    }

    void fetchUrl_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("fetched");
        QTest::newRow("https") << "https://www.morvansoftware.co.uk/rootmere/info.txt" << true;
        // Only the form of the address is judged, so the file need not exist.
        QTest::newRow("local file") << "file:///tmp/info.txt" << true;
        // Plain http is accepted for the local machine, whatever the port, and refused for other
        // hosts.
        QTest::newRow("http to the loopback") << "http://127.0.0.1:8080/info.txt" << true;
        QTest::newRow("http to localhost") << "http://localhost/info.txt" << true;
        QTest::newRow("http elsewhere") << "http://www.morvansoftware.co.uk/rootmere/info.txt" << false;
        QTest::newRow("ftp") << "ftp://www.morvansoftware.co.uk/info.txt" << false;
        QTest::newRow("no scheme") << "www.morvansoftware.co.uk/info.txt" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank") << "   " << false;
    }
    void fetchUrl()
    {
        QFETCH(QString, address);
        QTEST(!CmnUpdateInfoFetchUrl(address).isEmpty(), "fetched");
    }

    // ---- The schedule ------------------------------------------------------

    void schedule_data()
    {
        QTest::addColumn<QString>("stored"); // null: none stored
        QTest::addColumn<int>("remembered");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("storedAfter");
        QTest::addColumn<bool>("fetching");

        const QString file = QUrl::fromLocalFile(fixture(QStringLiteral("basic.txt"))).toString();
        // The first run stores today without fetching. The date then counts as due, as the "due
        // today" row shows, so the next window would fetch.
        QTest::newRow("first run starts the clock") << QString() << 0 << file << "20240310" << false;
        QTest::newRow("damaged date starts it again") << "2024031" << 0 << file << "20240310" << false;
        QTest::newRow("due today") << "20240310" << 0 << file << "20240324" << true;
        // Slashes are accepted, and the next date is counted from today: 5 January plus 14 days
        // would already be past again.
        QTest::newRow("overdue") << "2024/01/05" << 0 << file << "20240324" << true;
        QTest::newRow("not yet due") << "20240311" << 0 << file << "20240311" << false;
        QTest::newRow("user turned the notice off") << "20240101" << int(QMessageBox::Ok) << file << "20240101"
                                                    << false;
        QTest::newRow("off before a first run") << QString() << int(QMessageBox::Ok) << file << QString() << false;
        QTest::newRow("empty address turns it off") << "20240101" << 0 << "" << "20240101" << false;
        // A refused address leaves the date alone, so the check is still due once a usable address
        // is set.
        QTest::newRow("plain http is never fetched")
            << "20240101" << 0 << "http://www.morvansoftware.co.uk/x.txt" << "20240101" << false;
    }
    void schedule()
    {
        QFETCH(QString, stored);
        QFETCH(int, remembered);
        QFETCH(QString, address);
        setReminder(stored);
        // Zero stands for no remembered answer; rows with QMessageBox::Ok have the notice turned
        // off.
        CmnGetSystemSettings().SetDontAskAgainResult(CmnUpdateNoticePromptId, remembered);
        setAddress(address);

        CCmnMainWindowEx window;
        QTEST(reminder(), "storedAfter");
        // Checked before the event loop runs, while a reply that was started is still pending.
        QTEST(window.PendingUpdateReply() != nullptr, "fetching");
    }

    void dueCheckFetchesTheFile()
    {
        setReminder(QStringLiteral("20240310"));
        CCmnMainWindowEx window;
        QNetworkReply *reply = window.PendingUpdateReply();
        QVERIFY(reply);
        // The spy must exist before the event loop runs, or the signal could be missed and the
        // wait would time out.
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(10000));
        // By now the window has let go of the reply, so the local pointer should not be used any
        // more.
        QCOMPARE(window.PendingUpdateReply(), static_cast<QNetworkReply *>(nullptr));
        QCOMPARE(window.UpdateInfoText(), readFixture(QStringLiteral("basic.txt")));
        // The running build is older than 3.2.2, so there is news for it.
        QVERIFY(window.BuildUpdateNotice().startsWith(kIntroduction));
    }

    // The address is well formed, so the fetch does start and fails only in the reply. The
    // reminder moves on regardless of the result.
    void failedFetchGivesNoNotice()
    {
        setReminder(QStringLiteral("20240310"));
        setAddress(QUrl::fromLocalFile(fixture(QStringLiteral("no-such-file.txt"))).toString());
        CCmnMainWindowEx window;
        QNetworkReply *reply = window.PendingUpdateReply();
        QVERIFY(reply);
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(10000));
        QCOMPARE(window.PendingUpdateReply(), static_cast<QNetworkReply *>(nullptr));
        QCOMPARE(window.UpdateInfoText(), QString());
        QCOMPARE(window.BuildUpdateNotice(), QString());
        // Not retried before its turn.
        QCOMPARE(reminder(), QStringLiteral("20240324"));
    }
};

// The include after this line is needed because the Q_OBJECT class is declared in a source file
// and not in a header.
RM_TEST(TestUpdateCheck);
#include "tst_updatecheck.moc"

/*
 * Decides when a check for a newer release is due, which address may be read for it, and how the
 * text read becomes an HTML notice. The only state kept between calls is the date stamp in the
 * system settings, which the due check both reads and moves on. The address comes from the
 * settings or the descriptor and is filtered into a URL, where an empty URL means no fetch. The
 * notice builder walks the text line by line, keeps what stands in blocks for this product, this
 * platform and a higher version, and escapes it before it enters the HTML.
 */
#include "ui/cmnupdatecheck.h"

#include "foundation/cmnappdescriptor.h"
#include "foundation/cmnclock.h"
#include "foundation/cmnfilehelpers.h"
#include "foundation/cmnhtml.h"
#include "foundation/cmnsettingsaccessor.h"
#include "ui/cmnsystemsettings.h"

#include <QHostAddress>
#include <QStringList>
#include <QUrl>

#include <array>

namespace {

const char kFormatLine[] = "MORVANUPDATEFORMAT 1";
const char kProductCode[] = "QUILLMAR";
const int kDaysBetweenChecks = 14;

using Version = std::array<int, 3>;

// Accepts only the ASCII digits 0 to 9, so digits of other scripts fail, and so does an empty
// text.
bool isDecimal(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// Exactly three decimal numbers joined by ".".
bool parseVersion(const QString &text, Version *version)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 3)
        return false;
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        (*version)[i] = parts.at(i).toInt(&ok, 10);
        // Both tests are needed: toInt alone would take a sign or surrounding blanks, as in "+1",
        // and isDecimal alone would let a number too large for int through. On failure the parts
        // already converted stay in *version, so callers must look at the result first.
        if (!isDecimal(parts.at(i)) || !ok)
            return false;
    }
    return true;
}

bool sameWord(const QString &token, const char *word)
{
    return token.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

bool namesThisPlatform(const QString &platforms)
{
    // The field may name several platforms, as in "WIN+LINUX"; one match in any case of letters is
    // enough.
    const QStringList names = platforms.split(QLatin1Char('+'));
    for (const QString &name : names) {
        if (name.compare(CmnUpdatePlatformName(), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// One line of the change list: a bullet when feature is true, a bold heading when it is false.
// Both kinds share one list so that their order in the text is kept.
struct Entry
{
    bool feature;
    QString text;
};

QString paragraphOf(const QStringList &lines)
{
    // The lines of a message flow into one paragraph, joined by blanks. Escaping comes after
    // joining and before the tags are added, so the paragraph tags are the only markup here.
    const QString text = lines.join(QLatin1Char(' ')).trimmed();
    if (text.isEmpty())
        return QString();
    return QStringLiteral("<p>%1</p>\n").arg(CmnHtmlEscape(text));
}

} // namespace

QString CmnUpdateInfoAddressKey()
{
    return QStringLiteral("updateinfoaddress");
}

QString CmnUpdateInfoAddress()
{
    const CCmnSystemSettings &settings = CmnGetSystemSettings();
    // Tests for presence, not for content: a stored empty text must win over the descriptor's
    // default, because it is the way to turn the check off.
    if (settings.namedStrings.contains(CmnUpdateInfoAddressKey()))
        return settings.NamedString(CmnUpdateInfoAddressKey()).trimmed();
    return CmnGetAppDescriptor().UpdateInfoUrl();
}

QUrl CmnUpdateInfoFetchUrl(const QString &address)
{
    if (address.trimmed().isEmpty())
        return QUrl();
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid())
        return QUrl();
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https") && !url.host().isEmpty())
        return url;
    if (scheme == QLatin1String("file") && url.isLocalFile())
        return url;
    // Plain http carries no certificate: only a server on this machine.
    if (scheme == QLatin1String("http")) {
        const QString host = url.host();
        if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback())
            return url;
    }
    return QUrl();
}

QString CmnUpdatePlatformName()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("WIN");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("MAC");
#else
    return QStringLiteral("LINUX");
#endif
}

QString CmnFormatDateStamp(const QDate &date)
{
    // Zero padding keeps the stamp at eight digits for years up to 9999: 5 March 2024 gives
    // "20240305".
    return QString::asprintf("%04d%02d%02d", date.year(), date.month(), date.day());
}

bool CmnUpdateCheckDue()
{
    CCmnSystemSettings &settings = CmnGetSystemSettings();
    // Stands before the date handling, so a remembered answer also leaves the stored date
    // untouched.
    if (settings.DontAskAgainResult(CmnUpdateNoticePromptId) != 0)
        return false;
    const QDate today = CmnToday();
    const QDate next = CmnParseDateStamp(settings.NamedString(CmnUpdateReminderKey()));
    if (!next.isValid()) {
        // A first run (or a damaged value) only starts the clock.
        settings.SetNamedString(CmnUpdateReminderKey(), CmnFormatDateStamp(today));
        return false;
    }
    // The stored day itself counts as due. With a stamp of 15 March the answer is false up to the
    // 14th and true on the 15th; the next stamp is then 29 March. It is counted from today, so a
    // long pause leads to one check and not to several.
    if (next > today)
        return false;
    // Moved on before the fetch, so a failed check waits its turn too.
    settings.SetNamedString(CmnUpdateReminderKey(), CmnFormatDateStamp(today.addDays(kDaysBetweenChecks)));
    return true;
}

bool CmnIsMakerSiteLink(const QString &link)
{
    const QUrl url(link, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().toLower() != QLatin1String("https") || !url.userInfo().isEmpty())
        return false;
    // A port of -1 means that the link names none; 443 is the https default written out.
    if (url.port() != -1 && url.port() != 443)
        return false;
    const QString host = url.host().toLower();
    const QString domain = CmnGetAppDescriptor().makerDomain.toLower();
    // Without this test an empty domain would leave only the dot to compare with, and a host
    // ending in a dot would match.
    if (domain.isEmpty())
        return false;
    // The domain itself or a subdomain of it. The dot in front keeps out a host that merely ends
    // in the same letters.
    return host == domain || host.endsWith(QLatin1Char('.') + domain);
}

QString CmnBuildUpdateNotice(const QString &updateInfo, const QString &ownVersion)
{
    Version own{};
    if (!parseVersion(ownVersion, &own))
        return QString();

    // Empty lines are dropped here, so the format line may follow blank ones and still be the
    // first.
    const QStringList lines = updateInfo.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Compared as it stands: a carriage return makes it another line.
    if (lines.isEmpty() || lines.first() != QLatin1String(kFormatLine))
        return QString();

    bool inBlock = false;
    QDate releaseDate;
    QStringList firstMessage;
    QStringList secondMessage;
    QList<Entry> entries;
    QString link;

    for (int i = 1; i < lines.size(); ++i) {
        // Trimming removes a trailing carriage return, so lines after the format line may end
        // either way. Lines starting with ";" are skipped as comments, inside a block and outside.
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        // Pieces between single blanks: two blanks in a row make an empty token.
        const QStringList tokens = line.split(QLatin1Char(' '));
        const QString &keyword = tokens.first();

        if (!inBlock) {
            // A block opens with exactly five tokens: BEGIN, product code, platforms, version and
            // date stamp. A line that fails any test leaves inBlock false, and the lines below it
            // are passed over until another BEGIN line fits.
            if (tokens.size() != 5 || !sameWord(keyword, "BEGIN"))
                continue;
            if (!sameWord(tokens.at(1), kProductCode) || !namesThisPlatform(tokens.at(2)))
                continue;
            Version version{};
            // Arrays compare element by element from the left as numbers, so 1.10.0 is higher than
            // 1.9.5, where a text comparison would say the opposite. An equal version opens no
            // block.
            if (!parseVersion(tokens.at(3), &version) || !(version > own))
                continue;
            releaseDate = CmnParseDateStamp(tokens.at(4));
            if (releaseDate.isValid()) {
                // Each accepted block starts the two messages afresh, so the last one supplies
                // them. Entries are not cleared and gather over all accepted blocks, which lets a
                // user several versions behind see the changes of each.
                firstMessage.clear();
                secondMessage.clear();
                inBlock = true;
            }
            continue;
        }

        // Inside a block BEGIN is not looked for, so a block without END runs on through the next
        // one. The numbers given to mid are the lengths of the keywords, and must change with
        // them.
        if (sameWord(keyword, "END"))
            inBlock = false;
        else if (sameWord(keyword, "FEATURE"))
            entries.append(Entry{true, line.mid(7).trimmed()});
        else if (sameWord(keyword, "HEADING"))
            entries.append(Entry{false, line.mid(7).trimmed()});
        else if (sameWord(keyword, "MSG1"))
            firstMessage.append(line.mid(4).trimmed());
        else if (sameWord(keyword, "MSG2"))
            secondMessage.append(line.mid(4).trimmed());
        else if (sameWord(keyword, "LINK"))
            link = line.mid(4).trimmed();
    }

    // A valid date doubles as the sign that a block was accepted; the date itself is not shown.
    if (!releaseDate.isValid())
        return QString();

    const CCmnAppDescriptor &descriptor = CmnGetAppDescriptor();
    // Both values go in with a single arg call, so a "%1" or "%2" inside the name is not taken for
    // a placeholder.
    QString notice = QStringLiteral("<p>There is a new version of %1 available. To obtain the new version, please "
                                    "visit the %1 download area on our web site - <a href='%2'>click here</a>.</p>\n")
                         .arg(CmnHtmlEscape(descriptor.displayName),
                              CmnHtmlEscapeAttribute(descriptor.DownloadPageUrl()));
    notice += paragraphOf(firstMessage);

    if (!entries.isEmpty()) {
        int features = 0;
        for (const Entry &entry : qAsConst(entries))
            features += entry.feature ? 1 : 0;
        // Headings are not counted. Entries made up of headings alone get the plural sentence.
        notice += features == 1 ? QStringLiteral("<p>The update includes the following change / new feature:</p>\n")
                                : QStringLiteral("<p>The update includes the following changes / new features:</p>\n");
        // Tracks whether a list is open, so that each is closed before a heading and after the
        // last entry. Two features, a heading and a third feature give a list of two, the heading,
        // then a list of one.
        bool listOpen = false;
        for (const Entry &entry : qAsConst(entries)) {
            if (entry.feature) {
                if (!listOpen)
                    notice += QStringLiteral("<ul>\n");
                listOpen = true;
                notice += QStringLiteral("<li>%1</li>\n").arg(CmnHtmlEscape(entry.text));
            } else {
                if (listOpen)
                    notice += QStringLiteral("</ul>\n");
                listOpen = false;
                notice += QStringLiteral("<p><b>%1</b></p>\n").arg(CmnHtmlEscape(entry.text));
            }
        }
        if (listOpen)
            notice += QStringLiteral("</ul>\n");
    }

    notice += paragraphOf(secondMessage);

    // A link that is refused costs only this paragraph; the rest of the notice stands.
    if (!link.isEmpty() && CmnIsMakerSiteLink(link)) {
        const QString address = QUrl(link, QUrl::StrictMode).toString(QUrl::FullyEncoded);
        notice += QStringLiteral("<p><b>For further information about this new release please <a href='%1'>click "
                                 "here</a>.</b></p>\n")
                      .arg(CmnHtmlEscapeAttribute(address));
    }
    return notice;
}

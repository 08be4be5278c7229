#pragma once
// The quiet check for a newer version: when it is due, where the update-info
// file comes from, and the notice built from that file. The main window base
// fetches the file; the run function shows the notice after the event loop.
#include <QDate>
#include <QString>

class QUrl;

// The remembered-answer id of the update notice's box; any answer stored
// under it turns the whole check off.
enum { CmnUpdateNoticePromptId = 103 };

// The system settings' named text that holds the update-info address
// ("updateinfoaddress").
QString CmnUpdateInfoAddressKey();

// The address to fetch: the named text when the system settings hold it
// (empty turns the check off), else the descriptor's https default.
QString CmnUpdateInfoAddress();

// The address as a URL when it may be fetched: https (with the normal
// certificate checks), a local file, or plain http to this machine's loopback
// (a test server). Anything else gives an empty URL: no check.
QUrl CmnUpdateInfoFetchUrl(const QString &address);

// The platform name this build looks for in the update-info file ("LINUX").
QString CmnUpdatePlatformName();

// A date as the stamp "yyyymmdd".
QString CmnFormatDateStamp(const QDate &date);

// Runs the schedule kept in the system settings' named text
// "updatereminder": true when the file is to be fetched now, the next check
// then being due in 14 days. A remembered answer to the notice stops
// everything; a missing or damaged date is set to today and nothing is
// fetched this time.
bool CmnUpdateCheckDue();

// True when a link of the update-info file may be offered to the user: an
// https address on the maker's site.
bool CmnIsMakerSiteLink(const QString &link);

// The notice, as rich text, that the update-info text gives a program of the
// version ownVersion ("major.minor.patch"); empty when there is nothing to
// tell. Every text from the file is shown as plain text.
QString CmnBuildUpdateNotice(const QString &updateInfo, const QString &ownVersion);

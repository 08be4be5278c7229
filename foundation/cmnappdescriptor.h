#pragma once
#include <QString>
#include <QStringList>

// What the framework knows of the application built on it: names, maker,
// version, document types, start-up nouns and flags, web site and resources.
// main fills one and hands it to CmnInitApplication; everyone else reads the
// installed copy through CmnGetAppDescriptor.
class CCmnAppDescriptor
{
public:
    CCmnAppDescriptor();

    // displayName, plainNameLower and iconPath from the product name.
    void SetProductName(const QString &name);
    // displayName without any space.
    QString ProductNameNoSpaces() const;

    void AddFileType(const QString &extension, const QString &description);
    void AddFileType(const QStringList &extensions, const QString &description);

    // Sets webSite; webSiteUrl follows it only when the caller left it empty.
    void SetWebSite(const QString &site);
    QString DownloadPageUrl() const;
    // Where the update check finds the update-info file unless the system
    // settings name another address: on the product's site, over https.
    QString UpdateInfoUrl() const;
    // The word that names the preferences command (and titles its dialog).
    QString PreferencesMenuText() const;

    // ":/" + shortCodeLower + "/": the folder of the program's own resources.
    QString ResourcePrefix() const;
    QString ResourcePath(const QString &name) const;
    // The "qrc:" form that generated pages use for compiled-in images.
    QString ResourceUrl(const QString &name) const;

    QString buildDate;
    QString makerName;
    QString makerDomain;
    QString shortCode;
    QString shortCodeLower;
    QString productName;
    QString productNameLower;
    QString displayName;
    QString plainNameLower;
    QString fullVersion;
    QString iconPath;
    QString webSite;
    QString webSiteUrl;
    int firstYear;
    QStringList fileExtensions;
    QString fileFilter;
    QString saveExtension;
    bool openDialogAtStart = true;
    bool reopenLastFile = false;
    QString fileNoun;
    QString documentNoun;
    bool showStartWindow = false;
};

// The installed descriptor. Only CmnInitApplication writes it.
const CCmnAppDescriptor &CmnGetAppDescriptor();

// Installs the descriptor, completes its web site, gives Qt the organization
// and application identity (and so the settings store), picks the default
// date-input pattern from the system locale, registers the framework's meta
// types and the compiled-in resources. Called once by main.
void CmnInitApplication(const CCmnAppDescriptor &descriptor);

// Registers the compiled-in resource trees (they live in a static library, so
// nothing pulls them in by itself). Safe to call more than once.
void CmnInitResources();

// "[mm/[dd/]]yyyy" or "[[dd/]mm/]yyyy"; empty until CmnInitApplication runs.
// The factory default of every date-format setting.
extern QString CmnDefaultDateFormat;

// The date-input pattern a locale's short date format implies: the first 'M'
// or 'D' met (either case) decides; month first gives "[mm/[dd/]]yyyy",
// anything else "[[dd/]mm/]yyyy".
QString CmnDateFormatForShortFormat(const QString &shortDateFormat);

/*
 * Builds, installs and serves one application descriptor held in a function-local static.
 * SetProductName derives the space-free names from which the icon path, update address and default
 * web site are made, so it has to run before CmnInitApplication. That function copies the caller's
 * descriptor first and reads only the copy afterwards, so later changes to the caller's object
 * have no effect.
 */
#include "foundation/cmnappdescriptor.h"
#include "foundation/cmnfilehelpers.h"

#include "foundation/cmndate.h"
#include "foundation/cmnlocale.h"
#include "foundation/cmnhighlight.h"

#include <QCoreApplication>
#include <QMetaType>

QString CmnDefaultDateFormat;

namespace {
// The maker's web domain: the Qt organization domain and part of the site.
const char kMakerDomain[] = "morvansoftware.co.uk";
// The first year the About box names; fixed when the build was set up.
const int kFirstYear = 2025;

CCmnAppDescriptor &globalDescriptor()
{
    static CCmnAppDescriptor descriptor;
    return descriptor;
}

} // namespace

CCmnAppDescriptor::CCmnAppDescriptor()
    : makerName(QStringLiteral("Morvan Software Ltd")),
      makerDomain(QLatin1String(kMakerDomain)),
      firstYear(kFirstYear)
{
}

void CCmnAppDescriptor::SetProductName(const QString &name)
{
    displayName = name.trimmed();
    // displayName must be set before this, since ProductNameNoSpaces reads it. " Root Mere " gives
    // displayName "Root Mere", plainNameLower "rootmere" and iconPath ":/RootMere-96x96.png".
    plainNameLower = ProductNameNoSpaces().toLower();
    iconPath = QStringLiteral(":/%1-96x96.png").arg(ProductNameNoSpaces());
}

QString CCmnAppDescriptor::ProductNameNoSpaces() const
{
    QString name = displayName;
    name.remove(QLatin1Char(' '));
    return name;
}

void CCmnAppDescriptor::AddFileType(const QString &extension, const QString &description)
{
    AddFileType(QStringList{extension}, description);
}

void CCmnAppDescriptor::AddFileType(const QStringList &extensions, const QString &description)
{
    // Qt's file dialogs split filters at ";;", so it goes between entries and never before the
    // first.
    if (!fileFilter.isEmpty())
        fileFilter += QStringLiteral(";;");
    fileFilter += CmnFileDialogFilterText(description, extensions);
    for (const QString &extension : extensions)
        fileExtensions.append(extension.toLower());
}

void CCmnAppDescriptor::SetWebSite(const QString &site)
{
    webSite = site;
    // The site is only ever reached over https; a caller's own address stays as given.
    if (webSiteUrl.isEmpty())
        webSiteUrl = QStringLiteral("https://") + site;
}

QString CCmnAppDescriptor::DownloadPageUrl() const
{
    return webSiteUrl + QStringLiteral("/download.html");
}

QString CCmnAppDescriptor::UpdateInfoUrl() const
{
    return webSiteUrl + QLatin1Char('/') + plainNameLower + QStringLiteral("-updateinfo.txt");
}

QString CCmnAppDescriptor::PreferencesMenuText() const
{
    return QStringLiteral("Preferences");
}

QString CCmnAppDescriptor::ResourcePrefix() const
{
    return QStringLiteral(":/") + shortCodeLower + QLatin1Char('/');
}

QString CCmnAppDescriptor::ResourcePath(const QString &name) const
{
    return ResourcePrefix() + name;
}

QString CCmnAppDescriptor::ResourceUrl(const QString &name) const
{
    return QStringLiteral("qrc") + ResourcePath(name);
}

const CCmnAppDescriptor &CmnGetAppDescriptor()
{
    return globalDescriptor();
}

QString CmnDateFormatForShortFormat(const QString &shortDateFormat)
{
    // Separators and year letters are skipped: "yyyy-MM-dd" reaches 'M' first and gives month
    // first, while "d/M/yy" stops at 'd'. A format with neither letter, or an empty one, falls
    // through to day first.
    for (const QChar c : shortDateFormat) {
        const QChar u = c.toUpper();
        if (u == QLatin1Char('M'))
            return QStringLiteral("[mm/[dd/]]yyyy");
        if (u == QLatin1Char('D'))
            break;
    }
    return QStringLiteral("[[dd/]mm/]yyyy");
}

void CmnInitResources()
{
    // Initialising the static runs the lambda once, however often the function is called.
    // Q_INIT_RESOURCE must not be used inside a namespace, so this function has to stay at global
    // scope.
    static const bool registered = [] {
        Q_INIT_RESOURCE(rootmere);
        Q_INIT_RESOURCE(sample);
        return true;
    }();
    Q_UNUSED(registered);
}

void CmnInitApplication(const CCmnAppDescriptor &descriptor)
{
    CCmnAppDescriptor &global = globalDescriptor();
    global = descriptor;
    // Needs the copy above, because the default site is put together from its makerDomain and
    // plainNameLower.
    if (global.webSite.isEmpty())
        global.SetWebSite(QStringLiteral("www.") + global.makerDomain + QLatin1Char('/') + global.plainNameLower);

    CmnDefaultDateFormat = CmnDateFormatForShortFormat(CmnSystemLocale().dateFormat(QLocale::ShortFormat));

    QCoreApplication::setOrganizationName(global.makerName);
    QCoreApplication::setOrganizationDomain(global.makerDomain);
    QCoreApplication::setApplicationName(global.displayName);
    QCoreApplication::setApplicationVersion(global.fullVersion);

    CmnRegisterDateMetaType();
    qRegisterMetaType<CCmnHighlight>("CCmnHighlight");
    // Lets a QVariant holding a CCmnHighlight be streamed, which QSettings needs to store one.
    qRegisterMetaTypeStreamOperators<CCmnHighlight>("CCmnHighlight");

    CmnInitResources();
}

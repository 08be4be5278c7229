#include <QCoreApplication>
#include <cstdio>

#include "foundation/buildinfo.h"
#include "foundation/cmnappdescriptor.h"

int main(int argc, char *argv[])
{
    CCmnAppDescriptor descriptor;
    descriptor.shortCode = QStringLiteral("Rtm").trimmed();
    descriptor.shortCodeLower = descriptor.shortCode.toLower();
    descriptor.productName = QStringLiteral("Rootmere").trimmed();
    descriptor.productNameLower = descriptor.productName.toLower();
    descriptor.SetProductName(QStringLiteral("Rootmere"));
    descriptor.buildDate = CmnBuildDate();
    descriptor.fullVersion = CmnBuildVersion();
    descriptor.firstYear = 2025;
    descriptor.AddFileType(QStringLiteral("ged"), QStringLiteral("GEDCOM files"));
    descriptor.reopenLastFile = true;
    descriptor.showStartWindow = true;
    descriptor.fileNoun = QStringLiteral("file");
    descriptor.documentNoun = QStringLiteral("GEDCOM file");
    CmnInitApplication(descriptor);

    QCoreApplication app(argc, argv);
    const CCmnAppDescriptor &installed = CmnGetAppDescriptor();
    std::printf("%s %s\n", qPrintable(installed.displayName), qPrintable(installed.fullVersion));
    return 0;
}

/*
 * Fills a fresh descriptor on each call and returns it by value, so callers share no state through
 * it.
 */
#include "app/rtmdescriptor.h"

#include "foundation/buildinfo.h"

CCmnAppDescriptor RtmAppDescriptor()
{
    CCmnAppDescriptor descriptor;
    descriptor.shortCode = QStringLiteral("Rtm");
    descriptor.shortCodeLower = descriptor.shortCode.toLower();
    descriptor.productName = QStringLiteral("Rootmere");
    // TagsSidecarPath uses this as the sidecar's extension, turning "smith.ged" into
    // "smith.rootmere"; under another product name, existing sidecars would no longer be found.
    descriptor.productNameLower = descriptor.productName.toLower();
    descriptor.SetProductName(descriptor.productName);
    descriptor.buildDate = CmnBuildDate();
    descriptor.fullVersion = CmnBuildVersion();
    descriptor.firstYear = 2025;
    descriptor.AddFileType(QStringLiteral("ged"), QStringLiteral("GEDCOM files"));
    descriptor.reopenLastFile = true;
    descriptor.showStartWindow = true;
    descriptor.fileNoun = QStringLiteral("file");
    descriptor.documentNoun = QStringLiteral("GEDCOM file");
    return descriptor;
}

/*
 * Hands out two compile-time string macros from the generated header.
 */
#include "foundation/buildinfo.h"
#include "buildinfo_generated.h"

QString CmnBuildVersion() { return QStringLiteral(ROOTMERE_VERSION); }
QString CmnBuildDate() { return QStringLiteral(ROOTMERE_BUILD_DATE); }

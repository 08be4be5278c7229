#include <QCoreApplication>
#include <cstdio>

#include "foundation/buildinfo.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::printf("Rootmere %s\n", qPrintable(CmnBuildVersion()));
    return 0;
}

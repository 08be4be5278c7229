#include <QCoreApplication>
#include <cstdio>

#include "app/rtmdescriptor.h"

int main(int argc, char *argv[])
{
    CmnInitApplication(RtmAppDescriptor());

    QCoreApplication app(argc, argv);
    const CCmnAppDescriptor &installed = CmnGetAppDescriptor();
    std::printf("%s %s\n", qPrintable(installed.displayName), qPrintable(installed.fullVersion));
    return 0;
}

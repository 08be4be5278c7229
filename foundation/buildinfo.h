#pragma once
#include <QString>

// Version and build date baked in at configure time.
QString CmnBuildVersion();
QString CmnBuildDate();

#pragma once
// The benchmark program of this build, which the bench tests run; empty
// when the build has none.
#include <QString>

namespace RmTest {

inline QString BenchProgram()
{
#ifdef ROOTMERE_BENCH_PROGRAM
    return QStringLiteral(ROOTMERE_BENCH_PROGRAM);
#else
    return QString();
#endif
}

} // namespace RmTest

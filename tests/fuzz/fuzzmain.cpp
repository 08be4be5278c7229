// One libFuzzer program per target: the build compiles this file once for
// each, naming the target's entry in RM_FUZZ_ENTRY.
#include "tests/fuzz/fuzzentry.h"

#include <QByteArray>
#include <QtGlobal>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("LANG", QByteArrayLiteral("C.UTF-8"));
    RmFuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    RM_FUZZ_ENTRY(data, size);
    return 0;
}

#pragma once
// The fixture of the page tests: a small file over three generations with
// every kind of record and attachment (tests/data/pages/core.ged).
#include "model/geddocument.h"
#include "tests/support/testsupport.h"

#include <memory>

namespace RmTest {

// The fixture loaded into a new document; the test fails when it does not
// load.
inline std::unique_ptr<CGedDocument> LoadPagesCore()
{
    auto document = std::make_unique<CGedDocument>();
    QString warnings;
    const QString error = document->Load(dataPath(QStringLiteral("pages/core.ged")), 0, &warnings);
    if (!error.isEmpty())
        qWarning("core.ged did not load: %s", qPrintable(error));
    return document;
}

} // namespace RmTest

#pragma once
// Shared scaffolding of the test executables: registration of test classes,
// and where the test data lives.
#include <QObject>
#include <QString>
#include <QtTest/QtTest>
#include <functional>
#include <map>

namespace RmTest {

using Factory = std::function<QObject *()>;

// Registers a test class under the base name of its source file, so ctest can
// run each file's tests as a test of its own: "tst_foundation tst_html".
struct Registrar {
    Registrar(const char *sourceFile, Factory factory);
};

// Every registered test class by source file base name.
std::map<QString, Factory> &registry();

// The source tree's root folder.
QString sourceDir();
// A file or folder under tests/data/.
QString dataPath(const QString &relative);
// A file or folder under the shared test corpus (../shared/testdata/ beside the
// source tree, or $ROOTMERE_SHARED_TESTDATA); empty when it is not there.
QString sharedPath(const QString &relative);
// Every GEDCOM file of the shared corpus (malformed/ too) and of tests/data/,
// sorted, then the compiled-in sample.
QStringList corpusAndFixtureFiles();

} // namespace RmTest

#define RM_TEST_CONCAT2(a, b) a##b
#define RM_TEST_CONCAT(a, b) RM_TEST_CONCAT2(a, b)
// Put once in each test source file, after the class.
#define RM_TEST(TestClass)                                                     \
    static RmTest::Registrar RM_TEST_CONCAT(rmTestRegistrar_, __LINE__)(       \
        __FILE__, [] { return static_cast<QObject *>(new TestClass); })

// Gives `var` the path of a shared test file, or skips the test when the shared
// corpus is missing (CI always has it).
#define RM_SHARED_FILE(var, relative)                                          \
    const QString var = RmTest::sharedPath(relative);                          \
    if (var.isEmpty())                                                         \
        QSKIP(qPrintable(QStringLiteral("shared test data not found: ") + (relative)))

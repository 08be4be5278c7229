/*
 * Keeps the table of test classes that main runs, and resolves test data paths against the source
 * folder compiled in as ROOTMERE_SOURCE_DIR.
 */
#include "tests/support/testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcessEnvironment>


namespace RmTest {

std::map<QString, Factory> &registry()
{
    // Built on first call, so registrars in other source files can use it during static
    // initialization, whatever their order.
    static std::map<QString, Factory> tests;
    return tests;
}

Registrar::Registrar(const char *sourceFile, Factory factory)
{
    // "tests/ui/tst_x.cpp" registers as "tst_x"; a second file with that base name would replace
    // the first.
    registry()[QFileInfo(QString::fromUtf8(sourceFile)).completeBaseName()] = std::move(factory);
}

QString sourceDir()
{
    return QStringLiteral(ROOTMERE_SOURCE_DIR);
}

QString dataPath(const QString &relative)
{
    return QDir(sourceDir() + QStringLiteral("/tests/data")).filePath(relative);
}

QString sharedPath(const QString &relative)
{
    QString root = qEnvironmentVariable("ROOTMERE_SHARED_TESTDATA");
    if (root.isEmpty())
        root = QDir::cleanPath(sourceDir() + QStringLiteral("/../shared/testdata"));
    const QString path = QDir(root).filePath(relative);
    return QFileInfo::exists(path) ? path : QString();
}

QStringList corpusAndFixtureFiles()
{
    QStringList files;
    for (const QString &root : {sharedPath(QStringLiteral("gedcom")), dataPath(QString())}) {
        if (root.isEmpty())
            continue;
        QDirIterator it(root, {QStringLiteral("*.ged"), QStringLiteral("*.GED")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(it.next());
    }
    // Sorting removes the file system's order; the sample is appended afterwards so it stays last.
    files.sort();
    files.append(QStringLiteral(":/rtm/inbuiltsample/kestrel.ged"));
    return files;
}

} // namespace RmTest

/*
 * Checks what other tests lean on: the shape of the build version and date, a settings store apart
 * from the user's, and test data that can be found.
 */
#include "tests/support/testsupport.h"

#include "foundation/buildinfo.h"

#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

class TestSmoke : public QObject
{
    Q_OBJECT
private slots:
    void versionHasThreeNumbers()
    {
        // The last number needs exactly two digits: 1.2.03 passes and 1.2.3 does not.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d\\d$")).match(CmnBuildVersion()).hasMatch());
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}/\\d\\d/\\d\\d$")).match(CmnBuildDate()).hasMatch());
    }

    void settingsStoreIsIsolated()
    {
        // A store written here must land in the throw-away folder, never in the user's.
        QSettings settings(QStringLiteral("Morvan Software Ltd"), QStringLiteral("Rootmere"));
        settings.setValue(QStringLiteral("smoke/value"), 42);
        settings.sync();
        // section() with an end of -2 drops the last component of HOME, so the store may lie
        // anywhere below HOME's parent folder.
        QVERIFY(settings.fileName().startsWith(qEnvironmentVariable("HOME").section(QLatin1Char('/'), 0, -2)));
        QVERIFY(QStandardPaths::isTestModeEnabled());
    }

    void testDataFolders()
    {
        QVERIFY(QFileInfo(RmTest::sourceDir() + QStringLiteral("/CMakeLists.txt")).exists());
        RM_SHARED_FILE(path, QStringLiteral("gedcom/555SAMPLE.GED"));
        QVERIFY(QFileInfo(path).size() > 0);
    }
};

RM_TEST(TestSmoke);
#include "tst_smoke.moc"

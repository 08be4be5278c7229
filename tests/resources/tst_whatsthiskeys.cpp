#include "tests/support/testsupport.h"

#include "foundation/cmntextfile.h"
#include "foundation/cmnwhatsthis.h"

#include <QDirIterator>
#include <QRegularExpression>

// Every What's This key the program's dialogs, tabs and panels set must have
// its text in the compiled-in definitions. The keys are collected from the
// sources: each SetWhatsThis call with a literal key, paired with the help
// pages ("Name.html") the same file names. A file that names no help page
// (framework code whose page comes from its owner) is left to the tests that
// build its owners.
class TestWhatsThisKeys : public QObject
{
    Q_OBJECT

    struct SourceKeys
    {
        QString file;
        QStringList pages;
        QStringList keys;
    };

    static QList<SourceKeys> collect()
    {
        static const QRegularExpression setCall(
            QStringLiteral("SetWhatsThis\\s*\\([^;]*?,\\s*(?:QStringLiteral|QLatin1String)?\\s*\\(?\\s*\"([^\"]+)\""));
        static const QRegularExpression pageLiteral(QStringLiteral("\"([A-Za-z0-9_]+\\.html)\""));
        QList<SourceKeys> found;
        const QString root = RmTest::sourceDir();
        for (const char *folder : {"foundation", "gedcom", "model", "pages", "ui", "app", "render", "export", "prefs"}) {
            QDirIterator it(root + QLatin1Char('/') + QLatin1String(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                            QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                QFile file(path);
                if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
                    continue;
                const QString text = QString::fromUtf8(file.readAll());
                SourceKeys entry;
                entry.file = path.mid(root.size() + 1);
                for (auto m = setCall.globalMatch(text); m.hasNext();)
                    entry.keys << m.next().captured(1);
                for (auto m = pageLiteral.globalMatch(text); m.hasNext();)
                    entry.pages << m.next().captured(1);
                entry.keys.removeDuplicates();
                entry.pages.removeDuplicates();
                if (!entry.keys.isEmpty())
                    found << entry;
            }
        }
        return found;
    }

private slots:
    void everyKeyHasItsText()
    {
        bool ok = false;
        const QHash<QString, QString> table =
            CmnParseWhatsThisLines(CmnReadTextFileLines(QStringLiteral(":/WhatsThisDefs.txt"), &ok));
        QVERIFY(ok);

        QStringList checked;
        QStringList missing;
        for (const SourceKeys &source : collect()) {
            if (source.pages.isEmpty())
                continue;
            for (const QString &key : source.keys) {
                QString hit;
                for (const QString &page : source.pages) {
                    if (!table.value(page + QLatin1Char(':') + key).trimmed().isEmpty())
                        hit = page + QLatin1Char(':') + key;
                }
                if (hit.isEmpty())
                    missing << source.file + QStringLiteral(": ") + key;
                else
                    checked << hit;
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no What's This text for ") + missing.join(QStringLiteral(", "))));
        // The collection itself works: the framework's own System tab is found.
        for (const char *key : {"CCmnSystemSettingsTab.html:DateFormat", "CCmnSystemSettingsTab.html:MeasurementUnit",
                                "CCmnSystemSettingsTab.html:ResetMessagePrompts"})
            QVERIFY2(checked.contains(QLatin1String(key)), key);
    }
};

RM_TEST(TestWhatsThisKeys);
#include "tst_whatsthiskeys.moc"

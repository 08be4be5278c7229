#include "tests/support/testsupport.h"

#include "foundation/cmntextfile.h"
#include "foundation/cmnwhatsthis.h"

#include <QDirIterator>
#include <QRegularExpression>

// Every What's This key the program's dialogs, tabs and panels set must have
// its text in the compiled-in definitions. The keys are collected from the
// sources: each SetWhatsThis call with a literal key, paired with the help
// pages ("Name.html") the same file names. A file that names no help page
// (framework code whose page comes from its owner) is checked through its
// owners: a stack dialog's page must hold the text of its list, and a panel
// that a stack element creates with a page of its own must find every one of
// its keys under that page.
class TestWhatsThisKeys : public QObject
{
    Q_OBJECT

    struct SourceKeys
    {
        QString file;
        QString text;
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
                entry.text = text;
                for (auto m = setCall.globalMatch(text); m.hasNext();)
                    entry.keys << m.next().captured(1);
                for (auto m = pageLiteral.globalMatch(text); m.hasNext();)
                    entry.pages << m.next().captured(1);
                entry.keys.removeDuplicates();
                entry.pages.removeDuplicates();
                if (!entry.keys.isEmpty() || text.contains(QLatin1String(".html\"")))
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
            if (source.pages.isEmpty() || source.keys.isEmpty())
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
        QVERIFY(checked.contains(QStringLiteral("CReportDialog.html:Type")));
        // The collection itself works: the framework's own System tab is found.
        for (const char *key : {"CCmnSystemSettingsTab.html:DateFormat", "CCmnSystemSettingsTab.html:MeasurementUnit",
                                "CCmnSystemSettingsTab.html:ResetMessagePrompts"})
            QVERIFY2(checked.contains(QLatin1String(key)), key);
    }

    // A settings stack shown in a dialog takes its list's text from the
    // dialog's page, and each element's panel its texts from the page the
    // element gives it, not from the panel's own file.
    void stackDialogsHaveTheirTexts()
    {
        bool ok = false;
        const QHash<QString, QString> table =
            CmnParseWhatsThisLines(CmnReadTextFileLines(QStringLiteral(":/WhatsThisDefs.txt"), &ok));
        QVERIFY(ok);
        static const QRegularExpression stackDialog(
            QStringLiteral("CCmnStackDialog\\s+\\w+\\(\\s*QStringLiteral\\(\"([A-Za-z0-9_]+\\.html)\""));
        static const QRegularExpression elementPanel(
            QStringLiteral("new\\s+(\\w+Panel)\\(\\s*QStringLiteral\\(\"([A-Za-z0-9_]+\\.html)\""));

        const QList<SourceKeys> sources = collect();
        const auto keysOf = [&sources](const QString &panelClass) {
            const QString constructor = panelClass + QStringLiteral("::") + panelClass + QLatin1Char('(');
            QStringList keys;
            for (const SourceKeys &source : sources) {
                if (source.text.contains(constructor))
                    keys << source.keys;
            }
            return keys;
        };

        QStringList missing;
        QStringList stackPages;
        int panelKeys = 0;
        for (const SourceKeys &source : sources) {
            for (auto m = stackDialog.globalMatch(source.text); m.hasNext();) {
                const QString key = m.next().captured(1) + QStringLiteral(":ListWidget");
                stackPages << key;
                if (table.value(key).trimmed().isEmpty())
                    missing << source.file + QStringLiteral(": ") + key;
            }
            // Only stack elements make their panel over a page of their own,
            // themselves or through the factories registered at start-up.
            if (!source.text.contains(QLatin1String("::CreatePanel("))
                && !source.text.contains(QLatin1String("SetSettingsPanelFactories(")))
                continue;
            for (auto m = elementPanel.globalMatch(source.text); m.hasNext();) {
                const auto match = m.next();
                const QStringList keys = keysOf(match.captured(1));
                if (keys.isEmpty())
                    missing << source.file + QStringLiteral(": no keys found for ") + match.captured(1);
                for (const QString &key : keys) {
                    ++panelKeys;
                    const QString full = match.captured(2) + QLatin1Char(':') + key;
                    if (table.value(full).trimmed().isEmpty())
                        missing << source.file + QStringLiteral(": ") + full;
                }
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no What's This text for ") + missing.join(QStringLiteral(", "))));
        // The collection itself works: the Organize Reports dialog and its
        // report panels are found.
        QVERIFY(stackPages.contains(QStringLiteral("CReportsDialog.html:ListWidget")));
        QVERIFY(panelKeys >= 10);
    }
};

RM_TEST(TestWhatsThisKeys);
#include "tst_whatsthiskeys.moc"

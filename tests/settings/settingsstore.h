#pragma once
// Settings stores for the record tests: INI files in a temporary folder,
// written through the records' own Serialize or by hand as text, and read
// back key by key as the store holds them.
#include "foundation/cmnsettingsaccessor.h"

#include <QFile>
#include <QMap>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include <memory>

namespace RmTest {

class IniStores
{
public:
    bool IsValid() const { return m_dir.isValid(); }
    // A path for a new, empty store.
    QString New() { return m_dir.filePath(QStringLiteral("store%1.ini").arg(++m_count)); }
    // A new store holding the text as its INI file.
    QString WithText(const QByteArray &text)
    {
        const QString file = New();
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size())
            qWarning("cannot write %s", qPrintable(file));
        return file;
    }

    static std::shared_ptr<QSettings> Open(const QString &file)
    {
        return std::make_shared<QSettings>(file, QSettings::IniFormat);
    }
    // An accessor narrowed to the group ("a/b" for nested groups).
    static CCmnSettingsAccessor Accessor(bool store, const QString &file, const QString &group)
    {
        CCmnSettingsAccessor accessor(store, Open(file));
        return group.isEmpty() ? accessor : accessor.Child(group);
    }

    template <class Record>
    static void Store(const QString &file, const QString &group, Record record)
    {
        record.Serialize(Accessor(true, file, group), Record());
    }
    // Loads into `start` with `defaults` as the defaults record.
    template <class Record>
    static Record Load(const QString &file, const QString &group, const Record &defaults, Record start = Record())
    {
        start.Serialize(Accessor(false, file, group), defaults);
        return start;
    }

    // Every key below the group as stored text.
    static QMap<QString, QString> Raw(const QString &file, const QString &group)
    {
        auto settings = Open(file);
        settings->beginGroup(group);
        QMap<QString, QString> values;
        for (const QString &key : settings->allKeys())
            values.insert(key, settings->value(key).toString());
        return values;
    }
    static void Remove(const QString &file, const QString &key) { Open(file)->remove(key); }

    // A group that lacks `key` loads that field from the defaults record and
    // every other field from the store: `stored` is written, the key removed,
    // the group loaded with `defaults` over a factory record and stored
    // again. `stored` and `defaults` must differ from the factory values in
    // every key but bools, and from each other in every text and number.
    template <class Record>
    void VerifyMissingKeyTakesDefault(const QString &key, const Record &stored, const Record &defaults)
    {
        const QString group = QStringLiteral("record");
        const QString withAll = New();
        Store(withAll, group, stored);
        const QMap<QString, QString> storedRaw = Raw(withAll, group);
        QVERIFY2(storedRaw.contains(key), qPrintable(QStringLiteral("no key ") + key));
        Remove(withAll, group + QLatin1Char('/') + key);

        const QString defaultsFile = New();
        Store(defaultsFile, group, defaults);
        QMap<QString, QString> expected = storedRaw;
        expected[key] = Raw(defaultsFile, group).value(key);

        const QString again = New();
        Store(again, group, Load(withAll, group, defaults));
        const QMap<QString, QString> actual = Raw(again, group);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            QVERIFY2(actual.value(it.key()) == it.value(),
                     qPrintable(QStringLiteral("%1: loaded \"%2\", expected \"%3\"")
                                    .arg(it.key(), actual.value(it.key()), it.value())));
        }
        QCOMPARE(actual.keys(), expected.keys());
    }

private:
    QTemporaryDir m_dir;
    int m_count = 0;
};

} // namespace RmTest

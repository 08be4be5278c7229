#pragma once
#include <QByteArray>
#include <QChar>
#include <QColor>
#include <QHash>
#include <QSettings>
#include <QSizeF>
#include <QString>
#include <QVariant>

#include <memory>

class CCmnDate;

// One pass over the settings store, loading or storing, under a group path.
// Every settings record has one Serialize(accessor, defaults) used for both
// directions; it calls one Serialize* operation per key, passing the member
// and the member of the defaults record. A nested record gets Child(name).
//
// An accessor and every child made from it share one QSettings, which is
// written out when the last of them is gone.
class CCmnSettingsAccessor
{
public:
    // Flag of SerializeString: an empty stored text counts as missing.
    enum { EmptyIsMissing = 1 };

    using VariantHash = QHash<QString, QVariant>;
    using ByteArrayHash = QHash<QString, QByteArray>;
    using HashOfHashes = QHash<QString, VariantHash>;

    // store: false loads the store into the members, true writes the members.
    // Without settings the accessor opens the application's default store.
    explicit CCmnSettingsAccessor(bool store, std::shared_ptr<QSettings> settings = nullptr);
    CCmnSettingsAccessor(bool store, const QString &prefix, std::shared_ptr<QSettings> settings = nullptr);

    bool IsStoring() const { return m_store; }
    bool IsLoading() const { return !m_store; }
    const QString &Prefix() const { return m_prefix; }
    QSettings &Settings() const { return *m_settings; }

    // Same direction and store, one group deeper.
    CCmnSettingsAccessor Child(const QString &name) const;
    // The full store key of a name in this accessor's group.
    QString Key(const QString &name) const;

    void SerializeBool(const QString &name, bool *member, bool defaultValue) const;
    void SerializeInt(const QString &name, int *member, int defaultValue) const;
    void SerializeUInt(const QString &name, unsigned int *member, unsigned int defaultValue) const;
    void SerializeDouble(const QString &name, double *member, double defaultValue) const;
    void SerializeChar(const QString &name, QChar *member, QChar defaultValue) const;
    void SerializeString(const QString &name, QString *member, const QString &defaultValue, int flags = 0) const;
    // Stored as "#rrggbb" (no alpha); an invalid colour is stored as the empty
    // text and loads back invalid.
    void SerializeColor(const QString &name, QColor *member, const QColor &defaultValue) const;
    // The date's Gregorian text ("15 Jan 1900", "Jan 1900", "1900"; empty for
    // an empty date), read back with the GEDCOM date parser: an exact day
    // stays that day, a shorter run comes back as the month of its last day,
    // a longer one as its year, and any calendar as Gregorian.
    void SerializeDate(const QString &name, CCmnDate *member, const CCmnDate &defaultValue) const;
    // Two doubles under name + "/width" and name + "/height".
    void SerializeSizeF(const QString &name, QSizeF *member, const QSizeF &defaultValue) const;

    // One key per entry inside the group `name`. Hash keys must not contain
    // "/"; keys of a byte-array hash must not contain "_mpv" either (values
    // over 256 bytes are kept as numbered parts behind a "_mpv" count key).
    // Storing drops entries the hash no longer has. Loading a missing group
    // gives the default; loaded entries replace those of the same key.
    void SerializeVariantHash(const QString &name, VariantHash *hash, const VariantHash &defaultValue) const;
    void SerializeByteArrayHash(const QString &name, ByteArrayHash *hash, const ByteArrayHash &defaultValue) const;
    // Kept as a byte-array hash: hex of each outer key's UTF-8, each inner
    // hash as a QDataStream image (an empty outer key has no store key and is
    // not kept). Loading replaces the member as a whole.
    void SerializeHashOfHashes(const QString &name, HashOfHashes *hash, const HashOfHashes &defaultValue) const;

private:
    // Whether `name` is a group (with keys) inside this accessor's group.
    bool GroupExists(const QString &name) const;

    bool m_store;
    std::shared_ptr<QSettings> m_settings;
    QString m_prefix;
};

// The settings group of one document: prefix + "/" + n, n being the position
// of the document's normalised path in the list stored under prefix + "list".
// A path seen for the first time is appended, so a document keeps its number
// for good and two different paths never share a group.
QString CmnPerFileSettingsKey(const QString &prefix, const QString &path);

// The group of a document's own settings (reports, tags): under "filesettings".
QString CmnFileSettingsGroup(const QString &path);

// Name of the framework system-settings string that holds the update check's
// next due date.
QString CmnUpdateReminderKey();

/*
 * Saves and loads program settings through one set of methods: the store flag fixed at
 * construction decides whether a call writes the member to QSettings or fills it from there, so
 * one list of calls serves both directions. Keys are built from a slash-separated prefix that
 * Child extends, while parent and child share the same QSettings object. Nested hashes are turned
 * into byte arrays, and long byte arrays are split into numbered parts. Separate functions map a
 * file path to a numbered settings group.
 */
#include "foundation/cmnsettingsaccessor.h"

#include "foundation/cmndate.h"
#include "foundation/cmntext.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>

namespace {
// Reserved in key names: loading takes a key that ends with it as a part count and skips other
// keys that contain it, so a hash key handed to SerializeByteArrayHash must not contain it.
const QString kMultiPartMarker = QStringLiteral("_mpv");
const int kPartSize = 256;

// The hash-of-hashes images are written in the stream version the store has
// always used, so values written by older builds still read.
const int kStreamVersion = QDataStream::Qt_4_8;

CCmnSettingsAccessor::ByteArrayHash toByteArrayHash(const CCmnSettingsAccessor::HashOfHashes &hash)
{
    CCmnSettingsAccessor::ByteArrayHash result;
    for (auto it = hash.cbegin(); it != hash.cend(); ++it) {
        QByteArray image;
        QDataStream stream(&image, QIODevice::WriteOnly);
        stream.setVersion(kStreamVersion);
        stream << it.value();
        // Hex keeps any outer key usable as a settings key: a slash would otherwise open a
        // subgroup, and hex digits cannot contain the multi-part marker.
        result.insert(CmnBytesToHex(it.key().toUtf8()), image);
    }
    return result;
}

CCmnSettingsAccessor::HashOfHashes fromByteArrayHash(const CCmnSettingsAccessor::ByteArrayHash &hash)
{
    CCmnSettingsAccessor::HashOfHashes result;
    for (auto it = hash.cbegin(); it != hash.cend(); ++it) {
        QByteArray keyBytes = CmnHexToBytes(it.key());
        const int zero = keyBytes.indexOf('\0');
        if (zero >= 0)
            keyBytes.truncate(zero);
        CCmnSettingsAccessor::VariantHash inner;
        QDataStream stream(it.value());
        stream.setVersion(kStreamVersion);
        stream >> inner;
        // An image that cannot be read in full gives an empty inner hash rather than a partly
        // filled one; its outer key is still kept.
        if (stream.status() != QDataStream::Ok)
            inner.clear();
        result.insert(QString::fromUtf8(keyBytes), inner);
    }
    return result;
}

// A value QVariant holds as itself: stored as it is, loaded converted back
// to its type (a text store gives every value back as text).
template <class T>
void serializeValue(QSettings &settings, bool store, const QString &key, T *member, const T &defaultValue)
{
    // On loading, a missing key yields the default, but a stored value that cannot be converted
    // yields a default-constructed T, such as 0 for int, not defaultValue.
    if (store)
        settings.setValue(key, *member);
    else
        *member = settings.value(key, defaultValue).template value<T>();
}
} // namespace

CCmnSettingsAccessor::CCmnSettingsAccessor(bool store, std::shared_ptr<QSettings> settings)
    : CCmnSettingsAccessor(store, QString(), std::move(settings))
{
}

CCmnSettingsAccessor::CCmnSettingsAccessor(bool store, const QString &prefix, std::shared_ptr<QSettings> settings)
    : m_store(store), m_settings(std::move(settings)), m_prefix(prefix)
{
    if (!m_settings)
        m_settings = std::make_shared<QSettings>();
}

CCmnSettingsAccessor CCmnSettingsAccessor::Child(const QString &name) const
{
    // The check keeps a leading slash out of the child's prefix. The child holds the same settings
    // object, so a group left open through one would shift the keys of the other; methods must
    // close what they open.
    return CCmnSettingsAccessor(m_store, m_prefix.isEmpty() ? name : m_prefix + QLatin1Char('/') + name, m_settings);
}

QString CCmnSettingsAccessor::Key(const QString &name) const
{
    return m_prefix + QLatin1Char('/') + name;
}

void CCmnSettingsAccessor::SerializeBool(const QString &name, bool *member, bool defaultValue) const
{
    serializeValue(*m_settings, m_store, Key(name), member, defaultValue);
}

void CCmnSettingsAccessor::SerializeInt(const QString &name, int *member, int defaultValue) const
{
    serializeValue(*m_settings, m_store, Key(name), member, defaultValue);
}

void CCmnSettingsAccessor::SerializeUInt(const QString &name, unsigned int *member, unsigned int defaultValue) const
{
    serializeValue(*m_settings, m_store, Key(name), member, defaultValue);
}

void CCmnSettingsAccessor::SerializeDouble(const QString &name, double *member, double defaultValue) const
{
    serializeValue(*m_settings, m_store, Key(name), member, defaultValue);
}

void CCmnSettingsAccessor::SerializeChar(const QString &name, QChar *member, QChar defaultValue) const
{
    serializeValue(*m_settings, m_store, Key(name), member, defaultValue);
}

void CCmnSettingsAccessor::SerializeString(const QString &name, QString *member, const QString &defaultValue,
                                           int flags) const
{
    if (m_store) {
        m_settings->setValue(Key(name), *member);
        return;
    }
    *member = m_settings->value(Key(name), defaultValue).toString();
    if (member->isEmpty() && (flags & EmptyIsMissing))
        *member = defaultValue;
}

void CCmnSettingsAccessor::SerializeColor(const QString &name, QColor *member, const QColor &defaultValue) const
{
    const QString key = Key(name);
    if (m_store) {
        // An unset colour must come back unset, not as black.
        m_settings->setValue(key, member->isValid() ? member->name() : QString());
        return;
    }
    // Absence and an empty text mean different things: a missing key gives the default, an empty
    // text an invalid colour.
    if (!m_settings->contains(key)) {
        *member = defaultValue;
        return;
    }
    QColor color;
    const QString text = m_settings->value(key).toString();
    if (!text.isEmpty())
        color.setNamedColor(text);
    *member = color;
}

void CCmnSettingsAccessor::SerializeDate(const QString &name, CCmnDate *member, const CCmnDate &defaultValue) const
{
    const QString key = Key(name);
    if (m_store) {
        m_settings->setValue(key, member->ToText(CCmnDate::Gregorian));
        return;
    }
    // The default takes the same route through text as a stored date, so both are parsed alike.
    const QString text = m_settings->contains(key) ? m_settings->value(key).toString()
                                                   : defaultValue.ToText(CCmnDate::Gregorian);
    CCmnDate date;
    date.ParseGedcomDate(text);
    *member = date;
}

void CCmnSettingsAccessor::SerializeSizeF(const QString &name, QSizeF *member, const QSizeF &defaultValue) const
{
    // Width and height are separate keys below name, so a missing one takes its own default. The
    // initial values matter when storing; loading overwrites them.
    double width = member->width();
    double height = member->height();
    SerializeDouble(name + QStringLiteral("/width"), &width, defaultValue.width());
    SerializeDouble(name + QStringLiteral("/height"), &height, defaultValue.height());
    if (!m_store)
        *member = QSizeF(width, height);
}

bool CCmnSettingsAccessor::GroupExists(const QString &name) const
{
    if (!m_prefix.isEmpty())
        m_settings->beginGroup(m_prefix);
    // childGroups() lists one level, so name must not contain a slash. A group without keys is not
    // listed, so a hash stored empty loads as the default.
    const QStringList groups = m_settings->childGroups();
    if (!m_prefix.isEmpty())
        m_settings->endGroup();
    return groups.contains(name);
}

void CCmnSettingsAccessor::SerializeVariantHash(const QString &name, VariantHash *hash,
                                                const VariantHash &defaultValue) const
{
    if (m_store) {
        m_settings->beginGroup(Key(name));
        const QStringList stored = m_settings->childKeys();
        // Stale keys are removed, or entries dropped from the hash would come back on the next
        // load.
        for (const QString &key : stored) {
            if (!hash->contains(key))
                m_settings->remove(key);
        }
        for (auto it = hash->cbegin(); it != hash->cend(); ++it)
            m_settings->setValue(it.key(), it.value());
        m_settings->endGroup();
        return;
    }
    if (!GroupExists(name)) {
        *hash = defaultValue;
        return;
    }
    m_settings->beginGroup(Key(name));
    const QStringList stored = m_settings->childKeys();
    for (const QString &key : stored)
        hash->insert(key, m_settings->value(key));
    m_settings->endGroup();
}

void CCmnSettingsAccessor::SerializeByteArrayHash(const QString &name, ByteArrayHash *hash,
                                                  const ByteArrayHash &defaultValue) const
{
    if (m_store) {
        m_settings->beginGroup(Key(name));
        // Everything in the group is rewritten, so every old key goes:
        // plain values, multi-part counts and their parts alike, and parts
        // whose count key was lost.
        const QStringList stored = m_settings->childKeys();
        for (const QString &key : stored)
            m_settings->remove(key);
        for (auto it = hash->cbegin(); it != hash->cend(); ++it) {
            const QByteArray &bytes = it.value();
            if (bytes.size() <= kPartSize) {
                m_settings->setValue(it.key(), bytes);
                continue;
            }
            const QString countKey = it.key() + kMultiPartMarker;
            // Rounded up: 600 bytes under key k are stored as k_mpv = 3, with k_mpv_1 and k_mpv_2
            // holding 256 bytes and k_mpv_3 the last 88. Exactly 256 bytes still go in one plain
            // value.
            const int parts = (bytes.size() + kPartSize - 1) / kPartSize;
            m_settings->setValue(countKey, parts);
            for (int i = 1; i <= parts; ++i)
                m_settings->setValue(countKey + QLatin1Char('_') + QString::number(i),
                                     bytes.mid((i - 1) * kPartSize, kPartSize));
        }
        m_settings->endGroup();
        return;
    }
    if (!GroupExists(name)) {
        *hash = defaultValue;
        return;
    }
    m_settings->beginGroup(Key(name));
    const QStringList stored = m_settings->childKeys();
    for (const QString &key : stored) {
        // The count key drives the reading: parts are fetched by number, since in text order
        // k_mpv_10 comes before k_mpv_2, and the part keys themselves are passed over below. A
        // negative or unreadable count becomes 0 and gives an empty value.
        if (key.endsWith(kMultiPartMarker)) {
            // A damaged count cannot make us look for more parts than the group holds.
            const int parts = qBound(0, m_settings->value(key).toInt(), stored.size());
            QByteArray bytes;
            for (int i = 1; i <= parts; ++i)
                bytes += m_settings->value(key + QLatin1Char('_') + QString::number(i)).toByteArray();
            hash->insert(key.left(key.size() - kMultiPartMarker.size()), bytes);
        } else if (!key.contains(kMultiPartMarker)) {
            hash->insert(key, m_settings->value(key).toByteArray());
        }
    }
    m_settings->endGroup();
}

void CCmnSettingsAccessor::SerializeHashOfHashes(const QString &name, HashOfHashes *hash,
                                                 const HashOfHashes &defaultValue) const
{
    if (m_store) {
        ByteArrayHash converted = toByteArrayHash(*hash);
        SerializeByteArrayHash(name, &converted, ByteArrayHash());
        return;
    }
    // Starts empty because SerializeByteArrayHash adds loaded entries to the hash it is given. The
    // default is converted too, so one conversion back serves both cases.
    ByteArrayHash loaded;
    SerializeByteArrayHash(name, &loaded, toByteArrayHash(defaultValue));
    *hash = fromByteArrayHash(loaded);
}

QString CmnPerFileSettingsKey(const QString &prefix, const QString &path)
{
    // The exact path, only made absolute and tidied, so spellings of one file
    // share a group and two files never do.
    const QFileInfo info(path);
    const QString normalised = path.isEmpty() ? path
        : QDir::cleanPath(info.isRelative() ? info.absoluteFilePath() : path);

    QSettings settings;
    const QString listKey = prefix + QStringLiteral("list");
    QStringList list = settings.value(listKey).toStringList();
    // The position in the list is the file's number, so entries may be appended but not removed or
    // reordered, or files would take over each other's settings. With two paths listed, a new one
    // gets index 2 and, for prefix p, the group p/2. Merely asking for the key of a new path
    // writes to the settings.
    int index = list.indexOf(normalised);
    if (index < 0) {
        index = list.size();
        list.append(normalised);
        settings.setValue(listKey, list);
    }
    return prefix + QLatin1Char('/') + QString::number(index);
}

QString CmnFileSettingsGroup(const QString &path)
{
    return CmnPerFileSettingsKey(QStringLiteral("filesettings"), path);
}

QString CmnUpdateReminderKey()
{
    return QStringLiteral("updatereminder");
}

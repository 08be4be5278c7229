/*
 * Gives text highlights their preset names, their effect on a font and their stored form. Write
 * and Read mirror each other, with a version pair, a flag byte and then the optional parts in a
 * fixed order, so a change to one needs the same change in the other. The stream operators wrap
 * this pair, and PresetName rests on the equality operator.
 */
#include "foundation/cmnhighlight.h"

namespace {
// These bits are part of the stored form, so renumbering them would make existing data read
// wrongly. Bold with underline is stored as 0x01 | 0x20 = 0x21.
enum : quint8 {
    kBold = 0x01,
    kItalic = 0x02,
    kTextColor = 0x04,
    kHatchColor = 0x08,
    kHatchStyle = 0x10,
    kUnderline = 0x20,
    kDecoration = 0x40,
};

// Read accepts exactly this pair, so changing either number makes it refuse values stored before.
enum : quint8 { kVersion = 1, kSubVersion = 0 };

struct Preset
{
    const char *name;
    CCmnHighlight value;
};

const std::vector<Preset> &presets()
{
    // Built on first use and shared afterwards. Each entry starts as a default highlight, and
    // those after "None" change a single field.
    static const std::vector<Preset> list = [] {
        std::vector<Preset> p(7);
        p[0].name = "None";
        p[1].name = "Bold";
        p[1].value.bold = true;
        p[2].name = "Italic";
        p[2].value.italic = true;
        p[3].name = "Underline";
        p[3].value.underline = true;
        p[4].name = "Red";
        p[4].value.textColor = QColor(Qt::red);
        p[5].name = "Green";
        p[5].value.textColor = QColor(Qt::green);
        p[6].name = "Blue";
        p[6].value.textColor = QColor(Qt::blue);
        return p;
    }();
    return list;
}
} // namespace

QString CCmnHighlight::PresetName() const
{
    // Equality ignores the hatch colour when there is no hatching, so an otherwise plain value
    // with only a hatch colour is still "None".
    for (const Preset &preset : presets()) {
        if (preset.value == *this)
            return QString::fromLatin1(preset.name);
    }
    return QStringLiteral("Custom");
}

QFont CCmnHighlight::ApplyToFont(const QFont &font) const
{
    QFont result = font;
    if (bold)
        result.setBold(true);
    if (italic)
        result.setItalic(true);
    if (underline)
        result.setUnderline(true);
    return result;
}

void CCmnHighlight::Write(QDataStream &stream) const
{
    quint8 flags = 0;
    if (bold)
        flags |= kBold;
    if (italic)
        flags |= kItalic;
    if (underline)
        flags |= kUnderline;
    if (textColor.isValid())
        flags |= kTextColor;
    if (hatchColor.isValid())
        flags |= kHatchColor;
    if (hatchStyle != 0)
        flags |= kHatchStyle;
    if (!decoration.isEmpty())
        flags |= kDecoration;

    stream << quint8(kVersion) << quint8(kSubVersion) << flags;
    if (flags & kTextColor)
        stream << textColor;
    if (flags & kHatchColor)
        stream << hatchColor;
    // The style travels as one signed byte, which has room for -128 to 127.
    if (flags & kHatchStyle)
        stream << qint8(hatchStyle);
    if (flags & kDecoration)
        stream << decoration;
}

bool CCmnHighlight::Read(QDataStream &stream)
{
    quint8 version = 0;
    stream >> version;
    if (version != kVersion)
        return false;
    quint8 subVersion = 0xff;
    stream >> subVersion;
    if (subVersion != kSubVersion)
        return false;

    CCmnHighlight read;
    quint8 flags = 0;
    stream >> flags;
    read.bold = flags & kBold;
    read.italic = flags & kItalic;
    read.underline = flags & kUnderline;
    // The parts carry no names or lengths, so they can only be found by reading them in the order
    // Write uses.
    if (flags & kTextColor)
        stream >> read.textColor;
    if (flags & kHatchColor)
        stream >> read.hatchColor;
    if (flags & kHatchStyle) {
        qint8 style = 0;
        stream >> style;
        read.hatchStyle = style;
    }
    if (flags & kDecoration)
        stream >> read.decoration;

    // A stream that ran out part way leaves the defaults rather than a mix of
    // read and unread parts.
    const bool ok = stream.status() == QDataStream::Ok;
    *this = ok ? read : CCmnHighlight();
    return ok;
}

bool CCmnHighlight::operator==(const CCmnHighlight &other) const
{
    return bold == other.bold && italic == other.italic && underline == other.underline
        && textColor == other.textColor && hatchStyle == other.hatchStyle
        && (hatchStyle == 0 || hatchColor == other.hatchColor) && decoration == other.decoration;
}

QDataStream &operator<<(QDataStream &stream, const CCmnHighlight &highlight)
{
    highlight.Write(stream);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, CCmnHighlight &highlight)
{
    // After a version mismatch the stream's own status can still be Ok, so the failure is recorded
    // here for callers that check only the status.
    if (!highlight.Read(stream))
        stream.setStatus(QDataStream::ReadCorruptData);
    return stream;
}

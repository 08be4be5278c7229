#include "foundation/cmnhighlight.h"

namespace {
enum : quint8 { kBold = 1, kItalic = 2, kUnderline = 4 };
}

bool CCmnHighlight::operator==(const CCmnHighlight &other) const
{
    return foreground == other.foreground && background == other.background && bold == other.bold
        && italic == other.italic && underline == other.underline;
}

QDataStream &operator<<(QDataStream &stream, const CCmnHighlight &highlight)
{
    const quint8 flags = (highlight.bold ? kBold : 0) | (highlight.italic ? kItalic : 0)
        | (highlight.underline ? kUnderline : 0);
    return stream << highlight.foreground << highlight.background << flags;
}

QDataStream &operator>>(QDataStream &stream, CCmnHighlight &highlight)
{
    CCmnHighlight read;
    quint8 flags = 0;
    stream >> read.foreground >> read.background >> flags;
    if (stream.status() != QDataStream::Ok) {
        highlight = CCmnHighlight();
        return stream;
    }
    read.bold = flags & kBold;
    read.italic = flags & kItalic;
    read.underline = flags & kUnderline;
    highlight = read;
    return stream;
}

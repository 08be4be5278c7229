#pragma once
#include <QColor>
#include <QDataStream>
#include <QMetaType>

// A text highlight style: colours and font emphasis applied to a run of text.
// A plain value, carried in QVariant (and so in settings) as "CCmnHighlight".
class CCmnHighlight
{
public:
    QColor foreground; // invalid: the text keeps its colour
    QColor background; // invalid: no background
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const CCmnHighlight &other) const;
    bool operator!=(const CCmnHighlight &other) const { return !(*this == other); }
};

QDataStream &operator<<(QDataStream &stream, const CCmnHighlight &highlight);
QDataStream &operator>>(QDataStream &stream, CCmnHighlight &highlight);

Q_DECLARE_METATYPE(CCmnHighlight)

#pragma once
#include <QColor>
#include <QDataStream>
#include <QFont>
#include <QMetaType>
#include <QString>

// How a run of text is emphasised: bold, italic, underline, a text colour, a
// hatched background and a decoration picture beside the text. A plain value,
// carried in QVariant (and so in settings) as "CCmnHighlight" through its
// versioned stream form.
class CCmnHighlight
{
public:
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor textColor;  // invalid: the normal text colour
    QColor hatchColor; // invalid: the pen colour
    int hatchStyle = 0; // a Qt::BrushStyle; 0: no hatching
    QString decoration; // picture file or resource path; empty: none

    // "None", "Bold", "Italic", "Underline", "Red", "Green" or "Blue" for a
    // value equal to that preset, else "Custom".
    QString PresetName() const;

    // The font made bold, italic and underlined where this value says so; a
    // flag that is off leaves the font's own setting alone.
    QFont ApplyToFont(const QFont &font) const;

    // Version bytes 1 and 0, a flag byte, then only the parts that are set.
    void Write(QDataStream &stream) const;
    // False for another version (the value is left as it was) or a stream
    // that ran out or failed (the value is left at the defaults, never half
    // read).
    bool Read(QDataStream &stream);

    // The hatch colour counts only while there is hatching to draw with it.
    bool operator==(const CCmnHighlight &other) const;
    bool operator!=(const CCmnHighlight &other) const { return !(*this == other); }
};

QDataStream &operator<<(QDataStream &stream, const CCmnHighlight &highlight);
// Marks the stream ReadCorruptData when the value cannot be read.
QDataStream &operator>>(QDataStream &stream, CCmnHighlight &highlight);

Q_DECLARE_METATYPE(CCmnHighlight)

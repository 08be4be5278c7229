#pragma once
// Reading a GEDCOM file's bytes into a node tree: the low-level encoding, the
// lines, and the character set the header declares.
#include <QByteArray>
#include <QString>
#include <QStringList>

class CGedLineParser;
class CGedNode;
class QTextCodec;

// What loading found out about the file itself.
struct CGedLoadFacts
{
    QString filePath;
    // Ends with "/".
    QString folder;
    qint64 fileSize = 0;
    // "", "UTF-8", "UTF-16BE" or "UTF-16LE".
    QString lowLevelEncoding;
    bool byteOrderMarkSeen = false;
    // "LF", "CRLF", "CR", or "" when the file has no line end before its
    // last character.
    QString lineEnding;
    // HEAD.CHAR trimmed and upper-cased, and the codec name chosen for it.
    QString headerCharsetValue;
    QString headerCharsetName;
    QString encodingMessage;
    QString versionText;

    // Keeps the path as given; relative media paths are taken from its folder.
    void SetPath(const QString &path);
};

// The codec of a character-set name: "LOCALE" the platform's locale codec,
// "ANSEL" and "ASCII" the program's own, anything else whatever the codec
// registry knows by that name. Null when none; never owned by the caller.
QTextCodec *GedCodecForName(const QString &name);

// Parses the file's bytes into the parser's tree (which must have been
// started), keeps the raw values, and settles the header's character set,
// decoding the values with it. Fills the facts but the path and the version
// text. The bytes are taken by value and let go once parsed. Returns "" or
// the error text; warnings gains what the user should know.
[[nodiscard]] QString GedReadTree(QByteArray bytes, CGedLineParser &parser, CGedNode *root, CGedLoadFacts &facts,
                                  QStringList &warnings);

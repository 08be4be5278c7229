#pragma once
// Visitors to which records hand their lines, structure by structure: the
// marker visitor flags the lines the model understood, the export visitor
// writes them as GEDCOM text.
#include "foundation/cmntext.h"

#include <QList>
#include <QString>

class CGedNode;
class QIODevice;
class QTextCodec;

// A record walk calls these in its fixed line order. A value argument that is
// empty means "the node's own value"; the text operations let a record ask
// for a replacement value (empty keeps the line's own).
class CGedNodeVisitor
{
public:
    // One line, without its children (the walk hands those over itself).
    virtual void VisitNode(int level, CGedNode *node, const QString &value = QString()) = 0;
    // The line and all its descendants, each one level deeper.
    virtual void VisitNodeTree(int level, CGedNode *node, const QString &value = QString()) = 0;
    // Children of a structure that the model did not understand; returns
    // the number of nodes given.
    virtual int VisitUnparsedNodes(int level, const QList<CGedNode *> &nodes) = 0;
    // A structure at the level is complete.
    virtual int EndStructure(int level) = 0;
    virtual QString PlaceText(const QString &value) = 0;
    // NAME values and their FONE and ROMN variants.
    virtual QString NameText(const QString &value) = 0;
    // NPFX and GIVN pieces.
    virtual QString GivenNameText(const QString &value) = 0;
    virtual QString SurnameText(const QString &value) = 0;
    // Value of the header's CHAR line.
    virtual QString CharacterSetText() = 0;
    // Value of a CHAR line for a header that has none; empty adds none.
    virtual QString AddedCharacterSetText() = 0;
    // Whether the VERS line under the header's CHAR is handed over.
    virtual bool KeepCharacterSetVersion() = 0;

protected:
    // Visitors live on the stack of their user; never deleted through here.
    ~CGedNodeVisitor() = default;
};

// Sets the used mark of each line handed over and clears it, with the whole
// subtree, on each unparsed line.
class CGedNodeMarkerVisitor : public CGedNodeVisitor
{
public:
    void VisitNode(int level, CGedNode *node, const QString &value = QString()) override;
    void VisitNodeTree(int level, CGedNode *node, const QString &value = QString()) override;
    int VisitUnparsedNodes(int level, const QList<CGedNode *> &nodes) override;
    int EndStructure(int level) override;
    QString PlaceText(const QString &value) override;
    QString NameText(const QString &value) override;
    QString GivenNameText(const QString &value) override;
    QString SurnameText(const QString &value) override;
    QString CharacterSetText() override;
    QString AddedCharacterSetText() override;
    bool KeepCharacterSetVersion() override;
};

// Writes each line handed over to the device as GEDCOM text. Values are
// split again into CONT lines at their line breaks and into CONC lines at the
// positions where pieces were joined when read; a piece keeps its trailing
// spaces when more text follows it on the line, so nothing is lost on a
// reader that joins pieces verbatim. "@" in a text value is written "@@".
class CGedNodeExportVisitor : public CGedNodeVisitor
{
public:
    CGedNodeExportVisitor() = default;

    void VisitNode(int level, CGedNode *node, const QString &value = QString()) override;
    void VisitNodeTree(int level, CGedNode *node, const QString &value = QString()) override;
    int VisitUnparsedNodes(int level, const QList<CGedNode *> &nodes) override;
    int EndStructure(int level) override;
    QString PlaceText(const QString &value) override;
    QString NameText(const QString &value) override;
    QString GivenNameText(const QString &value) override;
    QString SurnameText(const QString &value) override;
    QString CharacterSetText() override;
    QString AddedCharacterSetText() override;
    bool KeepCharacterSetVersion() override;

    // Writes the node as one or more lines, with its subtree when children is
    // set. A replacement is written as the whole value on one line.
    void WriteNode(int level, CGedNode *node, bool children, bool indent, const QString *replacement);
    // Writes one line and the line ending. With encode set the text goes
    // through the codec, otherwise each character's low 8 bits are one byte
    // (the raw bytes of an 8-bit input). Trailing white space is dropped
    // unless keepTrailing is set. After the first short write nothing more
    // is written.
    void WriteLine(const QString &line, bool encode, bool keepTrailing = false);

    // Sets the line-ending kind (0 CR, 1 LF, 2 CR LF) and its text.
    void SetLineEnding(CmnLineEnd kind);
    // Sets the declared name and the two flags that derive from it.
    void SetDeclaredCharacterSet(const QString &name);

    bool preserve = false;        // the export keeps the input's character set
    QIODevice *device = nullptr;  // not owned
    QTextCodec *codec = nullptr;  // not owned
    CmnLineEnd lineEndingKind = CmnLineEnd::CRLF;
    QString lineEndingText = QStringLiteral("\r\n");
    bool writeError = false;
    QString declaredCharacterSet;
    bool targetIsUtf = false;
    bool targetIsUtf16 = false;
    bool indent = false;
    bool exportUnexpected = false;
    bool exportNonStandard = false;
    int givenNameStyle = 0;
    int surnameStyle = 0;
    int placeStyle = 0;
    // Characters the codec could not hold and wrote as a substitute.
    int unencodableCount = 0;
};

// "@" doubled in a GEDCOM text value, except in a whole-value pointer
// ("@I1@") and in escape sequences ("@#DJULIAN@"), which readers take as is.
QString GedEscapeAtSigns(const QString &value, bool wholeValue);

// An id as written through the codec: itself when the file gives it back
// exactly (and it does not read like an escape), else with each character
// the file would not give back, and every "%", written as "%" and four hex
// digits. One-to-one, so ids that differ stay different.
QString GedWritableXref(const QString &id, QTextCodec *codec);
// A whole value that the model reads as a pointer, with its id written as
// GedWritableXref writes the id on the record's own line; other values as
// they are.
QString GedWritablePointer(const QString &value, QTextCodec *codec);

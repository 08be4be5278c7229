#pragma once
// One GEDCOM line and the lines below it.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstddef>
#include <memory>

class QTextCodec;
class CGedNode;

// The process-wide table of tags: a number for each tag text read, so that a
// node stores two bytes instead of a string. Numbers never change and never
// go away; the table is safe to use from any thread. 0 is the empty tag.
// Once the table is full, GedTagNumber gives kGedTagUnnumbered and the node
// keeps such a tag's text itself.
const quint16 kGedTagUnnumbered = 0xFFFF;
quint16 GedTagNumber(const QString &tag);
const QString &GedTagName(quint16 number);

using CGedNodeList = QList<CGedNode *>;

// A node holds the line's tag (upper case), its cross-reference id, its value
// lines (its own value, then one per CONT line) with the positions at which
// CONC pieces were joined into each, raw copies of both taken before character
// set decoding, its owned children and the used and non-standard marks. The
// level is not stored: it is the node's depth below the root.
//
// Most lines have a single value line, no CONC and no xref, so the first value
// line is held inline and everything else (xref, further lines, join
// positions) only exists for the lines that need it; a file of millions of
// lines depends on that.
class CGedNode
{
public:
    CGedNode();
    explicit CGedNode(const QString &tag);
    // A parsed line: the tag (already upper case), the xref and the value as
    // its one value line.
    CGedNode(const QString &tag, const QString &xref, const QString &value);
    // The same with the tag's number already known (GedTagNumber(tag)).
    CGedNode(const QString &tag, quint16 tagNumber, const QString &xref, const QString &value);
    ~CGedNode();
    CGedNode(const CGedNode &) = delete;
    CGedNode &operator=(const CGedNode &) = delete;

    // Nodes come from a pool of large blocks: a file has millions of them,
    // and one heap block each costs both time and memory.
    static void *operator new(std::size_t size);
    static void operator delete(void *pointer, std::size_t size) noexcept;

    const QString &Tag() const { return m_tag != kGedTagUnnumbered ? GedTagName(m_tag) : UnnumberedTag(); }
    // The cross-reference id, decoded as the values are; RawXref as read
    // (empty until KeepRawValues).
    const QString &Xref() const;
    const QString &RawXref() const;

    // Value lines after decoding; join positions of a line are empty when no
    // CONC piece was joined into it.
    int ValueLineCount() const;
    const QString &ValueLine(int index) const;
    QStringList ValueLines() const;
    const QVector<int> &JoinPositions(int index) const;

    // The same as read, before decoding (empty until KeepRawValues).
    int RawValueLineCount() const;
    QString RawValueLine(int index) const;
    QStringList RawValueLines() const;
    const QVector<int> &RawJoinPositions(int index) const;

    // Adds a CONT line (join false) or a CONC piece (join true).
    void AddValue(const QString &text, bool join);

    // Takes ownership of child and appends it.
    void AddChild(CGedNode *child);
    // Takes ownership of count children and appends them, growing the list
    // once.
    void AddChildren(CGedNode *const *children, int count);
    const CGedNodeList &Children() const { return m_children; }
    CGedNodeList ChildrenWithTag(const QString &tag) const;
    CGedNode *FindChild(const QString &tag) const;

    // The first value line trimmed; CONT lines are not included.
    QString Value() const;

    bool IsUsed() const { return m_used; }
    void SetUsed(bool used, bool recursive);
    bool IsNonStandard() const { return m_nonStandard; }
    // Marks the subtree: a tag outside the standard set, or below such a tag,
    // is non-standard. Called on the root with false.
    void MarkNonStandardTags(bool inherited);

    // Copies the value lines and ids of the whole subtree into the raw
    // fields.
    void KeepRawValues();
    // Re-decodes every value line and id of the subtree with codec, taking
    // each character's low 8 bits as a byte. A line is decoded as a whole, so
    // a character split by a CONC boundary stays whole; its join positions
    // are moved to where the pieces begin in the decoded text. Ids, and the
    // ids of values read as pointers, decode so that different bytes stay
    // different ids. Returns how many characters the codec could not read
    // (each became U+FFFD).
    int DecodeValues(QTextCodec *codec);

private:
    struct CExtra;
    struct CDecodeScratch;
    CExtra &Extra();
    void SetTag(const QString &tag, quint16 number);
    const QString &UnnumberedTag() const;
    void DecodeTree(QTextCodec *codec, bool asciiTransparent, CDecodeScratch &scratch);
    // Called whenever the first value line changes.
    void NoteFirstLineChanged();
    // Called before the first value line changes: a kept raw line that is
    // still the value line itself gets a copy of its own.
    void KeepRawFirstLine();
    // Sets the decoded first line; rawCodec as m_rawCodec, or 0 when the
    // raw line cannot be made from the decoded one.
    void SetDecodedFirstLine(const QString &decoded, quint8 rawCodec);

    // A file has millions of nodes, so every field counts: the raw first
    // line is not stored while it equals the decoded one (nearly always),
    // and the tag is a number in the process-wide table of tags.
    QString m_value; // first value line
    std::unique_ptr<CExtra> m_extra;
    CGedNodeList m_children;
    quint16 m_tag = 0;
    // Nonzero: the raw first line is the value line encoded with this codec
    // of the process-wide list (decoding gave the bytes back exactly).
    quint8 m_rawCodec = 0;
    bool m_hasValue : 1;   // the first value line exists
    bool m_hasRaw : 1;     // the first raw value line exists
    bool m_rawApart : 1;   // ... and is kept in m_extra
    bool m_used : 1;
    bool m_nonStandard : 1;
    // The first value line has white space at an end. Value() is read for
    // nearly every line while records are built; most lines need no
    // trimming, and then the stored line is handed out as it is.
    bool m_valueNeedsTrim : 1;
};

inline void CGedNode::NoteFirstLineChanged()
{
    // Runs once for every line of a file, so printable ASCII, the usual
    // case, is decided without a call; anything else may be white space and
    // is left to trimmed() to judge.
    const auto mayBeSpace = [](QChar c) {
        const ushort code = c.unicode();
        return code <= 0x20 || (code >= 0x7f && c.isSpace());
    };
    const int size = m_value.size();
    m_valueNeedsTrim = size > 0 && (mayBeSpace(m_value.at(0)) || mayBeSpace(m_value.at(size - 1)));
}

// Helpers on node lists, for parsers that pick the children they understand.
CGedNode *FindNodeByTag(const CGedNodeList &list, const QString &tag);
CGedNodeList NodesWithTag(const CGedNodeList &list, const QString &tag);
// In the order of list, each node at most once.
CGedNodeList NodesWithTagIn(const CGedNodeList &list, const QStringList &tags);
// Removes the first occurrence of each node of removed from list.
void RemoveNodes(CGedNodeList &list, const CGedNodeList &removed);

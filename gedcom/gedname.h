#pragma once
#include "gedcom/gedcitation.h"
#include "gedcom/gednotes.h"
#include "gedcom/gedrareparts.h"
#include "gedcom/gedvalues.h"

// PERSONAL_NAME_PIECES: read from the list of the line they stand under (a
// NAME, or its FONE or ROMN variant); the lines they do not claim stay in that
// list.
class CGedPersonalNamePieces
{
public:
    CGedPersonalNamePieces() = default;
    explicit CGedPersonalNamePieces(QList<CGedNode *> &nodes) { SetFromNodes(nodes); }

    CGedPersonalNamePieces &SetFromNodes(QList<CGedNode *> &nodes);
    void WalkStructures(CGedDocument *document, const QList<CGedPathElement> &path, CGedMarkerSet &set) const;
    // The new pieces have no source line; the others are kept.
    void SetGivenAndSurname(const QString &given, const QString &surname);
    // True when any of NPFX, GIVN, NICK, SPFX, SURN or NSFX was written,
    // even with an empty value.
    bool HasAnyPiece() const;
    // The pieces and their citations and notes as field rows (body in
    // render/records).
    CGedFieldRows BuildFieldRows(CGedRenderContext context, const CGedMarkerList &marks) const;

    TGedOwnedPtr<CGedValue> prefix;
    TGedOwnedPtr<CGedValue> given;
    TGedOwnedPtr<CGedValue> nickname;
    TGedOwnedPtr<CGedValue> surnamePrefix;
    TGedOwnedPtr<CGedValue> surname;
    TGedOwnedPtr<CGedValue> suffix;
    TGedOwnedList<CGedSourceCitation> citations;
    TGedOwnedList<CGedNoteStructure> notes;
};

// The parts of a name that few names have: its phonetic (FONE) and
// romanised (ROMN) variants.
struct CGedNameRareParts
{
    CGedNode *phoneticNode = nullptr;
    TGedOwnedPtr<CGedValue> phonetic;
    QList<CGedNode *> phoneticUnparsed;
    TGedOwnedPtr<CGedValue> phoneticType;
    // Present only when the name has a FONE line.
    TGedOwnedPtr<CGedPersonalNamePieces> phoneticPieces;

    CGedNode *romanizedNode = nullptr;
    TGedOwnedPtr<CGedValue> romanized;
    QList<CGedNode *> romanizedUnparsed;
    TGedOwnedPtr<CGedValue> romanizedType;
    TGedOwnedPtr<CGedPersonalNamePieces> romanizedPieces;
};

// A NAME with its pieces and its phonetic (FONE) and romanised (ROMN)
// variants, and the display texts the name display derives from it.
class CGedPersonalName
{
public:
    // A display text of the name and the letter-case styles it was made with.
    struct CCacheSlot
    {
        QString text;
        int style = 0;
        int surnameStyle = 0;
    };
    // Filled on first use by the name display.
    struct CCache
    {
        QString sortKey;
        CCacheSlot fullName;
        CCacheSlot indexName;
        CCacheSlot forenames;
        CCacheSlot surname;
        CCacheSlot firstForename;
        // The name index's surname and given texts share one pair of styles.
        QString indexSurnameText;
        QString indexGivenText;
        int indexGivenStyle = 0;
        int indexSurnameStyle = 0;
    };

    CGedPersonalName() = default;
    explicit CGedPersonalName(CGedNode *node) { SetFromNode(node); }

    CGedPersonalName &SetFromNode(CGedNode *node);
    void WalkStructures(CGedDocument *document, const QList<CGedPathElement> &path, CGedMarkerSet &set) const;
    // The attachments of the name's own pieces.
    void CollectAttachments(CGedDocument *document, const QList<CGedPathElement> &path, CGedMarkerSet &set,
                            quint32 flags) const;
    // Rewrites the name as "given /surname/" (an export privatizing a living
    // person); TYPE, the other pieces and the variants are kept.
    void SetGivenAndSurname(const QString &given, const QString &surname);
    void ClearCache() const;
    // The name, its type, pieces and variants as field rows (body in
    // render/records).
    CGedFieldRows BuildFieldRows(CGedRenderContext context, const CGedMarkerList &marks) const;

    // Display texts, made on first request in the letter-case styles asked
    // for and cached until other styles are asked for or the name changes.
    // The sort key is always upper case.
    QString SortKey() const;
    QString FullName(int givenStyle, int surnameStyle) const;
    // Surname first: "Smith, John Henry".
    QString IndexName(int givenStyle, int surnameStyle) const;
    QString Forenames(int style) const;
    // The familiar first name; empty when it would be a lone initial.
    QString FirstForename(int style) const;
    QString Surname(int style) const;
    // Appends the name's surname text, given text and sort key for the name
    // index.
    void AppendNameIndexTexts(QStringList &surnames, QStringList &givenNames, QStringList &sortKeys,
                              int givenStyle, int surnameStyle) const;

    QString tag;
    QList<CGedNode *> unparsed;
    QString value;
    TGedOwnedPtr<CGedValue> type;
    CGedPersonalNamePieces pieces;

    // The phonetic and romanised variants.
    TGedRareParts<CGedNameRareParts> rare;

    // The display texts, made with the first of them; copies keep them.
    // Most names of a large file are never displayed, and then this costs
    // one pointer.
    CCache &Cache() const;
    bool HasCache() const { return !m_cache.isNull(); }

private:
    mutable TGedOwnedPtr<CCache> m_cache;
};

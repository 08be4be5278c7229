#pragma once
// One loaded GEDCOM file and everything derived from it while it is open:
// the node tree, the header and the record table, the load facts, copies of
// the display settings that renderers read, the page being built and the
// caches that are expensive to derive.
#include "app/recordtabssettings.h"
#include "export/exportweboptions.h"
#include "foundation/cmnhtml.h"
#include "gedcom/gedtags.h"
#include "model/gedphrases.h"
#include "prefs/prefsettings.h"
#include "ui/cmncolorscheme.h"
#include "ui/cmnstackelt.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVector>

#include <vector>

class CCmnAnselCodec;
class CCmnAsciiCodec;
class CGedCaptions;
class CGedDateIndex;
class CGedFamRec;
class CGedGallery;
class CGedHeadRec;
class CGedIndiRec;
class CGedNode;
class CGedRec;
class CGedReferenceList;
class CGedStringIndex;
class CExportGEDCOMFields;
class CExportGEDCOMFormat;
class QSaveFile;
class QTextCodec;
class QWidget;

// Whether a multimedia file is a picture the program can show: by its FORM
// when given, else by the path's extension (JPG, JPEG, GIF, PNG, TIF, TIFF in
// any case).
bool IsImageFile(const QString &form, const QString &path);

class CGedDocument
{
public:
    CGedDocument();
    ~CGedDocument();
    CGedDocument(const CGedDocument &) = delete;
    CGedDocument &operator=(const CGedDocument &) = delete;

    // ---- Loading ----------------------------------------------------------

    // Reads a GEDCOM file into this new document. forcedEncoding 0 detects
    // the encoding from the first bytes (no other value is used). Returns ""
    // on success, else the error text; after success warnings (when given)
    // receives the warnings joined with single blanks.
    QString Load(const QString &path, int forcedEncoding, QString *warnings);
    // The same for a file's bytes already in memory; path names the file (the
    // folder of relative media paths, the title). The bytes are taken by
    // value and let go once parsed: a caller that moves them in frees the
    // file's copy before the records are built.
    QString LoadData(QByteArray bytes, const QString &path, QString *warnings);

    // The codec of a character-set name: "LOCALE" the platform's locale
    // codec, "ANSEL" and "ASCII" the program's own, anything else whatever
    // the codec registry knows by that name. Null when none; never owned by
    // the caller.
    QTextCodec *CodecForName(const QString &name) const;

    // The root of the parsed tree: empty tag, the level-0 lines as children.
    CGedNode *RootNode() const
    {
        FlushPendingChildren();
        return m_rootNode;
    }
    CCmnAnselCodec *AnselCodec() const { return m_anselCodec; }
    CCmnAsciiCodec *AsciiCodec() const { return m_asciiCodec; }

    // Drops the tree and starts a new empty one for the lines that follow.
    void ResetParseState();
    // Parses one line (without its line ending) into the tree. Lines that do
    // not fit the grammar are skipped without a message.
    void ParseLine(const QString &line) { ParseLine(QStringView(line)); }
    void ParseLine(QStringView line);
    // Completes the tree and frees what only parsing needs (the string
    // pools); the tree stays.
    // Parsing may go on afterwards, merely without sharing earlier strings.
    void FinishParsing();

    // ---- Records ----------------------------------------------------------

    // Registers a parsed record and takes ownership in every case. The key is
    // the record's xref id, or "?N" (N the number of records so far) for a
    // record without one. A key already taken keeps its first record: the
    // new one is deleted, counted as a duplicate, and the result is false.
    bool AddRecord(CGedRec *record);
    // The record stored under id; null when there is none, or when mask is
    // not 0 and the record's type bit is outside it.
    CGedRec *FindRecord(const QString &id, int mask) const;
    // Every record but the header, in the order they were added.
    const QVector<CGedRec *> &Records() const { return m_records; }
    // The key a record was stored under.
    QString RecordKey(const CGedRec *record) const;
    CGedHeadRec *Header() const { return m_header; }
    int DuplicateCount() const { return m_duplicateCount; }

    // ---- Titles, paths and page state -------------------------------------

    void SetTitle(const QString &title) { m_titleOverride = title; }
    // The web export's title while one is written, else the title set, else
    // the file path.
    QString Title() const;
    // A multimedia FILE value as a path to open: "\" becomes "/", a relative
    // path is taken from the file's folder, and an absolute path written on
    // another machine that does not exist here is looked for beside the file.
    QString ResolveMediaPath(const QString &path) const;
    // "np1", "np2", ... for the elements of the page being built.
    QString NextElementId();
    bool HasTaggedRecords() const { return !tagSet.isEmpty(); }
    void UntagAll() { tagSet.clear(); }
    // The tagged ids in plain text order: I1, I10, I2.
    QStringList TaggedRecordIds() const { return tagSet.keys(); }

    // Fill an index with the entries of every record whose type is in the
    // mask and which passes the summary filter (0 every record), then
    // finalise it.
    void CollectDateIndex(int kind, int filter, CGedDateIndex *index, int mask);
    void CollectStringIndex(int kind, int filter, CGedStringIndex *index, int mask);

    // Forgets every cached value that depends on display settings; it is
    // rebuilt on first use.
    void ResetDerivedData();

    // ---- Load facts -------------------------------------------------------

    const QString &FilePath() const { return m_filePath; }
    // Ends with "/".
    const QString &Folder() const { return m_folder; }
    qint64 FileSize() const { return m_fileSize; }
    // "", "UTF-8", "UTF-16BE" or "UTF-16LE".
    const QString &LowLevelEncoding() const { return m_lowLevelEncoding; }
    bool ByteOrderMarkSeen() const { return m_byteOrderMarkSeen; }
    // "LF", "CRLF", "CR", or "" when the file has no line end before its
    // last character.
    const QString &LineEnding() const { return m_lineEnding; }
    // HEAD.CHAR trimmed and upper-cased, and the codec name chosen for it.
    const QString &HeaderCharsetValue() const { return m_headerCharsetValue; }
    const QString &HeaderCharsetName() const { return m_headerCharsetName; }
    const QString &EncodingMessage() const { return m_encodingMessage; }
    const QString &VersionText() const { return m_versionText; }

    // ---- Settings copies and other members read by the page builders ------

    CRecordTabsSettings recordTabs;
    CCmnStackEltList mainMenuItems;
    CCmnColorScheme colorScheme;
    CMiscColors miscColors;
    CMiscStyles miscStyles;
    CRefsStyles noteRefsStyles;
    CRefsStyles multimediaRefsStyles;
    CRefsStyles citationRefsStyles;
    CMiscSettings miscSettings;
    CIndiChronSettings indiChronSettings;
    CFamChronSettings famChronSettings;
    CFamilyChartSettings familyChartSettings;
    CDescChartSettings descChartSettings;
    CPedChartSettings pedChartSettings;
    CCmnStackEltList reports;
    CGedCaptions *captions = nullptr;
    // Set when the file is the compiled-in sample: its name and size are
    // then left out of the pages.
    bool isBuiltInSample = false;

    // Derived caches, built on first use.
    CGedStringIndex *nameIndex = nullptr;
    CGedDateIndex *birthDateIndex = nullptr;
    CGedDateIndex *allDatesIndex = nullptr;
    CGedDateIndex *deathDateIndex = nullptr;
    CGedDateIndex *marriageDateIndex = nullptr;
    CGedStringIndex *birthPlaceIndex = nullptr;
    CGedStringIndex *marriagePlaceIndex = nullptr;
    CGedStringIndex *allPlacesIndex = nullptr;

    // The words for events and attributes, by tag.
    CGedEventPhrases phrases;

    // Ids of the tagged individuals.
    QMap<QString, bool> tagSet;

    // The page being built.
    CmnHtmlAttributes pageParams;
    QString pageId;
    QString pageString;
    CGedRec *currentRecord = nullptr;
    CGedIndiRec *currentIndi = nullptr;
    CGedFamRec *currentFam = nullptr;
    int elementIdCounter = 0;
    QMap<QString, QString> reportAnchors;
    bool reportPage = false;
    bool selfContainedReport = false;
    // Picks among equivalent wordings; the page dispatcher reseeds it.
    CGedPhraseGenerator phraseGenerator;

    // A copy being written by the web-site export.
    bool webExport = false;
    CExportWebOptions webExportOptions;

    CGedReferenceList *referenceList = nullptr;
    // Cached bodies of the whole-file collection pages.
    struct CCollectionPage
    {
        QString body;
        int count = 0;
        bool built = false;
    };
    CCollectionPage citationsPage;
    CCollectionPage multimediaPage;
    CCollectionPage notesPage;
    CGedGallery *gallery = nullptr;
    // The individuals behind the summary list kinds.
    enum { SummaryListCount = 9 };
    QList<CGedIndiRec *> *summaryLists[SummaryListCount] = {};

    // ---- Exports ----------------------------------------------------------

    // A copy for an export to change freely: it shares this document's node
    // tree (and never deletes it) and owns copies of the header, the records
    // (under the same keys, in the same order), the settings and the load
    // facts; caches start empty. The caller owns the copy.
    CGedDocument *Clone() const;

    // Writes the document as a GEDCOM file: the header, every record in the
    // table's order, then "0 TRLR", in the format's codec ("PRESERVE" keeps
    // the input's character set, bytes included for an 8-bit input) and line
    // ending, with the fields' letter-case styles. Returns "" on success
    // (after showing "%1 written to %2 (%3 records)" when showOutcome is
    // set, that text also given in outcome), else the error text. Characters
    // the codec could not hold are written as substitutes and reported in
    // the outcome.
    QString ExportGedcom(QWidget *parent, const QString &path, const CExportGEDCOMFields &fields,
                         const CExportGEDCOMFormat &format, bool showOutcome = true,
                         QString *outcome = nullptr) const;

    // ---- Export output files ----
    // Opens the save file on path for an export in the named codec: gives
    // back the codec, the line-ending kind (0 CR, 1 LF, 2 CR LF), the
    // character-set name the file declares and, when a byte-order mark was
    // asked for and could not be written whole, the write-error flag.
    // Returns an error text, empty when the file is open.
    QString OpenExportFile(const QString &path, const QString &codecName, bool writeBom,
                           const QString &lineEndingName, QTextCodec **codec, int *lineEndingKind,
                           QString *declaredName, bool *writeError, QSaveFile &file) const;
    // Commits the file unless a write failed (then the file that was at the
    // path, if any, stays as it was); on success optionally shows
    // "%1 written to %2 (extra)" and gives that text in outcome. Returns an
    // error text, empty on success.
    static QString FinishExportFile(QWidget *parent, const QString &path, bool writeError, QSaveFile &file,
                                    bool showOutcome, const QString &extra, QString *outcome = nullptr);

private:
    // The text of a value as read: "@@" undone, shared with equal values.
    QString ValueText(QStringView value);
    void SetPathFacts(const QString &path);
    // Settles the low-level encoding from the first bytes; returns how many
    // byte-order-mark bytes to skip.
    int DetectLowLevelEncoding(const QByteArray &bytes);
    // Splits the bytes after the mark into lines and parses them.
    QString ParseBytes(const QByteArray &bytes, int start);
    // Parses the complete lines of text; returns how many characters were
    // used (the rest is an unfinished line, kept for the next piece).
    template <class Char, class LineFn>
    int ParseText(const Char *text, int size, bool atEnd, LineFn parseLine);
    // Maps HEAD.CHAR to a codec and decodes the values with it.
    QString SettleCharacterSet(CGedNode *head, QStringList &warnings);
    void CreateRecords();
    // Sets the used marks of the lines the records understood.
    void MarkUnderstoodLines();
    void DeleteDerivedData();

    enum { MaxLevels = 100 }; // levels are one or two digits

    QString m_titleOverride;
    QString m_lowLevelEncoding;
    bool m_byteOrderMarkSeen = false;
    QString m_lineEnding;
    QString m_headerCharsetValue;
    QString m_headerCharsetName;
    QString m_filePath;
    QString m_folder;

    CGedNode *m_rootNode = nullptr;
    bool m_ownsTree = true;

    // Parse state.
    int m_currentLevel = -1;
    CGedNode *m_lastNodeAtLevel[MaxLevels] = {};
    // The children read so far of each open node below the root, handed to
    // the node in one exactly sized list when it closes: growing millions of
    // child lists line by line costs an allocation each time one fills up,
    // and leaves them with room they never use.
    mutable std::vector<CGedNode *> m_pendingChildren[MaxLevels];
    void FlushPendingChildren() const;
    // Where CONT and CONC lines go: the node created last, or null before the
    // first node and after a skipped line, whose continuations go with it.
    CGedNode *m_continued = nullptr;
    // The level of the last line skipped, while the lines after it are
    // deeper; -1 otherwise.
    int m_skippedLevel = -1;
    CGedTagTable m_tagTable;
    CGedStringPool m_valuePool; // values short enough to be worth sharing

    qint64 m_fileSize = 0;
    QString m_encodingMessage;
    QString m_versionText;

    CGedHeadRec *m_header = nullptr;
    // The record table: look-up by key, and the records in the order added,
    // which is the order every walk over the table uses.
    QHash<QString, CGedRec *> m_recordTable;
    QVector<CGedRec *> m_records;
    QVector<QString> m_recordKeys; // parallel to m_records
    int m_duplicateCount = 0;

    CCmnAnselCodec *m_anselCodec = nullptr;
    CCmnAsciiCodec *m_asciiCodec = nullptr;
};

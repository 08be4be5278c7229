#pragma once
// One loaded GEDCOM file and everything derived from it while it is open:
// the node tree, the header and the record table, the load facts, one
// snapshot of the settings that renderers read and the caches that are
// expensive to derive.
#include "foundation/cmncolorscheme.h"
#include "foundation/cmnhtml.h"
#include "foundation/cmnstackelt.h"
#include "foundation/cmntext.h"
#include "gedcom/gedlineparser.h"
#include "gedcom/gedloader.h"
#include "model/gedfilederived.h"
#include "model/gedpagerequest.h"
#include "model/gedphrases.h"
#include "model/gedthreadcheck.h"
#include "settings/documentsettings.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QRectF>
#include <QSizeF>
#include <QStringView>
#include <QVector>

#include <atomic>
#include <memory>
#include <vector>

class CCmnAnselCodec;
class CCmnAsciiCodec;
class CGedDateIndex;
class CGedFamRec;
class CMainMenuItem;
class CReport;
class CGedGallery;
class CGedHeadRec;
class CGedIndiRec;
class CGedMarkerSet;
class CGedNode;
class CGedNodeExportVisitor;
class CGedRec;
class CGedReferenceList;
class CGedRenderContext;
class CGedStringIndex;
class CExportGEDCOMFields;
class CExportGEDCOMFormat;
class QIODevice;
class QThread;
class QTextCodec;

// Whether a multimedia file is a picture the program can show: by its FORM
// when given, else by the path's extension (JPG, JPEG, GIF, PNG, TIF, TIFF in
// any case).
bool IsImageFile(const QString &form, const QString &path);

// How a GEDCOM export went: the error text ("" on success), and what was
// written.
struct CGedExportOutcome
{
    QString error;
    int records = 0; // the header included
    // Characters the export's character set could not hold.
    int substitutions = 0;
    QString declaredName;
};

// What an export file is written in: the codec, the line ending and the
// character-set name the file declares.
struct CGedExportEncoding
{
    QTextCodec *codec = nullptr;
    CmnLineEnd lineEnding = CmnLineEnd::CRLF;
    QString declaredName;
};

// The settings are one snapshot value, read through Settings() and replaced
// whole; what the pages derive from the whole file sits in one object beside
// the records, read through Derived(). The state of a page being built is
// the request the dispatcher binds for that page (model/gedpagerequest.h),
// read through Request().
//
// Threads. Loading works on several threads: Load and LoadData give slices
// of the file's lines and records to worker threads, each touching records
// of its own alone, and join them all before they return. After that one
// thread owns the document: the one that loaded it (for a document filled
// line by line, or a copy, the one that made it), or the one it was last
// handed to with HandOverTo. Only that thread touches the document, its
// records and whatever is filled from them.
// That rule is the one promise of every cache filled on first use: the
// records' derived data (TGedLazyCache, model/gedderivedcache.h), the
// whole file's (CGedFileDerived) and the memos of model/ and pages/.
// They take no locks; a value is filled once, by the owning thread, and kept
// until ResetDerivedData. A memo that all documents share is kept per
// thread, so documents owned by different threads never share one. Builds
// with thread checks (model/gedthreadcheck.h) assert the rule where those
// caches are read or filled.
class CGedDocument
{
public:
    CGedDocument();
    ~CGedDocument();
    CGedDocument(const CGedDocument &) = delete;
    CGedDocument &operator=(const CGedDocument &) = delete;

    // ---- Threads (the rule is in the class comment) ------------------------

    // Makes thread the owner. Called by the owning thread before the new
    // owner first touches the document; the old owner touches it no more
    // until it is handed back.
    void HandOverTo(QThread *thread);
    // Whether the calling thread owns the document.
    bool IsOwnerThread() const;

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
        m_parser.Flush();
        return m_rootNode;
    }
    CCmnAnselCodec *AnselCodec() const;
    CCmnAsciiCodec *AsciiCodec() const;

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
    // the record's xref id, or "?N" for a record without one: N the number of
    // records so far, or the next number whose key no record holds as its id.
    // A key already taken keeps its first record: the new one is deleted,
    // counted as a duplicate, and the result is false.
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

    // ---- Settings ---------------------------------------------------------

    // The copies of the display settings the pages read, the file's reports
    // and home-page entries, the captions and the sample flag.
    const CGedDocumentSettings &Settings() const { return m_settings; }
    // Takes a new snapshot whole and forgets everything derived from the
    // old one (ResetDerivedData), once.
    void SetSettings(CGedDocumentSettings settings);
    // Replaces the snapshot's reports alone, in normal form: nothing derived
    // depends on them, so nothing is reset.
    void SetReports(const QList<CReport> &reports);

    // ---- Titles, paths and page state -------------------------------------

    void SetTitle(const QString &title) { m_titleOverride = title; }
    // The title set, else the file path.
    QString Title() const;
    // A multimedia FILE value as a path to open: "\" becomes "/", a relative
    // path is taken from the file's folder, and an absolute path written on
    // another machine that does not exist here is looked for beside the file.
    QString ResolveMediaPath(const QString &path) const;
    bool HasTaggedRecords() const { return !tagSet.isEmpty(); }
    void UntagAll() { tagSet.clear(); }
    // The tagged ids in plain text order: I1, I10, I2.
    QStringList TaggedRecordIds() const { return tagSet.keys(); }

    // Fill an index with the entries of every record whose type is in the
    // mask and which passes the summary filter (0 every record), then
    // finalise it.
    void CollectDateIndex(int kind, int filter, CGedDateIndex *index, int mask);
    void CollectStringIndex(int kind, int filter, CGedStringIndex *index, int mask);
    // Whether such an index, without a summary filter, would hold any entry:
    // true at the first record that files one.
    bool HasDateIndexEntries(int kind, int mask);
    bool HasStringIndexEntries(int kind, int mask);
    // What such an index, without a summary filter, would hold: the same
    // walk and entry rules as the collectors, with nothing built.
    CGedIndexCount CountDateIndex(int kind, int mask) const;
    CGedIndexCount CountStringIndex(int kind, int mask) const;
    // Several of those counts in one walk over the records: the kinds with
    // a non-zero mask in masks (by GedIndexKind) are counted into counts.
    // A person's derived data is reused while it is still at hand.
    void CountIndexes(const int (&masks)[GedIndexKindCount], CGedIndexCount (&counts)[GedIndexKindCount]) const;

    // Forgets every cached value that depends on display settings, the
    // records' own and the whole file's; it is rebuilt on first use.
    void ResetDerivedData();
    // What the pages derive from the whole file, built on first use.
    CGedFileDerived &Derived() { return m_derived; }
    const CGedFileDerived &Derived() const { return m_derived; }

    // ---- Pages (bodies in pages/) -----------------------------------------

    // The whole HTML document of a page request, from the html start tag;
    // the request is bound while the page is built.
    QString RenderPage(CGedPageRequest &request);
    // The request whose page is being built: only while one is bound
    // (CGedPageScope), as every page builder below the dispatcher is.
    CGedPageRequest &Request() const { return *m_request; }
    // The style sheet for "/CSS", else "".
    QString StyleSheetForPath(const QString &path);
    // Every visible page: the on-screen menu, then the content block with
    // the headings (heading and subtitle are HTML; no heading, no heading
    // blocks), the web export's content insert, beforeTabs and the tab pane
    // around body.
    // The body is taken by value: a caller done with a large body moves it
    // in, and the shell is written around it in place.
    QString RenderPageShell(const QString &heading, const QString &subtitle, const QString &beforeTabs,
                            QString body);
    // The one style sheet of every page, built from the settings copies on
    // each call: a screen pass and a print pass.
    QString BuildStyleSheet() const;
    // The two footer rules, screen and print; always inline.
    QString FooterStyleSheet() const;
    // A chart font setting as a CSS font: empty or "BASE" the base font,
    // "AUTO" the base font with its point size times factor, anything else
    // as it is.
    QString ResolveFont(const QString &setting, double factor) const;

    // The address of a page string: on screen its "myp" address, in a web
    // export the file the page is written to.
    QString PageLink(const QString &page);
    // An a element: the attributes, then href = PageLink of the page string,
    // around content (HTML).
    QString HtmlPageAnchor(const CmnHtmlAttributes &attributes, const QString &page, const QString &content);
    // The same for a page id and its parameters; a "frag" parameter becomes
    // the fragment of the href.
    QString HtmlPageParamsAnchor(const CmnHtmlAttributes &attributes, const QString &id,
                                 const CmnHtmlAttributes &params, const QString &content);
    QString HtmlPageLink(const QString &page, const QString &content);
    QString HtmlPageParamsLink(const QString &id, const CmnHtmlAttributes &params, const QString &content);
    // An img element. In a web export the first "src" is mapped to the file
    // the export writes and written last; without a file name there is no
    // src at all.
    QString HtmlImage(const CmnHtmlAttributes &attributes);
    // The img element of one multimedia file: a compiled-in picture as it
    // is, a picture scaled to extent pixels when extent > 0, else the file
    // itself; empty when the file is no picture.
    QString RenderThumbnailImage(int extent, const QString &path, const QString &format, const QString &alt,
                                 const CmnHtmlAttributes &attributes);
    // A thumbnail of a multimedia file as the GEDCOM file names it, linked
    // to its gallery item page when the file is in the document gallery
    // (not in a self-contained exported page); "(unknown image type)" when
    // the file is no picture. width is a CSS length or empty.
    QString RenderThumbnail(int extent, const QString &path, const QString &format, const QString &alt,
                            const QString &width);
    // The icon after a tagged individual's name, and html followed by it.
    QString HtmlTaggedIcon();
    QString HtmlWithTaggedIcon(const QString &html);
    // The in-page anchor of a record on the report page being built, or "".
    QString PageAnchorForRecord(const QString &id) const;
    // Arrow icons of the charts (18 pixels) and of the summary table's sort
    // marks (12 pixels).
    QString HtmlDownArrowIcon();
    QString HtmlLeftArrowIcon();
    QString HtmlRightArrowIcon();
    QString HtmlUpArrowIcon();
    QString HtmlSmallDownArrowIcon();
    QString HtmlSmallUpArrowIcon();
    // Builds the whole-file multimedia collection and the document gallery
    // unless they are built; the same for the notes and the citations.
    void BuildAllMultimediaLinks();
    void BuildAllNoteStructures();
    void BuildAllSourceCitations();
    // Those asked that are not built yet, with one walk over the records.
    void BuildCollections(bool notes, bool citations, bool multimedia);
    // The counts alone (notesPage.count, ..., galleryCount) of those asked
    // that are neither built nor counted yet: the same walk and counting as
    // the build, without rendering the bodies.
    void CountCollections(bool notes, bool citations, bool multimedia);
    // The bodies of the whole-file collections, built when needed.
    QString AllMultimediaLinksBody();
    QString AllNoteStructuresBody();
    QString AllSourceCitationsBody();
    // The whole-file collection pages, titled by their main-menu item.
    QString RenderAllNoteStructuresPage(const QString &title);
    QString RenderAllSourceCitationsPage(const QString &title);
    QString RenderAllMultimediaLinksPage(const QString &title);
    // The file's own lines, and the index of its records.
    QString RenderGedcomTextPage(const QString &title);
    QString RenderGedcomIndexPage(const QString &title);

    // ---- Index, summary, gallery and report pages (bodies in render/) -----

    // The cached index of a "DATE-" or "STRING-" main-menu item; null for an
    // item it does not know.
    CGedDateIndex *DateIndex(const CMainMenuItem &item);
    CGedStringIndex *StringIndex(const CMainMenuItem &item);
    // The title and figures the home page shows for such an item: those of
    // its index when built, else counted (and kept) without building it.
    // False for an item it does not know.
    bool IndexFigures(const CMainMenuItem &item, QString *title, CGedIndexCount *count);
    // Counts, in one walk, the index of the item and those of the enabled
    // menu items that are neither built nor counted, into indexCounts.
    void CountMenuIndexes(const CMainMenuItem &item);
    // Whole pages, shell included.
    QString HtmlHomePage();
    QString HtmlIndiSummary(const CMainMenuItem &item);
    QString HtmlGallery(const QString &title);
    QString HtmlGalleryItem(const QString &text);
    QString HtmlReportPage(const CReport &report, CGedIndiRec *subject);
    // The individuals of a summary kind, built once.
    const QList<CGedIndiRec *> &SummaryList(int kind);

    // ---- On-screen menu states ---------------------------------------------
    // What a page would list, told without building it where a cheaper test
    // gives the same answer; a list already built answers for itself. Each
    // gives 0 for an id it does not know, 1 when the page would be empty,
    // 2 when it would not.

    // The on-screen menu entry of a main-menu item's page, kept per id.
    int ScreenMenuEntryState(const QString &id);
    // The "DATE-" and "STRING-" indexes.
    int IndexEntryState(const QString &id);
    // Summary kinds; out of range is empty.
    bool HasSummaryListEntries(int kind);
    // The whole-file collections and the gallery.
    int CollectionEntryState(const QString &id);

    // ---- Charts (bodies in render/charts/) --------------------------------

    // The record page's charts, given the record-level reference flags and
    // the caller's render context. The pedigree: the subject (an individual,
    // or a family listing its children) and its parents' family, which may
    // be null; the page parameter "chartnav" moves the subject up the tree.
    QString BuildPedigreeChart(quint32 refFlags, const CGedRenderContext &context, const CGedRec *subject,
                               const CGedFamRec *parents, const CPedChartSettings &settings);
    // The arrow box at rect leading to an individual's pedigree chart; ""
    // when that chart would be empty.
    QString RenderPedigreeLinkBox(const CGedIndiRec *individual, const QRectF &rect);
    // The root's descendants; with a partner only the root's families with
    // that partner. "" without a root.
    QString BuildDescendantChart(quint32 refFlags, const CGedRenderContext &context, const CGedIndiRec *root,
                                 const CGedIndiRec *partner, const CDescChartSettings &settings);
    // One family of the list, the one the page parameter "chartnav" names
    // (the first when it names none), with the highlighted individual's box
    // in the highlight colours and arrows between the navigating
    // individual's families. "" for an empty list.
    QString BuildFamilyChart(quint32 refFlags, const CGedRenderContext &context, const CGedIndiRec *highlighted,
                             const CGedIndiRec *navigating, const QList<const CGedFamRec *> &families,
                             const CFamilyChartSettings &settings);
    // The arrow box above a partner's box (rect) leading to the family in
    // which the partner is a child; "" when that chart would be empty.
    QString BuildFamilyChartUpLink(const CGedIndiRec *partner, const QRectF &rect);
    // The finished chart around its connectors and boxes: size in em, font a
    // CSS font value (may be empty), extraCss declarations for the whole.
    QString RenderChartContainer(const QString &content, const QSizeF &size, const QString &font,
                                 const QString &extraCss);

    // ---- Web export (bodies in export/) -----------------------------------

    // The file a page string is written to, "#" and its fragment kept.
    QString WebExportPageFileName(const QString &page);
    // The file an image address is written to; an address the export does
    // not copy comes back unchanged.
    QString WebExportMediaFileName(const QString &url);

    // ---- Load facts -------------------------------------------------------

    const QString &FilePath() const { return m_facts.filePath; }
    // Ends with "/".
    const QString &Folder() const { return m_facts.folder; }
    qint64 FileSize() const { return m_facts.fileSize; }
    // "", "UTF-8", "UTF-16BE" or "UTF-16LE".
    const QString &LowLevelEncoding() const { return m_facts.lowLevelEncoding; }
    bool ByteOrderMarkSeen() const { return m_facts.byteOrderMarkSeen; }
    // "LF", "CRLF", "CR", or "" when the file has no line end before its
    // last character.
    const QString &LineEnding() const { return m_facts.lineEnding; }
    // HEAD.CHAR trimmed and upper-cased, and the codec name chosen for it.
    const QString &HeaderCharsetValue() const { return m_facts.headerCharsetValue; }
    const QString &HeaderCharsetName() const { return m_facts.headerCharsetName; }
    const QString &EncodingMessage() const { return m_facts.encodingMessage; }
    const QString &VersionText() const { return m_facts.versionText; }
    const CGedLoadFacts &LoadFacts() const { return m_facts; }

    // ---- Tags and words ---------------------------------------------------

    // Ids of the tagged individuals.
    QMap<QString, bool> tagSet;
    // The words for events and attributes, by tag.
    CGedEventPhrases phrases;

    // ---- Footnotes (bodies in pages/) --------------------------------------

    // The reference display flag words of the three reference styles: for
    // a record's own attachments, a field's, and those within footnotes.
    // Without embedding a record shows as footnotes what it would embed
    // (unless fields do not show that kind at all), and a field likewise.
    quint32 RecordLevelRefFlags(bool embeddingAllowed) const;
    quint32 FieldLevelRefFlags(bool embeddingAllowed) const;
    quint32 FootnoteLevelRefFlags() const;

    // ---- Whole-file walk (bodies in pages/) -------------------------------

    // Walks the header, then every record in LessByRecordKind order, each
    // under a one-element path naming it, into set.
    void WalkAllRecords(CGedMarkerSet &set);
    // The same walk in file order, each record's path element without its
    // link: the same entries and groups, in another order, for counting.
    void WalkAllRecordsForCounts(CGedMarkerSet &set);
    // Every link from one record to another, by the id linked to; built once
    // and kept until the derived data are reset.
    const CGedReferenceList &CrossReferences();
    // The kinds of attachment (CGedMarkerSet's kind bits) a tally-only walk
    // meets below the record at position in Records(), as the loader
    // counted them on its threads, under the LDS switch as it stands now (it
    // decides whether ordinances are walked); -1 when not known: a document
    // changed since it was loaded, or LDS data turned off that were on at
    // loading. Asking touches no record, so a look over a large file's
    // table stays in a small block of memory.
    int LoadedAttachmentKinds(int position) const;
    // The same for record, -1 too when it is not the table's (the header).
    int LoadedAttachmentKinds(const CGedRec *record) const;

    // ---- Exports ----------------------------------------------------------

    // A copy for an export to change freely: it shares this document's node
    // tree (and never deletes it) and owns copies of the header, the records
    // (under the same keys, in the same order), the settings snapshot, the
    // load facts and the tags; its derived data start empty and no page
    // request is bound to it. The caller owns the copy.
    CGedDocument *Clone() const;
    // An export operation (model/gedexportops.h) on the header, then on
    // every record in the table's order; ExportOpResetDerivedData also drops
    // the document's own caches.
    void ApplyExportOp(int op);
    // Removes and destroys every record whose level-0 line carries the tag.
    void RemoveRecordsOfType(const QString &tag);
    // Removes the records from the table and destroys them: by identity, so
    // a record without an id goes too; each id leaves the tag set. What the
    // records that stay had derived is dropped, as it may name those gone.
    // The header is never removed.
    void DeleteRecords(const QList<CGedRec *> &records);

    // Writes the document as GEDCOM text to device: the header, every record
    // in the table's order, then "0 TRLR", in the format's codec ("PRESERVE"
    // keeps the input's character set, bytes included for an 8-bit input)
    // and line ending, with the fields' letter-case styles. Characters the
    // codec cannot hold are written as substitutes and counted.
    CGedExportOutcome WriteGedcom(QIODevice *device, const CExportGEDCOMFields &fields,
                                  const CExportGEDCOMFormat &format) const;
    // The lines the GEDCOM writer gives for one record of this document (the
    // header included), as a web export shows them on its raw-text pages:
    // every line the record holds (unexpected and non-standard ones too),
    // names and places as they stand, no indentation, separated by line
    // feeds, no line feed at the end.
    QString ExportedRecordText(const CGedRec &record) const;
    // What the writer adds after the last record: the level-0 lines of no
    // record kind and "0 TRLR", in the same form.
    QString ExportedClosingText() const;
    // The codec a GEDCOM export writes in ("PRESERVE" resolved to the
    // input's), and whether it starts with a byte-order mark.
    QString GedcomExportCodec(const CExportGEDCOMFormat &format, bool *writeBom) const;
    // The codec, line ending and declared character-set name of an export
    // file; the error text when the codec is unknown, else "".
    [[nodiscard]] QString ExportEncoding(const QString &codecName, const QString &lineEndingName,
                                         CGedExportEncoding *encoding) const;

private:
    void CreateRecords();
    // Sets the visitor up to write the document's lines to device in the
    // format, byte-order mark included; false with outcome's error set when
    // the codec is unknown.
    bool StartExportVisitor(CGedNodeExportVisitor *visitor, QIODevice *device, const CExportGEDCOMFields &fields,
                            const CExportGEDCOMFormat &format, CGedExportOutcome *outcome) const;
    void WriteClosingLines(CGedNodeExportVisitor *visitor) const;
    // Sets the used marks of the lines the records understood.
    void MarkUnderstoodLines();
    // Counts, for each record, the kinds of attachment below it.
    void TallyAttachmentKinds();
    // Makes the calling thread the owner: the one that loads the document.
    void TakeOwnership();

    std::atomic<QThread *> m_ownerThread{GedCurrentThread()};
    CGedDocumentSettings m_settings;
    QString m_titleOverride;
    CGedLoadFacts m_facts;

    CGedNode *m_rootNode = nullptr;
    bool m_ownsTree = true;
    CGedLineParser m_parser;

    CGedHeadRec *m_header = nullptr;
    // The record table: look-up by key, and the records in the order added,
    // which is the order every walk over the table uses.
    QHash<QString, CGedRec *> m_recordTable;
    QVector<CGedRec *> m_records;
    QVector<QString> m_recordKeys; // parallel to m_records
    // While the records are created: the ids of the file's records that have
    // the form of a key made for a record without an id.
    QSet<QString> m_idsLikeMadeKeys;
    int m_duplicateCount = 0;
    // Parallel to m_records: the loader's tally of the kinds of attachment
    // below each record, without LDS data in the low bits and with them in
    // bits 4 to 6; m_attachmentKindsKnown says which of the two were made (1
    // without, 2 with). Empty when unknown. No setting but LDS data changes
    // what the tally meets, so it outlives a reset of the derived data;
    // changing the records drops it.
    std::vector<quint8> m_attachmentKinds;
    int m_attachmentKindsKnown = 0;

    CGedFileDerived m_derived;
    // Not owned; set by CGedPageScope alone.
    CGedPageRequest *m_request = nullptr;
    friend class CGedPageScope;
};

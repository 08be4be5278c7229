// The web-site writer: the crawl from the start page, every page rendered
// once and written into a temporary folder as it is met, the pictures
// copied after it, and the whole moved into the output folder only once the
// user agreed to its size.
#include "export/gedwebsitewriter.h"

#include "export/gedwebexportmap.h"
#include "export/gedwebsiteui.h"
#include "foundation/cmntext.h"
#include "foundation/cmntextfile.h"
#include "gedcom/gedvalues.h"
#include "model/geddocument.h"
#include "model/gedpagerequest.h"
#include "model/gedrec.h"
#include "model/gedwrittenline.h"
#include "pages/gedpageaddress.h"
#include "pages/gedpagedispatch.h"
#include "pages/gedpagelinks.h"
#include "pages/gedpagereply.h"
#include "settings/exportweboptions.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUrl>

#include <cstring>
#include <memory>

namespace {

// Both texts travel as ordinary error texts, so a refusal stops the run by the same non-empty
// check as a failure. This one stands for a declined question or the progress button, the next for
// a No to a missing picture.
const QString kCancelled = QStringLiteral("Cancelled");
const QString kExportCancelled = QStringLiteral("Export cancelled");

// What the map makes: a plain word and a checked extension. Checked again
// before a file is written, so no name can reach outside the folder.
bool isSafeFileName(const QString &name)
{
    // Neither a slash nor a second dot can match, so "../a.html" and "a/b.png" fail. Capitals pass
    // only in the extension, which may come from the options as typed.
    static const QRegularExpression safe(
        QRegularExpression::anchoredPattern(QStringLiteral("[a-z0-9_]+\\.[A-Za-z0-9]{1,10}")));
    return name.size() <= kWebExportMaxNameLength && safe.match(name).hasMatch();
}

// UTF-8 text in the chosen line ending: the builders write "\n" alone. The
// bytes of a line break never occur inside a UTF-8 character, so the text
// is changed as bytes, without decoding it.
QByteArray withLineEnding(QByteArray text, CmnLineEnd lineEnd)
{
    // Text for LF goes out untouched, so a "\r\n" already in it stays.
    if (lineEnd == CmnLineEnd::LF)
        return text;
    // One pass: a "\r\n" or a lone "\n" becomes the ending.
    const QByteArray ending = CmnLineEndText(lineEnd).toLatin1();
    const char *at = text.constData();
    const char *const end = at + text.size();
    QByteArray out;
    // The sixteenth on top is only room for longer line endings; append still grows the array when
    // lines are short.
    out.reserve(text.size() + text.size() / 16);
    while (at < end) {
        const char *feed = static_cast<const char *>(std::memchr(at, '\n', size_t(end - at)));
        const char *stop = feed ? feed : end;
        // For CRLF, "a\r\nb\n" is copied as "a", ending, "b", ending, giving "a\r\nb\r\n" with no
        // doubled "\r". The test stop > at keeps stop[-1] from looking before the current piece. A
        // "\r" with no "\n" after it is copied as it is.
        const char *copyEnd = (feed && stop > at && stop[-1] == '\r') ? stop - 1 : stop;
        out.append(at, int(copyEnd - at));
        // The last piece had no line break, so none is added.
        if (!feed)
            break;
        out.append(ending);
        at = feed + 1;
    }
    return out;
}

// One export, used for a single Run: the counters and name lists are never reset. Each step
// returns an error text, empty on success, and Run stops at the first that is not empty. The
// document copy and the ui are borrowed and must outlive the run.
class CSiteRun
{
public:
    CSiteRun(CGedDocument *copy, const QString &folder, const CExportWebOptions &options, CWebExportUi &ui)
        : m_copy(copy), m_folder(folder), m_ui(ui)
    {
        m_state.options = options;
        m_lineEnd = CmnLineEndKind(options.lineending);
    }

    QString Run(const QString &startPage, CWebSiteOutcome *outcome);

private:
    QString ReadInserts();
    QString AssignRecordNames();
    QString MakeTemporaryFolder();
    QString Crawl();
    QString WritePage(const QString &page, const QString &name);
    // The bytes after the mark (a byte-order mark, or nothing).
    QString WriteFile(const QString &name, const QByteArray &bytes, const QByteArray &mark = QByteArray());
    QString CopyPictures();
    QString CopyFile(const QString &source, const QString &name, bool resource);
    QString MoveIntoPlace();
    QString FinalPath(const QString &name) const { return QDir(m_folder).filePath(name); }
    // Valid only after MakeTemporaryFolder has set the path; before that, a name would resolve
    // against the current directory.
    QString TemporaryPath(const QString &name) const { return QDir(m_temporaryPath).filePath(name); }
    QString Title() const
    {
        return m_singlePage ? QStringLiteral("Export Web Page") : QStringLiteral("Export Web Site");
    }
    bool KeepMissingPicture(const QString &path);
    // True means stop. The count runs on from the pages to the pictures without a restart.
    bool Step() { return m_ui.Progress(++m_progress); }

    CGedDocument *m_copy;
    QString m_folder;
    CWebExportUi &m_ui;
    // Options, insert texts and file map in one place. Pages are rendered with a pointer to it, so
    // names they ask for land in the map that Crawl and CopyPictures read.
    CGedWebExportState m_state;
    CmnLineEnd m_lineEnd = CmnLineEnd::CRLF;
    bool m_singlePage = false;
    bool m_missingYesToAll = false;
    // Its destructor deletes the folder with whatever was not moved out, so a cancelled or failed
    // run leaves no half-built site.
    std::unique_ptr<QTemporaryDir> m_temporary;
    QString m_temporaryPath;
    QStringList m_written; // names, in the order they were written
    int m_pages = 0;
    int m_progress = 0;
    // Bytes put into the temporary folder, byte-order marks included; the size question quotes
    // this sum.
    qint64 m_bytes = 0;
};

QString CSiteRun::ReadInserts()
{
    const CExportWebOptions &options = m_state.options;
    // Each pair ties an option's path to the state text it fills, so a further insert needs only
    // one more line here.
    const std::pair<const QString *, QString *> inserts[] = {
        {&options.headInsertFile, &m_state.headInsert},
        {&options.bodyStartInsertFile, &m_state.bodyStartInsert},
        {&options.bodyEndInsertFile, &m_state.bodyEndInsert},
        {&options.indexContentInsertFile, &m_state.indexContentInsert},
        {&options.nonIndexContentInsertFile, &m_state.nonIndexContentInsert},
    };
    for (const auto &insert : inserts) {
        // An empty path means no insert was chosen and leaves the text empty, while a path that
        // cannot be read ends the export before any folder is made.
        if (insert.first->isEmpty())
            continue;
        bool ok = false;
        *insert.second = ReadInsertFile(*insert.first, &ok);
        if (!ok)
            return QStringLiteral("The insert file '%1' cannot be read.").arg(*insert.first);
    }
    return QString();
}

// The basis value of a record: its id, or the first value of the tag under
// its level-0 line. Read from the lines the copy writes for the record, not
// the file's own: the node tree is shared with the open file, and a
// privatized person's or removed line's value must name no file.
QString basisValue(const CGedDocument &copy, const CGedRec &record, const QString &tag)
{
    if (tag.isEmpty())
        return record.Xref();
    const QString text = copy.ExportedRecordText(record);
    for (const QStringRef &line : text.splitRef(QLatin1Char('\n'))) {
        const CGedWrittenLine parts = ParseWrittenLine(line);
        // The first level-1 line with the tag decides, even with an empty value; a later one is
        // not tried. The comparison is exact, which is why the caller hands the tag over in upper
        // case.
        if (parts.level == 1 && parts.tag == tag)
            return parts.value.trimmed();
    }
    return QString();
}

// Gives record pages a readable file name by entering it in preassignedPageNames, where the map
// looks before it falls back on a running number. A record without a usable or unique value is
// simply not entered and so gets a number.
QString CSiteRun::AssignRecordNames()
{
    const CExportWebOptions &options = m_state.options;
    if (m_singlePage || options.webexporteidtype.isEmpty() || options.webexporteidtype == QLatin1String("NONE"))
        return QString();
    // An empty tag stands for the record id, which therefore also serves when the type is TAG but
    // the tag field is blank.
    const QString tag = options.webexporteidtype == QLatin1String("TAG") ? options.webexporteidtag.trimmed().toUpper()
                                                                         : QString();
    // "r", the name and the extension within the longest name written.
    const int room = kWebExportMaxNameLength - 1 - options.extn.size();
    // The fixed names count as taken from the start: with extension ".css", the value "ootmere"
    // would otherwise claim the style sheet's name.
    QSet<QString> taken{QStringLiteral("rootmere.css"), QStringLiteral("index") + options.extn};
    int counted = 0;
    int missing = 0;
    int duplicates = 0;
    for (const CGedRec *record : m_copy->Records()) {
        // Record pages are addressed by id, so a record without one has no page to name and stays
        // out of the counts.
        if (record->Xref().isEmpty())
            continue;
        ++counted;
        // Read from the prepared copy: a privatized person's name was
        // replaced there, so no removed name names a file.
        const QString usable = UsableWebExportName(basisValue(*m_copy, *record, tag), room);
        // "John /Smith/" with ".html" gives "rjohnsmith.html". Room is then 64 - 1 - 5 = 58
        // characters, so the whole stays within the limit that isSafeFileName checks. The "r"
        // keeps these names apart from numbered pages and from pictures, which start with "i", "x"
        // or "t".
        const QString name = QLatin1Char('r') + usable + options.extn;
        if (usable.isEmpty()) {
            ++missing;
        } else if (taken.contains(name)) {
            // The first record keeps the name. Values "Ann", "ann" and "" give one name, one
            // duplicate and one missing, since the name is compared after lowering its case.
            ++duplicates;
        } else {
            taken.insert(name);
            // The map looks pages up by their whole string, so this must match the spelling used
            // in page links; otherwise the name is never found and the page gets a number.
            const QString page = QStringLiteral("REC") + EncodePageParams({{QStringLiteral("id"), record->Xref()}});
            m_state.preassignedPageNames.insert(page, name);
        }
    }
    if (counted == 0)
        return QString();
    // The tag is typed by the user and the question is HTML, hence the escaping.
    const QString basis =
        tag.isEmpty() ? QStringLiteral("record ID") : QStringLiteral("'%1' tag").arg(tag.toHtmlEscaped());
    const QString lead = QStringLiteral("<p>You have chosen to use the %1 as the basis of generated filenames, but ");
    const QString ask = QStringLiteral("</p><p>Do you want to proceed?</p>");
    // Each counted record is either missing, a duplicate or named, so when all are missing there
    // are no duplicates and one question is enough. With some of both, the user is asked twice,
    // and either No ends the export.
    if (missing == counted) {
        if (!m_ui.AskProceed(Title(), lead.arg(basis) +
                                          QStringLiteral("none of the records to be exported have a usable %1.")
                                              .arg(basis) +
                                          ask))
            return kCancelled;
    } else if (missing > 0) {
        if (!m_ui.AskProceed(Title(), lead.arg(basis) +
                                          QStringLiteral("%1 records were found without a usable %2.")
                                              .arg(missing)
                                              .arg(basis) +
                                          ask))
            return kCancelled;
    }
    if (duplicates > 0 &&
        !m_ui.AskProceed(Title(), lead.arg(basis) +
                                      QStringLiteral("%1 records were found with a duplicate usable %2.")
                                          .arg(duplicates)
                                          .arg(basis) +
                                      ask))
        return kCancelled;
    return QString();
}

QString CSiteRun::MakeTemporaryFolder()
{
    const QFileInfo folder(m_folder);
    const QString pattern = QStringLiteral("/.rootmere-export-XXXXXX");
    // Beside the output folder, so the move stays on one file system; inside
    // it, hidden, when its parent takes no new folder.
    m_temporary.reset(new QTemporaryDir(folder.absolutePath() + pattern));
    // For "/home/site" the first try is in "/home" and the second in "/home/site" itself, which is
    // possible only when that folder already exists.
    if (!m_temporary->isValid() && folder.isDir())
        m_temporary.reset(new QTemporaryDir(folder.absoluteFilePath() + pattern));
    if (!m_temporary->isValid())
        return QStringLiteral("cannot create a folder beside or inside '%1': %2")
            .arg(m_folder, m_temporary->errorString());
    m_temporaryPath = m_temporary->path();
    return QString();
}

QString CSiteRun::WriteFile(const QString &name, const QByteArray &bytes, const QByteArray &mark)
{
    // Messages about opening and writing name the final path, the one the user chose, although the
    // bytes go to the temporary folder.
    if (!isSafeFileName(name))
        return QStringLiteral("cannot open file '%1' for writing: %2").arg(name, QStringLiteral("not a usable name"));
    QFile file(TemporaryPath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QStringLiteral("cannot open file '%1' for writing: %2").arg(FinalPath(name), file.errorString());
    // The flush forces buffered bytes out, so a full disk shows up here and not after the file has
    // been listed as written.
    if (file.write(mark) != mark.size() || file.write(bytes) != bytes.size() || !file.flush())
        return QStringLiteral("error writing to '%1': %2").arg(FinalPath(name), file.errorString());
    file.close();
    m_written.append(name);
    m_bytes += mark.size() + bytes.size();
    return QString();
}

// Rewrites each compiled-in picture the style sheet loads ("qrc:..." in
// url(), quoted or not) to the file the export writes for it.
QString rewriteStyleSheet(CGedDocument *document, const QString &sheet)
{
    const QString marker = QStringLiteral("qrc:");
    QString out;
    int from = 0;
    for (int at = sheet.indexOf(marker); at >= 0; at = sheet.indexOf(marker, from)) {
        out += sheet.midRef(from, at - from);
        // The address ends at a quote, bracket or white space: in url("qrc:/cmn/x.png") the
        // closing quote stops it and is copied with the text that follows. The scan starts on the
        // "q", so each pass moves forward.
        int end = at;
        while (end < sheet.size() && !QStringLiteral("'\") \t\r\n").contains(sheet.at(end)))
            ++end;
        // Naming the picture here also enters it in the map, and that is what makes CopyPictures
        // write it. A picture the map leaves out gives an empty name.
        out += document->WebExportMediaFileName(sheet.mid(at, end - at));
        from = end;
    }
    out += sheet.midRef(from);
    return out;
}

QString CSiteRun::WritePage(const QString &page, const QString &name)
{
    const QString path = QLatin1Char('/') + page;
    QByteArray bytes;
    if (page == QLatin1String("CSS")) {
        CGedPageRequest request;
        // WebExportMediaFileName takes the map from the current request and, without one, returns
        // the address unchanged, so the scope has to last through the rewrite.
        request.webExport = &m_state;
        CGedPageScope scope(m_copy, request);
        AppendUtf8(bytes, rewriteStyleSheet(m_copy, m_copy->StyleSheetForPath(path)));
    } else {
        // Rendering also drives the crawl: a page named for the first time while this one is built
        // goes on the stack that NextWebExportPage takes from.
        bytes = PageReplyBytes(m_copy, path, nullptr, &m_state);
    }
    ++m_pages;
    // The mark is passed apart from the text and goes in front of every page and the style sheet.
    return WriteFile(name, withLineEnding(std::move(bytes), m_lineEnd), QByteArrayLiteral("\xEF\xBB\xBF"));
}

// The map calls this while a page is being rendered, once for each missing path. Yes to all is
// remembered for the rest of the run; a No makes the map set its cancelled flag.
bool CSiteRun::KeepMissingPicture(const QString &path)
{
    if (m_missingYesToAll)
        return true;
    const QString text =
        QStringLiteral("<p>The file '%1', which is referred to within this GEDCOM file, does not exist. Continue?</p>")
            .arg(path.toHtmlEscaped());
    const CWebExportUi::MissingAnswer answer = m_ui.AskMissingPicture(QStringLiteral("Export Web Site"), text);
    m_missingYesToAll = answer == CWebExportUi::MissingYesToAll;
    return answer != CWebExportUi::MissingNo;
}

QString CSiteRun::Crawl()
{
    m_state.files.keepMissingPicture = [this](const QString &path) { return KeepMissingPicture(path); };
    QString page;
    QString name;
    // The stack grows while the loop empties it. A page is pushed only when first named, so two
    // pages that link to each other are written once each and the loop ends.
    while (NextWebExportPage(m_state, &page, &name)) {
        const QString error = WritePage(page, name);
        if (!error.isEmpty())
            return error;
        // The question about a missing picture comes up in the middle of rendering, where nothing
        // can return an error, so the flag is looked at once the page is done.
        if (m_state.files.cancelled)
            return kExportCancelled;
        if (Step())
            return kCancelled;
    }
    return QString();
}

// The number in brackets tells which step failed: 1 reading the source, 2 the target's name or
// opening, 3 writing, 4 the final flush.
QString CSiteRun::CopyFile(const QString &source, const QString &name, bool resource)
{
    if (!isSafeFileName(name))
        return QStringLiteral("Failed to copy '%1' [2]").arg(source);
    QFile in(source);
    // A resource path such as ":/cmn/x.png" is reported with "qrc" in front, as the address a page
    // uses.
    if (!in.open(QIODevice::ReadOnly))
        return QStringLiteral("Failed to copy '%1' [1]").arg(resource ? QStringLiteral("qrc") + source : source);
    QFile out(TemporaryPath(name));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QStringLiteral("Failed to copy '%1' [2]").arg(source);
    m_written.append(name);
    // Streamed in pieces: a picture of any size is copied whole.
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    for (;;) {
        // A 2.5 MiB picture comes in pieces of 1, 1 and 0.5 MiB, then a read of 0 ends the loop; a
        // negative count is a read error, not the end.
        const qint64 got = in.read(buffer.data(), buffer.size());
        if (got < 0)
            return QStringLiteral("Failed to copy '%1' [1]").arg(source);
        if (got == 0)
            break;
        if (out.write(buffer.constData(), got) != got)
            return QStringLiteral("Failed to copy '%1' [3]").arg(source);
        m_bytes += got;
    }
    if (!out.flush())
        return QStringLiteral("Failed to copy '%1' [4]").arg(source);
    return QString();
}

// Runs after the crawl because only then does the map hold every picture that the pages and the
// style sheet asked for.
QString CSiteRun::CopyPictures()
{
    const CGedWebExportFiles &files = m_state.files;
    // The finished pages stay in the range because their steps are already counted: 40 pages and
    // 10 pictures give 50, and the first picture is step 41.
    const int count = m_pages + files.localFileNames.size() + files.resourceNames.size() + files.thumbnails.size();
    m_ui.SetProgressRange(count, QStringLiteral("Abort"));
    const QPair<const QMap<QString, QString> *, bool> copies[] = {{&files.localFileNames, false},
                                                                 {&files.resourceNames, true}};
    for (const auto &kind : copies) {
        for (auto it = kind.first->cbegin(); it != kind.first->cend(); ++it) {
            if (Step())
                return kCancelled;
            const QString error = CopyFile(it.key(), it.value(), kind.second);
            if (!error.isEmpty())
                return error;
        }
    }
    for (const CGedWebExportFiles::Thumbnail &thumbnail : files.thumbnails) {
        if (Step())
            return kCancelled;
        // The bytes are already in memory from when the thumbnail was named. They go out with no
        // mark and no line-ending change, either of which would spoil an image.
        const QString error = WriteFile(thumbnail.name, thumbnail.bytes);
        if (!error.isEmpty())
            return error;
    }
    return QString();
}

// Puts the finished files into the output folder by renaming. On the first failure it takes back
// what it moved, so the caller gets either the whole site or an error.
QString CSiteRun::MoveIntoPlace()
{
    QDir folder(m_folder);
    // Remembered so that a failed move removes only a folder made here, never one the user already
    // had.
    const bool created = !folder.exists();
    if (created && !QDir().mkpath(m_folder))
        return QStringLiteral("cannot create the folder '%1'").arg(m_folder);
    // What the site replaces goes aside first, so a failed move can put it
    // back.
    QTemporaryDir aside(QFileInfo(m_temporaryPath).absolutePath() + QStringLiteral("/.rootmere-replaced-XXXXXX"));
    QStringList moved;
    QSet<QString> movedNames; // a site has tens of thousands of files
    QStringList setAside;
    QString error;
    for (const QString &name : qAsConst(m_written)) {
        // A name listed twice has already left the temporary folder; a second try would fail and
        // undo the whole move.
        if (movedNames.contains(name))
            continue;
        const QString target = FinalPath(name);
        // exists() follows links and is false for one whose target is gone, so links are tested
        // separately. Whatever is there must go first, because QFile::rename does not overwrite.
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
            if (!aside.isValid() || !QFile::rename(target, QDir(aside.path()).filePath(name))) {
                error = QStringLiteral("Failed to delete '%1'").arg(target);
                break;
            }
            // Noted before the new file is moved, so that a failure of that very move still brings
            // the old file back.
            setAside.append(name);
        }
        if (!QFile::rename(TemporaryPath(name), target)) {
            error = QStringLiteral("cannot open file '%1' for writing: %2").arg(target, QStringLiteral("move failed"));
            break;
        }
        moved.append(name);
        movedNames.insert(name);
    }
    // On success the replaced files are deleted together with the aside folder when the function
    // ends.
    if (error.isEmpty())
        return QString();
    // New files go first: an old one cannot be renamed back while its name is still in use.
    for (const QString &name : qAsConst(moved))
        QFile::remove(FinalPath(name));
    for (const QString &name : qAsConst(setAside))
        QFile::rename(QDir(aside.path()).filePath(name), FinalPath(name));
    if (created)
        QDir().rmdir(m_folder);
    return error;
}

QString CSiteRun::Run(const QString &startPage, CWebSiteOutcome *outcome)
{
    if (m_folder.trimmed().isEmpty())
        return QStringLiteral("No folder was given for the web site.");
    // Checked before the map starts, because every page name, "index" included, ends with this
    // extension.
    if (!IsUsableWebExportExtension(m_state.options.extn))
        return QStringLiteral("The page file extension '%1' cannot be used: it must be a dot followed by 1 to 10 "
                              "letters or digits.")
            .arg(m_state.options.extn);
    m_singlePage = startPage != QLatin1String("index");
    // Inserts and naming questions come before the temporary folder and the progress dialog, so a
    // bad option or a No ends the run before anything is written.
    QString result = ReadInserts();
    if (result.isEmpty()) {
        StartWebExportMap(m_state, startPage);
        result = AssignRecordNames();
    }
    if (result.isEmpty())
        result = MakeTemporaryFolder();
    if (!result.isEmpty())
        return result;

    // The 100 is provisional: the number of pages is unknown until the crawl ends, and
    // CopyPictures then sets the real range.
    m_ui.StartProgress(Title(), QStringLiteral("Exporting web page(s) to %1").arg(m_folder.toHtmlEscaped()),
                       QStringLiteral("Please Wait"), 100);
    result = Crawl();
    if (result.isEmpty())
        result = CopyPictures();
    // Closed on failure too, and before the size question is asked.
    m_ui.EndProgress();

    int individuals = 0;
    for (const CGedRec *record : m_copy->Records())
        individuals += record->Type() == GedRecType::Indi ? 1 : 0;
    // Filled in even when the crawl or the copying stopped early, with the figures reached so far;
    // the returns further up leave it untouched. Null is allowed.
    if (outcome) {
        outcome->pages = m_pages;
        outcome->files = m_written.size();
        outcome->bytes = m_bytes;
        outcome->leftOutPictures = m_state.files.leftOutPictures;
        outcome->individuals = individuals;
    }
    if (!result.isEmpty())
        return result;

    QString size = QStringLiteral("<p>Web site will occupy <b>%1</b> over <b>%2</b> files")
                       .arg(CmnByteSizeText(m_bytes).toHtmlEscaped())
                       .arg(m_written.size());
    if (!m_singlePage)
        size += QStringLiteral(" and comprise information about <b>%1</b> individuals").arg(individuals);
    size += QStringLiteral(".</p><p>Are you sure you want to proceed?</p><p>NOTE: There are various ways to reduce "
                           "the size of the generated web site. Click <b>Help</b> for details.</p>");
    // All files already exist in the temporary folder, so the size quoted is measured, not
    // estimated. A No leaves the output folder as it was.
    if (!m_ui.AskSize(Title(), size))
        return kCancelled;
    result = MoveIntoPlace();
    if (!result.isEmpty())
        return result;
    // The start page is named "index" plus the extension in a single-page export too, so the same
    // path serves both.
    if (m_ui.AskOpenBrowser(Title(), QStringLiteral("<p>Web site/page created.</p><p>Do you want to view it "
                                                    "immediately with your local web browser?</p>")))
        QDesktopServices::openUrl(QUrl(LocalFileUrl(FinalPath(QStringLiteral("index") + m_state.options.extn))));
    return QString();
}

} // namespace

// The ok flag is the only way to tell an empty file from one that cannot be opened, since both
// give an empty text; it may be null. Text mode turns "\r\n" into "\n", the form the page builders
// use.
QString ReadInsertFile(const QString &path, bool *ok)
{
    QFile file(path);
    const bool opened = file.open(QIODevice::ReadOnly | QIODevice::Text);
    if (ok)
        *ok = opened;
    if (!opened)
        return QString();
    QTextStream stream(&file);
    return stream.readAll();
}

QString ExportWebSite(CGedDocument *copy, const QString &folder, const CExportWebOptions &options,
                      const QString &startPage, CWebExportUi &ui, CWebSiteOutcome *outcome)
{
    // The run lives only for this call, so the temporary folder is gone by the time the caller
    // sees the result.
    CSiteRun run(copy, folder, options, ui);
    return run.Run(startPage, outcome);
}

#include "tests/fuzz/fuzzentry.h"

#include "export/gedexportfile.h"
#include "foundation/cmnhtml.h"
#include "gedcom/gedansel.h"
#include "gedcom/geddatevalue.h"
#include "gedcom/gednode.h"
#include "model/geddocument.h"
#include "model/gedrec.h"
#include "pages/gedpageaddress.h"
#include "settings/exportgedcomsettings.h"

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QTemporaryDir>
#include <QTextCodec>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace RmFuzz {
namespace {

[[noreturn]] void fail(const char *what, const char *file, int line)
{
    std::fprintf(stderr, "fuzz invariant broken at %s:%d: %s\n", file, line, what);
    std::fflush(stderr);
    std::abort();
}

#define RM_FUZZ_CHECK(cond)                          \
    do {                                             \
        if (!(cond))                                 \
            fail(#cond, __FILE__, __LINE__);         \
    } while (false)

// The calendars dates are shown in: Gregorian, Hebrew, French republican,
// Julian.
const int kCalendars[] = {1, 3, 4, 5};
const QString kPatterns[] = {QStringLiteral("[[dd/]mm/]yyyy"), QStringLiteral("[[d ]MMM ]yyyy"),
                             QStringLiteral("[[d ]MMMM ]yy")};

// ---- ANSEL ------------------------------------------------------------------

void checkAnselDecoding(QTextCodec *codec, const char *bytes, int size)
{
    const QString whole = codec->toUnicode(bytes, size);
    // Composition only ever joins units; every byte gives at most one.
    RM_FUZZ_CHECK(whole.size() <= size);

    // A decode in two pieces through one state must read exactly like one
    // call with a state: marks at the end of the first piece wait for the
    // letter in the second (CONC pieces of one value).
    const int cut = size > 0 ? uchar(bytes[0]) % (size + 1) : 0;
    QTextCodec::ConverterState pieces;
    QString joined = codec->toUnicode(bytes, cut, &pieces);
    joined += codec->toUnicode(bytes + cut, size - cut, &pieces);
    QTextCodec::ConverterState once;
    const QString single = codec->toUnicode(bytes, size, &once);
    RM_FUZZ_CHECK(joined == single);
    RM_FUZZ_CHECK(pieces.remainingChars == once.remainingChars);
    RM_FUZZ_CHECK(pieces.remainingChars >= 0 && pieces.remainingChars <= 2);

    // What was read can be written; NUL never reaches a file.
    const QByteArray encoded = codec->fromUnicode(whole);
    RM_FUZZ_CHECK(!encoded.contains('\0'));
    codec->toUnicode(encoded);
}

void checkAnselEncoding(QTextCodec *codec, const uint8_t *data, size_t size)
{
    // The bytes as UTF-16 units, unpaired surrogates and all.
    QString text(int(size / 2), Qt::Uninitialized);
    for (int i = 0; i < text.size(); ++i)
        text[i] = QChar(ushort(data[2 * i] | (data[2 * i + 1] << 8)));
    QTextCodec::ConverterState state;
    const QByteArray encoded = codec->fromUnicode(text.constData(), text.size(), &state);
    RM_FUZZ_CHECK(!encoded.contains('\0'));
    RM_FUZZ_CHECK(state.invalidChars >= 0 && state.invalidChars <= text.size());
    codec->toUnicode(encoded);
}

// ---- DATE, AGE, TIME --------------------------------------------------------

void checkDateValue(const QString &text)
{
    const CGedDateValue value(text);
    RM_FUZZ_CHECK(value.kind >= CGedDateValue::Empty && value.kind <= CGedDateValue::PhraseOnly);
    switch (value.kind) {
    case CGedDateValue::Empty:
        RM_FUZZ_CHECK(value.first.IsEmpty() && value.second.IsEmpty() && value.phrase.isEmpty());
        break;
    case CGedDateValue::PhraseOnly:
        RM_FUZZ_CHECK(value.first.IsEmpty() && value.second.IsEmpty() && !value.phrase.isEmpty());
        break;
    case CGedDateValue::FromTo:
    case CGedDateValue::Between:
        RM_FUZZ_CHECK(value.first.IsSet() && value.second.IsSet());
        RM_FUZZ_CHECK(!(value.second < value.first));
        break;
    default:
        RM_FUZZ_CHECK(value.first.IsSet() && value.second.IsEmpty());
        break;
    }
    RM_FUZZ_CHECK(!(value < value));
    for (const int calendar : kCalendars) {
        for (const QString &pattern : kPatterns) {
            // A date before a calendar's epoch may show as nothing in it.
            value.Format(pattern, calendar);
            value.FormatInline(pattern, calendar);
        }
        value.ToText(calendar);
        value.Year(calendar);
    }

    const CGedExactDate exact(text);
    RM_FUZZ_CHECK(exact.date.IsEmpty() || exact.date.IsExact());
    for (const int calendar : kCalendars)
        exact.Format(kPatterns[0], calendar);
}

void checkAge(const QString &text)
{
    const CGedAge age(text);
    RM_FUZZ_CHECK(age.kind >= CGedAge::NoAge && age.kind <= CGedAge::Stillborn);
    RM_FUZZ_CHECK(age.value >= 0);
    RM_FUZZ_CHECK(age.MonthPart() < 100 && age.DayPart() < 1000);
    // What is shown reads back as the same age.
    const CGedAge again(age.Format());
    RM_FUZZ_CHECK(again.kind == age.kind && again.value == age.value);
}

void checkTime(const QString &text)
{
    const CGedTime time(text);
    RM_FUZZ_CHECK(time.hours >= 0 && time.hours <= 23);
    RM_FUZZ_CHECK(time.minutes >= 0 && time.minutes <= 59);
    RM_FUZZ_CHECK(time.seconds >= 0 && time.seconds <= 59);
    RM_FUZZ_CHECK(time.hundredths >= 0 && time.hundredths <= 99);
    const CGedTime again(time.Format());
    RM_FUZZ_CHECK(again.given == time.given && again.hours == time.hours && again.minutes == time.minutes
                  && again.seconds == time.seconds && again.hundredths == time.hundredths);
}

// ---- Loader -----------------------------------------------------------------

// The node tree holds one level per depth below the root, levels 0 to 99, and
// every tag as upper case. Walked without recursion so the check itself
// cannot be what overflows.
void checkTree(const CGedNode *root)
{
    std::vector<std::pair<const CGedNode *, int>> stack;
    for (const CGedNode *child : root->Children())
        stack.emplace_back(child, 0);
    while (!stack.empty()) {
        const auto [node, level] = stack.back();
        stack.pop_back();
        RM_FUZZ_CHECK(level <= 99);
        RM_FUZZ_CHECK(!node->Tag().isEmpty());
        RM_FUZZ_CHECK(node->Tag() == node->Tag().toUpper());
        RM_FUZZ_CHECK(node->ValueLineCount() >= 1);
        for (int i = 0; i < node->ValueLineCount(); ++i) {
            const QVector<int> &joins = node->JoinPositions(i);
            int previous = 0;
            for (const int join : joins) {
                RM_FUZZ_CHECK(join >= previous && join <= node->ValueLine(i).size());
                previous = join;
            }
        }
        for (const CGedNode *child : node->Children())
            stack.emplace_back(child, level + 1);
    }
}

// The document exported as the program does it (a copy, every line kept),
// read back from the written file.
QByteArray exportDocument(const CGedDocument &document, const QString &codec)
{
    static QTemporaryDir folder;
    RM_FUZZ_CHECK(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("export.ged"));
    CExportGEDCOMFormat format;
    format.codec = codec;
    format.lineending = QStringLiteral("PRESERVE");
    format.exportunexpectedtags = true;
    format.exportnonstandardtags = true;
    const std::unique_ptr<CGedDocument> copy(document.Clone());
    const QString error = ExportGedcom(nullptr, *copy, path, CExportGEDCOMFields(), format, false);
    if (!error.isEmpty())
        std::fprintf(stderr, "export in %s failed: %s\n", qPrintable(codec), qPrintable(error));
    RM_FUZZ_CHECK(error.isEmpty());
    QFile file(path);
    RM_FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// The bytes as the contents of a file: low-level encoding, lines, header
// character set, records, marks.
void loadDocument(const uint8_t *data, size_t size)
{
    CGedDocument document;
    QString warnings;
    const QString error = document.LoadData(QByteArray(reinterpret_cast<const char *>(data), int(size)),
                                            QStringLiteral("/fuzz/input.ged"), &warnings);
    // Even a failed load leaves a tree the document later deletes.
    if (document.RootNode())
        checkTree(document.RootNode());
    if (!error.isEmpty())
        return;

    // Written back out as the program exports it, the document must read
    // again, with the same records: whatever the input was, the output is
    // GEDCOM of our own making. One character set per input, picked by the
    // input, keeps a large input within the time limit: the input's own,
    // UTF-8 or ANSEL, which every text must pass.
    static const char *const codecs[] = {"PRESERVE", "UTF-8", "ANSEL"};
    {
        const char *codec = codecs[data[size / 2] % 3];
        const QByteArray written = exportDocument(document, QString::fromLatin1(codec));
        CGedDocument again;
        const QString againError = again.LoadData(written, QStringLiteral("/fuzz/export.ged"), nullptr);
        if (!againError.isEmpty())
            std::fprintf(stderr, "export in %s does not load again: %s\n", codec, qPrintable(againError));
        RM_FUZZ_CHECK(againError.isEmpty());
        if (again.Records().size() != document.Records().size()) {
            std::fprintf(stderr, "export in %s: %d records read, %d read again from:\n%s\n", codec,
                         int(document.Records().size()), int(again.Records().size()), written.toHex(' ').constData());
        }
        RM_FUZZ_CHECK(again.Records().size() == document.Records().size());
    }
}

// ---- Pages ------------------------------------------------------------------

// Every tab a record page can show; a tab without content shows the
// record's first tab instead, which is rendered all the same.
const char *const kRecordTabs[] = {"overview",       "chronology",     "famchild",    "famspouse",
                                   "pedigree",       "famchart",       "descchart",   "events",
                                   "attributes",     "ldsspousesealings", "ldsindividualordinances",
                                   "gallery",        "multimedialinks", "sourcecitations",
                                   "notestructures", "gedcomtext",     "gedcomfields", "gedcomxrefs"};

// Bounds per input, so a large one still ends within the time limit: the
// records whose every tab is rendered, and the pages in all. Each page costs
// tens of milliseconds under the sanitizers and coverage; a few seconds an
// input leave the fuzzer time to mutate.
const int kMaxRecords = 12;
const int kMaxPages = 320;

QString pagePath(const QString &pageId, const CmnHtmlAttributes &params)
{
    return QLatin1Char('/') + pageId + EncodePageParams(params);
}

// The paths of the in-program pages a page links to, as the page reply
// receives them: still encoded, without the fragment. The builders quote
// every attribute with single quotes and escape any quote inside it.
QStringList linkedPaths(const QString &page)
{
    static const QRegularExpression href(QStringLiteral("\\shref='([^']*)'"));
    QStringList paths;
    auto matches = href.globalMatch(page);
    while (matches.hasNext()) {
        QString address = matches.next().captured(1);
        address.replace(QLatin1String("&#39;"), QLatin1String("'"));
        address.replace(QLatin1String("&quot;"), QLatin1String("\""));
        address.replace(QLatin1String("&lt;"), QLatin1String("<"));
        address.replace(QLatin1String("&gt;"), QLatin1String(">"));
        address.replace(QLatin1String("&amp;"), QLatin1String("&"));
        const QUrl url(address);
        if (url.scheme() == QLatin1String("myp") && url.host() == QLatin1String("myp"))
            paths.append(url.path(QUrl::FullyEncoded));
    }
    return paths;
}

// What no page may hold, whatever the file: a control character HTML
// cannot carry.
void checkPage(const QString &page, const QString &path)
{
    for (const QChar c : page) {
        if (CmnHtmlIsControl(c.unicode())) {
            std::fprintf(stderr, "page %s holds the control character U+%04X\n", qPrintable(path), c.unicode());
            RM_FUZZ_CHECK(!CmnHtmlIsControl(c.unicode()));
        }
    }
}

// The bytes loaded as a file, then its pages as a user reaches them, on
// screen and as the web export writes them: the home page and every page
// it leads to, each record's page with every tab first.
void renderPages(const uint8_t *data, size_t size)
{
    CGedDocument document;
    const QString error = document.LoadData(QByteArray(reinterpret_cast<const char *>(data), int(size)),
                                            QStringLiteral("/fuzz/input.ged"), nullptr);
    if (!error.isEmpty())
        return;
    // Every tab on offer, LDS data shown: the most a user can choose to see.
    CGedDocumentSettings settings = document.Settings();
    settings.recordTabs.flags = 8191;
    settings.miscSettings.enableLdsSpecifics = true;
    document.SetSettings(std::move(settings));

    // The home page and the index and summary pages it leads to first, then
    // each record's tabs, then the pages those lead to.
    QStringList queue{QStringLiteral("/index")};
    QStringList recordPaths;
    int records = 0;
    for (const CGedRec *record : document.Records()) {
        if (++records > kMaxRecords)
            break;
        for (const char *tab : kRecordTabs) {
            CmnHtmlAttributes params;
            AppendAttribute(params, QStringLiteral("id"), document.RecordKey(record));
            AppendAttribute(params, QStringLiteral("tab"), QLatin1String(tab));
            recordPaths.append(pagePath(QStringLiteral("REC"), params));
        }
    }
    QSet<QString> seen(queue.begin(), queue.end());
    for (int next = 0; next < queue.size() && next < kMaxPages; ++next) {
        const QString path = queue.at(next);
        if (document.ParsePagePath(path)) {
            document.webExport = false;
            const QString page = document.RenderPage();
            checkPage(page, path);
            for (const QString &linked : linkedPaths(page)) {
                if (!seen.contains(linked)) {
                    seen.insert(linked);
                    queue.append(linked);
                }
            }
            document.ParsePagePath(path);
            document.webExport = true;
            checkPage(document.RenderPage(), path);
            document.webExport = false;
        }
        if (next == 0) {
            for (const QString &recordPath : recordPaths) {
                if (!seen.contains(recordPath)) {
                    seen.insert(recordPath);
                    queue.append(recordPath);
                }
            }
        }
    }
}

const Target kTargets[] = {
    {"ansel", &Ansel},
    {"datevalues", &DateValues},
    {"loader", &Loader},
    {"pages", &Pages},
    {nullptr, nullptr},
};

} // namespace

void Prepare()
{
    CmnAnselCodec();
    CmnAsciiCodec();
}

void Ansel(const uint8_t *data, size_t size)
{
    Prepare();
    if (size > size_t(1) << 24)
        return;
    QTextCodec *ansel = CmnAnselCodec();
    checkAnselDecoding(ansel, reinterpret_cast<const char *>(data), int(size));
    checkAnselEncoding(ansel, data, size);

    QTextCodec *ascii = CmnAsciiCodec();
    const QString latin = ascii->toUnicode(reinterpret_cast<const char *>(data), int(size));
    RM_FUZZ_CHECK(latin.size() == int(size));
    RM_FUZZ_CHECK(ascii->fromUnicode(latin) == QByteArray(reinterpret_cast<const char *>(data), int(size)));
}

void DateValues(const uint8_t *data, size_t size)
{
    Prepare();
    if (size > size_t(1) << 20)
        return;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    checkDateValue(text);
    checkAge(text);
    checkTime(text);
}

void Loader(const uint8_t *data, size_t size)
{
    Prepare();
    if (size > size_t(100000000))
        return;
    loadDocument(data, size);
}

void Pages(const uint8_t *data, size_t size)
{
    Prepare();
    if (size > size_t(1) << 22)
        return;
    renderPages(data, size);
}

const Target *Targets()
{
    return kTargets;
}

Entry EntryFor(const char *name)
{
    for (const Target *target = kTargets; target->name; ++target)
        if (std::strcmp(target->name, name) == 0)
            return target->entry;
    return nullptr;
}

} // namespace RmFuzz

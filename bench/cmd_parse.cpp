// rootmere-bench parse FILE: the parsing half of opening a GEDCOM file. Reads
// the bytes, splits them into lines, parses every line into the node tree,
// keeps the raw values, decodes them with the header's character set and
// marks the non-standard tags.
#include "bench/benchsupport.h"

#include "foundation/cmncodecs.h"
#include "gedcom/gednode.h"
#include "gedcom/gedtags.h"
#include "model/geddocument.h"

#include <QFile>
#include <QJsonObject>
#include <QTextCodec>

#include <cstdio>
#include <cstring>

namespace {

// Times the stages of parsing one by one: reading, building the tree, decoding and freeing. The
// character set is named inside the file itself, so the lines are first parsed with one character
// per byte, which loses nothing, and the values are decoded once the header node can be found. The
// parse state must be reset before the first line is fed.
qint64 countNodes(const CGedNode *node)
{
    qint64 count = 1;
    for (const CGedNode *child : node->Children())
        count += countNodes(child);
    return count;
}

// Feeds an 8-bit file to the parser line by line, one character per byte,
// reusing one line buffer. Returns the number of lines parsed.
qint64 parseBytes(CGedDocument &document, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    const char *end = data + bytes.size();
    // Skips the UTF-8 byte order mark, which would otherwise become three characters in front of
    // the first line.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        data += 3;
    QString line;
    qint64 lines = 0;
    // Either of CR and LF ends a line. In "A\r\nB" the CR ends "A", the LF then gives a line of
    // length 0 that is skipped, and "B" ends with the data: 2 lines. Blank lines aren't counted
    // either.
    while (data < end) {
        const char *stop = data;
        while (stop < end && *stop != '\n' && *stop != '\r')
            ++stop;
        const int length = int(stop - data);
        if (length > 0) {
            line.resize(length);
            // Fetched anew after each resize, which may move the buffer; data() also detaches, so
            // a string the parser still shares isn't overwritten.
            ushort *out = reinterpret_cast<ushort *>(line.data());
            for (int i = 0; i < length; ++i)
                out[i] = uchar(data[i]);
            document.ParseLine(line);
            ++lines;
        }
        data = stop + 1;
    }
    return lines;
}

int runParse(const QStringList &args)
{
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: rootmere-bench parse FILE\n");
        return 2;
    }
    const QString path = args.first();
    const double start = RmBench::nowSeconds();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot open %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
        return 1;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    const double read = RmBench::nowSeconds();

    // On the heap so that its destruction can be timed by itself.
    auto *document = new CGedDocument;
    document->ResetParseState();
    const qint64 lines = parseBytes(*document, bytes);
    const double parsed = RmBench::nowSeconds();

    CGedNode *root = document->RootNode();
    // Must come before DecodeValues, while the values still hold the file's bytes.
    root->KeepRawValues();
    QString charset = QStringLiteral("ASCII");
    if (CGedNode *head = root->FindChild(GedTag::HEAD))
        if (CGedNode *chr = head->FindChild(GedTag::CHAR))
            charset = chr->Value();
    // With no codec found the values stay one character per byte, and the result shows the
    // header's own name for the character set.
    QTextCodec *codec = CmnFindCodec(charset.toLatin1());
    if (codec)
        root->DecodeValues(codec);
    root->MarkNonStandardTags(false);
    const double decoded = RmBench::nowSeconds();
    // countNodes includes the node it starts from, so 1 is taken off for the root, which no line
    // of the file stands for.
    const qint64 nodes = countNodes(root) - 1;
    const qint64 peak = RmBench::peakRssKb();

    delete document;
    const double freed = RmBench::nowSeconds();

    QJsonObject result;
    result.insert(QStringLiteral("command"), QStringLiteral("parse"));
    result.insert(QStringLiteral("file"), path);
    result.insert(QStringLiteral("bytes"), double(bytes.size()));
    result.insert(QStringLiteral("lines"), double(lines));
    result.insert(QStringLiteral("nodes"), double(nodes));
    result.insert(QStringLiteral("charset"), codec ? QString::fromLatin1(codec->name()) : charset);
    result.insert(QStringLiteral("read_seconds"), read - start);
    result.insert(QStringLiteral("parse_seconds"), parsed - read);
    result.insert(QStringLiteral("decode_seconds"), decoded - parsed);
    result.insert(QStringLiteral("free_seconds"), freed - decoded);
    // Ends at decoding and so leaves out the freeing: 0.1 read, 0.6 parse and 0.3 decode give 1.0.
    result.insert(QStringLiteral("seconds"), decoded - start);
    result.insert(QStringLiteral("peak_rss_kb"), double(peak));
    RmBench::printJson(result);
    return 0;
}

} // namespace

RM_BENCH_COMMAND("parse", "parse FILE    parse a GEDCOM file into the node tree and decode it", runParse);

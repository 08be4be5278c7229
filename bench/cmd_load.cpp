// rootmere-bench load [--repeat N] [--threads N] FILE...: opening a GEDCOM
// file the way the program does, with the load facts, the record counts and
// the media files the records name. A path starting with ":/" is a
// compiled-in file. --threads caps the threads a large file is read on (1:
// in one piece); "threads" tells how many the last load used.
#include "bench/benchsupport.h"

#include "gedcom/gednode.h"
#include "gedcom/gedreadsplit.h"
#include "gedcom/gedtags.h"
#include "model/geddocument.h"
#include "model/gedmodelhelpers.h"
#include "model/gedrec.h"

#include <QFileInfo>
#include <QJsonObject>
#include <QSet>

#include <cstdio>
#include <memory>

namespace {

// Loads each file a number of times and prints one JSON line about it. The options are all read
// before the first load, so they hold for every file wherever they stand among the arguments. The
// times cover all runs, but the error, the counts and the media come from the document of the last
// run, the only one still held. The record counts pair a type number with its tag through two
// tables of equal order.
QJsonObject recordCounts(const CGedDocument &document)
{
    // Both tables are read with the same index, so a new kind needs an entry at the same place in
    // each, and the 8 in the array size and the loops raised with them.
    static const char *const kinds[] = {"FAM", "INDI", "OBJE", "NOTE", "REPO", "SOUR", "SUBM", "SUBN"};
    static const int types[] = {GedRecType::Fam,  GedRecType::Indi, GedRecType::Obje, GedRecType::Note,
                                GedRecType::Repo, GedRecType::Sour, GedRecType::Subm, GedRecType::Subn};
    // Starts at zero, so a kind the file lacks is reported as 0. A record of a type not in the
    // table is counted nowhere here, so the sum can be below "records".
    int counts[8] = {};
    for (const CGedRec *record : document.Records())
        for (int i = 0; i < 8; ++i)
            if (record->Type() == types[i])
                ++counts[i];
    QJsonObject object;
    for (int i = 0; i < 8; ++i)
        object.insert(QLatin1String(kinds[i]), counts[i]);
    return object;
}

int runLoad(const QStringList &args)
{
    int repeat = 1;
    QStringList files;
    for (int i = 0; i < args.size(); ++i) {
        // A flag that comes last, with no value after it, fails this test and ends up among the
        // file names.
        if (args.at(i) == QLatin1String("--repeat") && i + 1 < args.size()) {
            bool ok = false;
            repeat = args.at(++i).toInt(&ok);
            // toInt clears ok for text such as "3x"; 0 and negative numbers are refused too, so
            // the loop below runs at least once and leaves a document to report on.
            if (!ok || repeat < 1) {
                std::fprintf(stderr, "--repeat needs a positive number\n");
                return 2;
            }
        } else if (args.at(i) == QLatin1String("--threads") && i + 1 < args.size()) {
            bool ok = false;
            const int threads = args.at(++i).toInt(&ok);
            if (!ok || threads < 1) {
                std::fprintf(stderr, "--threads needs a positive number\n");
                return 2;
            }
            GedSetReadSplit(threads, 1 << 20);
        } else {
            files.append(args.at(i));
        }
    }
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: rootmere-bench load [--repeat N] [--threads N] FILE...\n");
        return 2;
    }

    int status = 0;
    for (const QString &path : qAsConst(files)) {
        std::unique_ptr<CGedDocument> document;
        QString error;
        QString warnings;
        double best = -1;
        double first = -1;
        for (int run = 0; run < repeat; ++run) {
            // Freed before the clock starts, so the time to tear down the previous run's document
            // isn't counted as loading.
            document.reset(); // one document at a time, as the program holds it
            const double start = RmBench::nowSeconds();
            document.reset(new CGedDocument);
            error = document->Load(path, 0, &warnings);
            const double seconds = RmBench::nowSeconds() - start;
            // -1 means no run yet. Runs of 0.9, 0.4 and 0.5 seconds give first 0.9 and best 0.4.
            if (best < 0 || seconds < best)
                best = seconds;
            if (run == 0)
                first = seconds; // what a user waits for: nothing warmed up yet
        }
        // A set, so a file named by several records counts once; 5 different names of which 3
        // exist on disk give media_files 5 and media_resolved 3.
        QSet<QString> media;
        if (document->RootNode())
            GedCollectMediaFiles(document->RootNode(), media);
        int resolved = 0;
        for (const QString &file : qAsConst(media))
            if (QFileInfo::exists(document->ResolveMediaPath(file)))
                ++resolved;

        // Printed for a failed load as well, with "ok" false and the error text; the warnings are
        // then left blank.
        QJsonObject result;
        result.insert(QStringLiteral("command"), QStringLiteral("load"));
        result.insert(QStringLiteral("file"), path);
        result.insert(QStringLiteral("ok"), error.isEmpty());
        result.insert(QStringLiteral("error"), error);
        result.insert(QStringLiteral("warnings"), error.isEmpty() ? warnings : QString());
        result.insert(QStringLiteral("records"), document->Records().size());
        result.insert(QStringLiteral("counts"), recordCounts(*document));
        result.insert(QStringLiteral("duplicates"), document->DuplicateCount());
        result.insert(QStringLiteral("encoding"), document->LowLevelEncoding());
        result.insert(QStringLiteral("charset"), document->HeaderCharsetName());
        result.insert(QStringLiteral("line_ending"), document->LineEnding());
        result.insert(QStringLiteral("bytes"), double(document->FileSize()));
        result.insert(QStringLiteral("seconds"), best);
        result.insert(QStringLiteral("first_seconds"), first);
        result.insert(QStringLiteral("threads"), GedLastReadParts());
        // A high-water mark of the whole process: with several files, a small one after a large
        // one can still show the large one's peak.
        result.insert(QStringLiteral("peak_rss_kb"), double(RmBench::peakRssKb()));
        result.insert(QStringLiteral("media_files"), media.size());
        result.insert(QStringLiteral("media_resolved"), resolved);
        RmBench::printJson(result);
        if (!error.isEmpty())
            status = 1;
    }
    return status;
}

} // namespace

RM_BENCH_COMMAND("load", "load [--repeat N] [--threads N] FILE...    open GEDCOM files as the program does and count what they hold",
                 runLoad);

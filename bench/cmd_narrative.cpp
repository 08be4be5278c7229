// rootmere-bench narrative FILE ID [FLAGS]: the narrative and the chronology
// of one individual or family as a record page builds them, as one JSON line:
// the paragraphs (HTML) and each chronology item's date, kind and caption.
// FLAGS is the narrative flag word, decimal or 0x-hexadecimal; without it an
// individual gets its Overview tab's word and a family its own. A FILE
// starting with ":/" is a compiled-in file.
#include "bench/benchsupport.h"

#include "model/gedchronitem.h"
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "model/gedreferencelist.h"
#include "pages/gedrendercontext.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cstdio>

namespace {

const char kUsage[] = "usage: rootmere-bench narrative FILE ID [FLAGS]\n";

// The flag words of the Overview tabs.
constexpr quint32 kIndividualOverviewFlags = 0x13D9CC;
constexpr quint32 kFamilyOverviewFlags = 0x430000;

template <class Item>
QJsonArray describeChronology(const QList<Item> &items, const CGedDocument &document)
{
    QJsonArray rows;
    for (const Item &item : items) {
        QJsonObject row;
        row.insert(QStringLiteral("date"), item.DateText(&document));
        row.insert(QStringLiteral("kind"), item.KindText(&document));
        row.insert(QStringLiteral("caption"), item.caption);
        rows.append(row);
    }
    return rows;
}

int runNarrative(const QStringList &args)
{
    if (args.size() < 2 || args.size() > 3) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    QString id = args.at(1);
    if (id.size() > 2 && id.startsWith(QLatin1Char('@')) && id.endsWith(QLatin1Char('@')))
        id = id.mid(1, id.size() - 2);
    bool flagsGiven = args.size() == 3;
    quint32 flags = 0;
    if (flagsGiven) {
        bool ok = false;
        flags = args.at(2).toUInt(&ok, 0);
        if (!ok) {
            std::fprintf(stderr, "FLAGS must be a number, such as 0x13D9CC\n");
            return 2;
        }
    }

    CGedDocument document;
    QString warnings;
    const QString error = document.Load(args.first(), 0, &warnings);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(args.first()), qPrintable(error));
        return 1;
    }

    QJsonObject result;
    result.insert(QStringLiteral("id"), id);
    const CGedRec *record = document.FindRecord(id, 0);
    const auto *person = dynamic_cast<const CGedIndiRec *>(record);
    const auto *family = dynamic_cast<const CGedFamRec *>(record);
    if (!person && !family) {
        result.insert(QStringLiteral("error"), QStringLiteral("no individual or family with this id"));
        RmBench::printJson(result);
        return 1;
    }

    // As on a page: the wording generator starts afresh and footnote marks
    // are collected.
    CGedPageRequest request;
    request.phraseGenerator.SeedForPage();
    const CGedPageScope scope(&document, request);
    CGedMarkerSet markers;
    CGedRenderContext context;
    context.document = &document;
    context.markers = &markers;

    QStringList paragraphs;
    if (person) {
        if (!flagsGiven)
            flags = kIndividualOverviewFlags;
        person->BuildNarrative(paragraphs, flags, 0, context);
        result.insert(QStringLiteral("chronology"), describeChronology(person->BuildChronology(), document));
    } else {
        if (!flagsGiven)
            flags = kFamilyOverviewFlags;
        const CGedIndiRec *viewpoint = family->Husband() ? family->Husband() : family->Wife();
        const CGedIndiRec *partner = family->Husband() ? family->Wife() : nullptr;
        family->BuildNarrative(paragraphs, flags, 0, context, viewpoint, partner, QString(), QString());
        result.insert(QStringLiteral("chronology"), describeChronology(family->BuildChronology(), document));
    }
    result.insert(QStringLiteral("flags"), QStringLiteral("0x%1").arg(flags, 0, 16));
    result.insert(QStringLiteral("paragraphs"), QJsonArray::fromStringList(paragraphs));
    RmBench::printJson(result);
    return 0;
}

} // namespace

RM_BENCH_COMMAND("narrative",
                 "narrative FILE ID [FLAGS]      narrative paragraphs and chronology of an individual or family",
                 runNarrative);

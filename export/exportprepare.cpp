#include "export/exportprepare.h"

#include "gedcom/gedtags.h"
#include "model/geddocument.h"
#include "model/gedexportops.h"
#include "model/gedfamrec.h"
#include "model/gedheadrec.h"
#include "model/gedindirec.h"
#include "settings/exportgedcomsettings.h"
#include "settings/exportsettings.h"
#include "settings/exportweboptions.h"

#include <QIODevice>
#include <QRegularExpression>

#include <cstring>

namespace {

// One group of the birth-date options: exclusion or privatizing.
struct CBirthDateTest
{
    CCmnDate cutOff;
    bool whenUnknown;
    bool smart;
    bool notIfDeathKnown;
};

// The latest day a birth date allows: a range by its end ("BET 1970 AND
// 1985", "FROM 1970 TO 1985"), "BEF 1985" by 1985. "AFT 1970" and "FROM
// 1970" have no end: whoever was born then may have been born yesterday, so
// they count as open. False without a comparable birth date.
bool latestBirth(const CGedIndiRec *individual, CCmnDate *latest, bool *open)
{
    const CGedDateValue birth = individual->LifeStartDate(false);
    if (!birth.IsComparable())
        return false;
    *open = birth.kind == CGedDateValue::After || birth.kind == CGedDateValue::From;
    *latest = birth.second.IsSet() ? birth.second : birth.first;
    return true;
}

// "Born on or after" the cut-off day: someone whose birth date allows a day
// on or after it. Without a comparable birth date, smart detection fails
// closed: only an estimate before the cut-off keeps a person out.
bool bornOnOrAfter(const CGedIndiRec *individual, const CBirthDateTest &test)
{
    if (test.notIfDeathKnown && individual->LifeEndDate(false).IsComparable())
        return false;
    CCmnDate latest;
    bool open = false;
    if (latestBirth(individual, &latest, &open))
        return open || !(latest < test.cutOff);
    if (test.smart) {
        const CCmnDate estimate = individual->EstimatedBirthDate();
        return !estimate.IsSet() || !(estimate < test.cutOff);
    }
    return test.whenUnknown;
}

template <class Visit>
void eachIndividual(CGedDocument *copy, Visit visit)
{
    for (CGedRec *record : copy->Records()) {
        if (record->Type() == GedRecType::Indi)
            visit(static_cast<CGedIndiRec *>(record));
    }
}

template <class Visit>
void eachFamily(CGedDocument *copy, Visit visit)
{
    for (CGedRec *record : copy->Records()) {
        if (record->Type() == GedRecType::Fam)
            visit(static_cast<CGedFamRec *>(record));
    }
}

// The dates and links a test reads are cached per record; dropped once the
// test is done, a large file's caches never all live at once beside the
// copy (they are dropped at the end of the filter anyway). Birth estimates
// stay: one person's estimate is made from the cached ones of relatives, so
// dropping them could change what a later person's estimate says.
void releaseDerived(CGedIndiRec *individual, const CExportIndividuals &settings)
{
    if (!settings.usesmartbirthdatedetectionwhenexcluding && !settings.usesmartbirthdatedetectionwhenprivatizing)
        individual->derived.Reset();
}

bool kept(const CGedIndiRec *individual)
{
    return individual && !individual->exportMark;
}

bool isPrunable(const CGedRec *record)
{
    const int type = record->Type();
    return type == GedRecType::Note || type == GedRecType::Obje || type == GedRecType::Sour
           || type == GedRecType::Repo;
}

// Lines the model did not read can still point at records (a custom
// "_PHOTO @M1@", a citation under a custom event): the id of each pointer
// value in the subtrees.
template <class Visit>
void eachUnreadPointer(const CGedNodeList &nodes, Visit visit)
{
    for (const CGedNode *node : nodes) {
        const QString value = node->Value().trimmed();
        if (value.size() > 2 && value.startsWith(QLatin1Char('@')) && value.endsWith(QLatin1Char('@'))
            && value.at(1) != QLatin1Char('#') && value.indexOf(QLatin1Char('@'), 1) == value.size() - 1)
            visit(value.mid(1, value.size() - 2));
        eachUnreadPointer(node->Children(), visit);
    }
}

// What kept records reach through their unread lines stays.
void unmarkUnreadTargets(CGedDocument *copy)
{
    const auto unmark = [copy](const CGedRec *record) {
        if (record->exportMark)
            return;
        eachUnreadPointer(record->unparsed, [copy](const QString &id) {
            if (CGedRec *target = GedResolveXref(CGedXref(id, 0), copy))
                target->exportMark = false;
        });
    };
    if (copy->Header())
        unmark(copy->Header());
    for (const CGedRec *record : copy->Records())
        unmark(record);
}

// An unread line (with its subtree) that points at a record the copy no
// longer holds goes: neither the pointer nor the id of someone excluded is
// left behind.
void dropUnreadDanglingLines(CGedDocument *copy)
{
    const auto drop = [copy](CGedRec *record) {
        for (int i = 0; i < record->unparsed.size();) {
            bool dangling = false;
            eachUnreadPointer(CGedNodeList{record->unparsed.at(i)},
                              [&](const QString &id) { dangling = dangling || !GedResolveXref(CGedXref(id, 0), copy); });
            if (dangling)
                record->unparsed.removeAt(i);
            else
                ++i;
        }
    };
    if (copy->Header())
        drop(copy->Header());
    for (CGedRec *record : copy->Records())
        drop(record);
}

QString missingDateError(const QString &option)
{
    return QStringLiteral("\"%1\" is on, but its date is missing or cannot be read. "
                          "Enter a date or turn the option off; nothing was exported.")
        .arg(option);
}

} // namespace

QString CheckIndividualsFilter(const CExportIndividuals &individuals)
{
    if (individuals.excludebornonorafter && !individuals.excludebornonorafterdate.IsSet())
        return missingDateError(QStringLiteral("Exclude all individuals born on or after"));
    if (individuals.privatizebornonorafter && !individuals.privatizebornonorafterdate.IsSet())
        return missingDateError(QStringLiteral("Privatize all individuals born on or after"));
    return QString();
}

void ApplyIndividualsFilter(CGedDocument *copy, const CExportIndividuals &settings, CExportPreparation *outcome)
{
    CExportPreparation figures;
    if (copy->Header())
        copy->Header()->exportMark = false;
    for (CGedRec *record : copy->Records())
        record->exportMark = false;

    if (settings.includetaggedonly && copy->HasTaggedRecords())
        eachIndividual(copy, [](CGedIndiRec *individual) { individual->exportMark = !individual->IsTagged(); });

    if (settings.excludebornonorafter && settings.excludebornonorafterdate.IsSet()) {
        const CBirthDateTest test{settings.excludebornonorafterdate, settings.excludewhenbirthdateunknown,
                                  settings.usesmartbirthdatedetectionwhenexcluding,
                                  settings.donotexcludeifdeathknown};
        eachIndividual(copy, [&test, &settings](CGedIndiRec *individual) {
            if (!individual->exportMark && bornOnOrAfter(individual, test))
                individual->exportMark = true;
            releaseDerived(individual, settings);
        });
    }

    if (settings.privatizebornonorafter && settings.privatizebornonorafterdate.IsSet()) {
        const CBirthDateTest test{settings.privatizebornonorafterdate, settings.privatizewhenbirthdateunknown,
                                  settings.usesmartbirthdatedetectionwhenprivatizing,
                                  settings.donotprivatizeifdeathknown};
        // Excluded individuals too: their spouses and descendants follow
        // them as if they stayed.
        eachIndividual(copy, [&](CGedIndiRec *individual) {
            if (!bornOnOrAfter(individual, test)) {
                releaseDerived(individual, settings);
                return;
            }
            individual->privatize = true;
            if (settings.excludespouses || settings.privatizespouses) {
                for (const CGedSpouseFamilyEntry &entry : individual->SpouseFamilyLinks()) {
                    CGedIndiRec *husband = entry.first->Husband();
                    CGedIndiRec *wife = entry.first->Wife();
                    CGedIndiRec *other = husband == individual ? wife : wife == individual ? husband : nullptr;
                    if (!other)
                        continue;
                    if (settings.excludespouses)
                        other->exportMark = true;
                    else
                        other->privatize = true;
                }
            }
            if (settings.excludedescendants)
                individual->MarkDescendantsExcluded();
            else if (settings.privatizedescendants)
                individual->MarkDescendants();
            releaseDerived(individual, settings);
        });
    }

    // A family stays while a partner stays, or, with no partner left, while
    // a child stays (siblings stay siblings). It is privatized when a kept
    // partner is, when every partner it had was excluded (their marriage is
    // theirs), or, with no partner left, when a kept child is privatized.
    eachFamily(copy, [&figures](CGedFamRec *family) {
        if (family->exportMark)
            return;
        CGedIndiRec *husband = family->Husband();
        CGedIndiRec *wife = family->Wife();
        const bool partnerKept = kept(husband) || kept(wife);
        bool childKept = false;
        bool childPrivatized = false;
        if (!partnerKept) {
            for (const CGedIndiRec *child : family->Children()) {
                if (kept(child)) {
                    childKept = true;
                    childPrivatized = childPrivatized || child->privatize;
                }
            }
            if (!childKept) {
                family->exportMark = true;
                ++figures.familiesExcluded;
                return;
            }
        }
        const bool privatize = partnerKept ? (kept(husband) && husband->privatize) || (kept(wife) && wife->privatize)
                                           : (husband || wife || childPrivatized);
        if (privatize) {
            family->Privatize();
            ++figures.familiesPrivatized;
        }
    });

    QList<CGedRec *> excluded;
    for (CGedRec *record : copy->Records()) {
        if (record->exportMark) {
            excluded.append(record);
            if (record->Type() == GedRecType::Indi)
                ++figures.excluded;
        } else if (record->Type() == GedRecType::Indi) {
            auto *individual = static_cast<CGedIndiRec *>(record);
            if (individual->privatize) {
                individual->Privatize(settings);
                ++figures.privatized;
            }
        }
    }
    copy->DeleteRecords(excluded);
    copy->ApplyExportOp(ExportOpResetDerivedData);
    copy->ApplyExportOp(ExportOpDropDanglingPointers);
    if (outcome) {
        outcome->excluded = figures.excluded;
        outcome->privatized = figures.privatized;
        outcome->familiesExcluded = figures.familiesExcluded;
        outcome->familiesPrivatized = figures.familiesPrivatized;
    }
}

void ApplyExportFieldOptions(CGedDocument *copy, const CExportDataFields &fields)
{
    if (fields.allData)
        return;
    if (!fields.noteStructures) {
        copy->ApplyExportOp(ExportOpDropNotes);
        copy->RemoveRecordsOfType(GedTag::NOTE);
    }
    if (!fields.sourceCitations) {
        copy->ApplyExportOp(ExportOpDropCitations);
        copy->RemoveRecordsOfType(GedTag::SOUR);
        copy->RemoveRecordsOfType(GedTag::REPO);
    }
    if (!fields.multimediaLinks) {
        copy->ApplyExportOp(ExportOpDropMultimedia);
        copy->RemoveRecordsOfType(GedTag::OBJE);
    }
    if (fields.events == CExportDataFields::EventsNone)
        copy->ApplyExportOp(ExportOpDropEvents);
    else if (fields.events == CExportDataFields::EventsBirthsDeathsMarriages)
        copy->ApplyExportOp(ExportOpKeepVitalEvents);
}

void PruneForExport(CGedDocument *copy, CExportPreparation *outcome)
{
    int pruned = 0;
    int passes = 0;
    for (;;) {
        ++passes;
        copy->ApplyExportOp(ExportOpDropDanglingLinks);
        QList<CGedRec *> candidates;
        for (CGedRec *record : copy->Records()) {
            record->exportMark = isPrunable(record);
            if (record->exportMark)
                candidates.append(record);
        }
        // Unmarking until nothing changes: a source reached only through a
        // note that a later record reaches still vouches for its
        // repositories, whatever the order of the table.
        int marked = candidates.size();
        for (;;) {
            copy->ApplyExportOp(ExportOpUnmarkLinkedRecords);
            unmarkUnreadTargets(copy);
            int stillMarked = 0;
            for (const CGedRec *record : qAsConst(candidates))
                stillMarked += record->exportMark ? 1 : 0;
            if (stillMarked == marked)
                break;
            marked = stillMarked;
        }
        QList<CGedRec *> unreached;
        for (CGedRec *record : qAsConst(candidates)) {
            if (record->exportMark)
                unreached.append(record);
        }
        if (unreached.isEmpty())
            break;
        pruned += unreached.size();
        copy->DeleteRecords(unreached);
    }
    dropUnreadDanglingLines(copy);
    copy->ApplyExportOp(ExportOpResetDerivedData);
    if (outcome) {
        outcome->recordsPruned = pruned;
        outcome->pruningPasses = passes;
    }
}

QString PrepareCSVExport(CGedDocument *copy, const CExportIndividuals &individuals, CExportPreparation *outcome)
{
    const QString error = CheckIndividualsFilter(individuals);
    if (!error.isEmpty())
        return error;
    ApplyIndividualsFilter(copy, individuals, outcome);
    PruneForExport(copy, outcome);
    return QString();
}

namespace {

// The GEDCOM and web exports: the filter, the data choice, the pruning.
QString prepareWithDataFields(CGedDocument *copy, const CExportIndividuals &individuals,
                              const CExportDataFields &fields, CExportPreparation *outcome)
{
    const QString error = CheckIndividualsFilter(individuals);
    if (!error.isEmpty())
        return error;
    ApplyIndividualsFilter(copy, individuals, outcome);
    ApplyExportFieldOptions(copy, fields);
    PruneForExport(copy, outcome);
    return QString();
}

} // namespace

QString PrepareGEDCOMExport(CGedDocument *copy, const CExportIndividuals &individuals,
                            const CExportGEDCOMFields &fields, CExportPreparation *outcome)
{
    return prepareWithDataFields(copy, individuals, ExportDataFields(fields), outcome);
}

QString PrepareWebExport(CGedDocument *copy, const CExportIndividuals &individuals, const CExportWebFields &fields,
                         const CExportWebOptions &options, CExportPreparation *outcome)
{
    const QString error = prepareWithDataFields(copy, individuals, ExportDataFields(fields), outcome);
    if (error.isEmpty() && !options.showtaggedrecords)
        copy->UntagAll();
    return error;
}

int CountPossiblyLivingInFull(const CGedDocument &copy, const QDate &today)
{
    static const QStringList lifeEnds{GedTag::DEAT, GedTag::BURI, GedTag::CREM};
    const qint64 limit = today.addYears(-110).toJulianDay();
    int count = 0;
    for (const CGedRec *record : copy.Records()) {
        if (record->Type() != GedRecType::Indi)
            continue;
        const auto *individual = static_cast<const CGedIndiRec *>(record);
        if (individual->privatize)
            continue;
        bool ended = false;
        for (const CGedIndiEventDetail &event : individual->events)
            ended = ended || lifeEnds.contains(event.tag);
        if (ended)
            continue;
        CCmnDate born;
        bool open = false;
        if (!latestBirth(individual, &born, &open))
            born = individual->EstimatedBirthDate();
        if (open || !born.IsSet() || qint64(born.LastDay()) > limit)
            ++count;
    }
    return count;
}

namespace {

// Reads the written lines as they come, so counting never holds the whole
// written file (as large as the GEDCOM file) in memory.
class CDanglingPointerCounter : public QIODevice
{
public:
    explicit CDanglingPointerCounter(const CGedDocument &document) : m_document(document) {}
    int Dangling()
    {
        if (!m_line.isEmpty())
            check(m_line);
        m_line.clear();
        return m_dangling;
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        const char *end = data + size;
        while (data < end) {
            const char *newline = static_cast<const char *>(std::memchr(data, '\n', size_t(end - data)));
            if (!newline) {
                m_line.append(data, int(end - data));
                break;
            }
            m_line.append(data, int(newline - data));
            check(m_line);
            m_line.clear();
            data = newline + 1;
        }
        return size;
    }

private:
    void check(const QByteArray &line)
    {
        // "LEVEL TAG @ID@" below level 0; escapes ("@#D...@") and doubled
        // at signs are no pointers.
        static const QRegularExpression pointerLine(QStringLiteral("^[1-9][0-9]* [^ @]+ @([^@#][^@]*)@$"));
        if (!line.endsWith('@'))
            return;
        const QRegularExpressionMatch match = pointerLine.match(QString::fromUtf8(line));
        if (match.hasMatch() && !GedResolveXref(CGedXref(match.captured(1), 0), &m_document))
            ++m_dangling;
    }

    const CGedDocument &m_document;
    QByteArray m_line;
    int m_dangling = 0;
};

} // namespace

int CountDanglingPointers(const CGedDocument &document)
{
    CDanglingPointerCounter counter(document);
    counter.open(QIODevice::WriteOnly);
    CExportGEDCOMFormat format;
    format.codec = QStringLiteral("UTF-8");
    format.lineending = QStringLiteral("LF");
    format.writebom = false;
    format.exportunexpectedtags = true;
    format.exportnonstandardtags = true;
    CExportGEDCOMFields fields;
    fields.includealldata = true;
    if (!document.WriteGedcom(&counter, fields, format).error.isEmpty())
        return -1;
    return counter.Dangling();
}

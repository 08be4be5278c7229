// rootmere-bench indi FILE ID...: what the document model derives for
// individuals (names, key dates, life span, birth estimate, parents, families
// and children), one JSON line per individual.
#include "bench/benchsupport.h"

#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <cstdio>

namespace {

// Loads one file, then looks up each id in it and turns the person found into a JSON object. The
// lookup and the printing sit in runIndi, the reading of the model in describe, and two small
// helpers turn an absent record or date into an empty text so that the keys stay present. One
// document serves all ids, and its settings decide how names and dates are written.
QString recordId(const CGedRec *record)
{
    return record ? record->Xref() : QString();
}

QString dateText(const CGedDateValue &value, const CGedDocument &document)
{
    // No key date gives an empty text rather than the page's "?".
    if (value.kind == CGedDateValue::Empty)
        return QString();
    return value.Format(document.Settings().miscStyles.dateFormat, CCmnDate::Gregorian);
}

QJsonObject describe(const CGedIndiRec &person, const CGedDocument &document)
{
    // The case styles go to the full name and the surname only; the sort key is asked for without
    // them.
    const int givenStyle = document.Settings().miscStyles.forenameCaseConversion;
    const int surnameStyle = document.Settings().miscStyles.surnameCaseConversion;
    QJsonObject object;
    object.insert(QStringLiteral("id"), person.Xref());
    object.insert(QStringLiteral("name"), person.FullName(givenStyle, surnameStyle));
    object.insert(QStringLiteral("surname"), person.Surname(surnameStyle));
    object.insert(QStringLiteral("sort_key"), person.SortName());
    object.insert(QStringLiteral("sex"), person.IsMale()     ? QStringLiteral("M")
                                         : person.IsFemale() ? QStringLiteral("F")
                                                             : QStringLiteral("U"));
    object.insert(QStringLiteral("birth"), dateText(person.LifeStartDate(false), document));
    object.insert(QStringLiteral("death"), dateText(person.LifeEndDate(false), document));
    object.insert(QStringLiteral("life_span"), person.LifeSpan(1));
    const CCmnDate estimate = person.EstimatedBirthDate();
    // Without an estimate the key stays, with a JSON null, so it can't be mistaken for a year.
    object.insert(QStringLiteral("birth_estimate"),
                  estimate.IsSet() ? QJsonValue(estimate.LastYear(CCmnDate::Gregorian)) : QJsonValue());
    // May be null, in which case father, mother and family id all become empty texts; a family
    // with one spouse missing empties just that one.
    const CGedFamRec *parents = person.ComputeParentFamilies();
    object.insert(QStringLiteral("father"), recordId(parents ? parents->Husband() : nullptr));
    object.insert(QStringLiteral("mother"), recordId(parents ? parents->Wife() : nullptr));
    object.insert(QStringLiteral("parents_family"), recordId(parents));
    QJsonArray families;
    QJsonArray children;
    // Children of all the person's families go into one flat list, family by family: two families
    // with 2 and 1 children give 2 family ids and 3 child ids.
    for (const CGedSpouseFamilyEntry &entry : person.SpouseFamilyLinks()) {
        families.append(entry.first->Xref());
        for (const CGedIndiRec *child : entry.first->Children())
            children.append(child->Xref());
    }
    object.insert(QStringLiteral("spouse_families"), families);
    object.insert(QStringLiteral("children"), children);
    return object;
}

int runIndi(const QStringList &args)
{
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: rootmere-bench indi FILE ID...\n");
        return 2;
    }
    CGedDocument document;
    QString warnings;
    const QString error = document.Load(args.first(), 0, &warnings);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(args.first()), qPrintable(error));
        return 1;
    }
    int status = 0;
    for (int i = 1; i < args.size(); ++i) {
        QString id = args.at(i);
        // Accepts the id as GEDCOM writes it: "@I1@" has 4 characters, so the middle 2, "I1", are
        // kept. The size test leaves "@" and "@@" as they are.
        if (id.size() > 2 && id.startsWith(QLatin1Char('@')) && id.endsWith(QLatin1Char('@')))
            id = id.mid(1, id.size() - 2);
        // The cast gives null both for no record and for a record of another class, so one test
        // covers the two.
        const auto *person = dynamic_cast<const CGedIndiRec *>(document.FindRecord(id, GedRecType::Indi));
        if (!person) {
            QJsonObject missing;
            missing.insert(QStringLiteral("id"), id);
            missing.insert(QStringLiteral("error"), QStringLiteral("no individual with this id"));
            RmBench::printJson(missing);
            // An unknown id doesn't stop the run: the ids after it are still described, but the
            // exit code stays 1.
            status = 1;
            continue;
        }
        RmBench::printJson(describe(*person, document));
    }
    return status;
}

} // namespace

RM_BENCH_COMMAND("indi", "indi FILE ID...               names, dates, estimate, parents and families of individuals",
                 runIndi);

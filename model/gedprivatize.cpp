// What an export's preparation does to one record of the copy: the
// exclusion walk over descendants, and the privatizing of individuals and
// families, which strips everything but what keeps the tree together.
#include "foundation/cmntext.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "settings/exportsettings.h"

#include <QVector>

namespace {

QString initial(const QString &forename)
{
    const QChar letter = CmnFirstLetter(forename);
    return letter.isNull() ? QString() : QString(letter.toUpper());
}

} // namespace

QString PrivatizedGivenName(const QString &forenames, int method)
{
    const QString privatized = QStringLiteral("Privatized");
    const QStringList parts = forenames.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (method < CExportIndividuals::PrivatizeSurnameFirstInitial
        || method > CExportIndividuals::PrivatizeSurnameAllForenames || parts.isEmpty()
        || CmnFirstLetter(parts.first()).isNull())
        return privatized;
    const auto initials = [&parts](int from) {
        QString text;
        for (int i = from; i < parts.size(); ++i)
            text += initial(parts.at(i));
        return text;
    };
    switch (method) {
    case CExportIndividuals::PrivatizeSurnameFirstInitial:
        return initial(parts.first());
    case CExportIndividuals::PrivatizeSurnameAllInitials:
        return initials(0);
    case CExportIndividuals::PrivatizeSurnameFirstForename:
        return parts.first();
    case CExportIndividuals::PrivatizeSurnameFirstForenameAndInitials: {
        const QString rest = initials(1);
        return rest.isEmpty() ? parts.first() : parts.first() + QLatin1Char(' ') + rest;
    }
    default:
        return forenames;
    }
}

void CGedIndiRec::MarkDescendantsExcluded()
{
    // A walk over a list rather than the call stack: a long line of
    // descendants in a large file must not run the stack out.
    if (secondWalkVisited)
        return;
    secondWalkVisited = true;
    QVector<CGedIndiRec *> pending{this};
    while (!pending.isEmpty()) {
        const CGedIndiRec *individual = pending.takeLast();
        for (const CGedSpouseFamilyEntry &entry : individual->SpouseFamilyLinks()) {
            for (CGedIndiRec *child : entry.first->Children()) {
                child->exportMark = true;
                if (!child->secondWalkVisited) {
                    child->secondWalkVisited = true;
                    pending.append(child);
                }
            }
        }
    }
}

void CGedIndiRec::Privatize(const CExportIndividuals &settings)
{
    if (!privatize)
        return;
    const QString surname = Surname(0);
    const QString forenames = Forenames(0);

    // Nothing is left but the new name, the sex and the links to the
    // parents' families: every other line, read or not, goes.
    restriction.reset();
    events.clear();
    attributes.clear();
    ldsOrdinances.clear();
    spouseFamilyLinks.clear();
    submitters.clear();
    associations.clear();
    aliases.clear();
    ancestorInterests.clear();
    descendantInterests.clear();
    permanentRecordFileNumber.reset();
    ancestralFileNumber.reset();
    userReferences.clear();
    recordId.reset();
    changeDate.reset();
    notes.clear();
    citations.clear();
    multimediaLinks.clear();
    unparsed.clear();
    for (int i = 0; i < childFamilyLinks.size(); ++i) {
        CGedChildFamilyLink &link = childFamilyLinks[i];
        link.notes.clear();
        link.unparsed.clear();
    }

    names.clear();
    auto *name = new CGedPersonalName;
    name->tag = QStringLiteral("NAME");
    name->SetGivenAndSurname(PrivatizedGivenName(forenames, settings.privatizemethod), surname);
    names.append(name, nullptr);
    ClearDerivedData();
}

void CGedFamRec::Privatize()
{
    // The partners and the children stay, so the tree holds together.
    restriction.reset();
    events.clear();
    numberOfChildren.reset();
    submitters.clear();
    sealings.clear();
    userReferences.clear();
    recordId.reset();
    changeDate.reset();
    notes.clear();
    citations.clear();
    multimediaLinks.clear();
    unparsed.clear();
    privatized = true;
    ClearDerivedData();
}

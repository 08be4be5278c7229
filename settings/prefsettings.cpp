/*
 * Moves the display preference records between memory and stored settings, and supplies the
 * factory values that depend on the locale or on shared tag lists. One Serialize per record covers
 * both loading and storing: the accessor knows the direction and the group, and each call ties a
 * key to a field and to the same field of a defaults record. The key texts are the stored format,
 * so a renamed key loses what was saved under the old one and the field falls back to its default.
 * The date pattern is the one value checked after loading; the rest pass as the accessor delivers
 * them.
 */
#include "settings/prefsettings.h"

#include "foundation/cmnappdescriptor.h"
#include "foundation/cmndateparse.h"
#include "foundation/cmnlocale.h"
#include "foundation/cmnsettingsaccessor.h"

namespace {

// The GEDCOM tag groups the chronology lists start from.
const char kFamilyEvents[] = "ANUL,CENS,DIV,DIVF,ENGA,MARB,MARC,MARR,MARL,MARS,RESI,EVEN";
// Some tags stand in more than one group: CENS and EVEN are in both event lists, and RESI is a
// family event as well as an individual attribute. Taking such a tag out of one list leaves it in
// the other.
const char kIndividualEvents[] =
    "BIRT,CHR,DEAT,BURI,CREM,ADOP,BAPM,BARM,BASM,BLES,CHRA,CONF,FCOM,ORDN,NATU,EMIG,IMMI,CENS,PROB,WILL,GRAD,RETI,EVEN";
const char kIndividualAttributes[] = "CAST,DSCR,EDUC,IDNO,NATI,NCHI,NMR,OCCU,PROP,RELI,RESI,SSN,TITL,FACT";
// In GEDCOM these four ordinances belong to an individual. The sealing to a spouse, SLGS, is
// recorded with the family, and this list feeds only the fields for individual ordinances.
const char kLdsOrdinances[] = "BAPL,CONL,ENDL,SLGC";

// The program's date pattern; before the application has chosen it, the
// same choice made from the locale, so a record never starts without one.
QString programDateFormat()
{
    // Looked up at each call and not cached, so a record built before the application sets its
    // pattern can start with a different one from a record built afterwards.
    if (!CmnDefaultDateFormat.isEmpty())
        return CmnDefaultDateFormat;
    return CmnDateFormatForShortFormat(CmnSystemLocale().dateFormat(QLocale::ShortFormat));
}

bool isKnownDateFormat(const QString &pattern)
{
    // The empty test comes first, so an empty pattern is refused whatever the list of input
    // formats holds.
    return !pattern.isEmpty() && CmnDateInputFormats().contains(pattern);
}

// A stored empty text stays empty: the user cleared it on purpose.
void serializeText(const CCmnSettingsAccessor &accessor, const char *key, QString *member,
                   const QString &defaultValue)
{
    accessor.SerializeString(QLatin1String(key), member, defaultValue);
}

} // namespace

// A group that holds only "smallthumbnailpixelextent" with 64, loaded with factory defaults, gives
// a small extent of 64, a large one of 200 and life-span style 1 for index targets: each key falls
// back by itself, not the group as a whole.
void CMiscSettings::Serialize(const CCmnSettingsAccessor &accessor, const CMiscSettings &defaults)
{
    accessor.SerializeInt(QStringLiteral("includelifespaninindextargets"), &lifeSpanInIndexTargets,
                          defaults.lifeSpanInIndexTargets);
    accessor.SerializeInt(QStringLiteral("includelifespaninrecordnames"), &lifeSpanInRecordNames,
                          defaults.lifeSpanInRecordNames);
    accessor.SerializeBool(QStringLiteral("enableldsspecifics"), &enableLdsSpecifics, defaults.enableLdsSpecifics);
    accessor.SerializeBool(QStringLiteral("includehierarchicalplacenameindexentries"),
                           &hierarchicalPlaceIndexEntries, defaults.hierarchicalPlaceIndexEntries);
    accessor.SerializeString(QStringLiteral("lifestartalternateevents"), &lifeStartAlternateEvents,
                             defaults.lifeStartAlternateEvents);
    accessor.SerializeString(QStringLiteral("lifeendalternateevents"), &lifeEndAlternateEvents,
                             defaults.lifeEndAlternateEvents);
    accessor.SerializeString(QStringLiteral("familystartalternateevents"), &familyStartAlternateEvents,
                             defaults.familyStartAlternateEvents);
    accessor.SerializeBool(QStringLiteral("displayfullpersonalnamestructures"), &displayFullPersonalNameStructures,
                           defaults.displayFullPersonalNameStructures);
    accessor.SerializeInt(QStringLiteral("smallthumbnailpixelextent"), &smallThumbnailPixelExtent,
                          defaults.smallThumbnailPixelExtent);
    accessor.SerializeInt(QStringLiteral("largethumbnailpixelextent"), &largeThumbnailPixelExtent,
                          defaults.largeThumbnailPixelExtent);
}

// The pattern is known only at run time, so it is set here while the other fields have their
// values in the class. A default constructed record can therefore serve as the defaults record and
// already carries a date pattern.
CMiscStyles::CMiscStyles()
    : dateFormat(programDateFormat())
{
}

void CMiscStyles::Serialize(const CCmnSettingsAccessor &accessor, const CMiscStyles &defaults)
{
    serializeText(accessor, "dateformat", &dateFormat, defaults.dateFormat);
    // The check has to follow the read, which accepts any stored text, even an empty one. The
    // defaults record is tested too, because its own pattern may be unknown; only then is the
    // program's pattern used. A stored "" with a known default pattern thus loads as that default.
    // Storing skips the check and writes the field as it stands.
    if (accessor.IsLoading() && !isKnownDateFormat(dateFormat))
        dateFormat = isKnownDateFormat(defaults.dateFormat) ? defaults.dateFormat : programDateFormat();
    serializeText(accessor, "basefont", &baseFont, defaults.baseFont);
    accessor.SerializeInt(QStringLiteral("forenamecaseconversion"), &forenameCaseConversion,
                          defaults.forenameCaseConversion);
    accessor.SerializeInt(QStringLiteral("surnamecaseconversion"), &surnameCaseConversion,
                          defaults.surnameCaseConversion);
    accessor.SerializeInt(QStringLiteral("placenamecaseconversion"), &placeNameCaseConversion,
                          defaults.placeNameCaseConversion);
    // Widths travel as texts with their unit, such as "7em", so the stored value is the CSS text
    // itself, and a width the user cleared comes back empty, not as the default.
    serializeText(accessor, "multimediaitemdetailsthumbnailwidth", &multimediaItemDetailsThumbnailWidth,
                  defaults.multimediaItemDetailsThumbnailWidth);
    accessor.SerializeInt(QStringLiteral("gallerycolumns"), &galleryColumns, defaults.galleryColumns);
    serializeText(accessor, "gallerythumbnailwidth", &galleryThumbnailWidth, defaults.galleryThumbnailWidth);
    serializeText(accessor, "gallerylinkedmultimediaitemsthumbnailwidth", &galleryLinkedMultimediaItemsThumbnailWidth,
                  defaults.galleryLinkedMultimediaItemsThumbnailWidth);
    accessor.SerializeBool(QStringLiteral("gallerycaptionstotheright"), &galleryCaptionsToTheRight,
                           defaults.galleryCaptionsToTheRight);
    accessor.SerializeBool(QStringLiteral("enablealternatingtablebackgrounds"), &enableAlternatingTableBackgrounds,
                           defaults.enableAlternatingTableBackgrounds);
    accessor.SerializeBool(QStringLiteral("detailstabincludestable"), &detailsTabIncludesTable,
                           defaults.detailsTabIncludesTable);
    accessor.SerializeBool(QStringLiteral("detailstabincludesnarrative"), &detailsTabIncludesNarrative,
                           defaults.detailsTabIncludesNarrative);
    accessor.SerializeBool(QStringLiteral("detailstabincludesphoto"), &detailsTabIncludesPhoto,
                           defaults.detailsTabIncludesPhoto);
    serializeText(accessor, "detailstabphotowidth", &detailsTabPhotoWidth, defaults.detailsTabPhotoWidth);
    accessor.SerializeBool(QStringLiteral("detailstabincludeschildnarrative"), &detailsTabIncludesChildNarrative,
                           defaults.detailsTabIncludesChildNarrative);
    accessor.SerializeBool(QStringLiteral("detailstabincludeschildphoto"), &detailsTabIncludesChildPhoto,
                           defaults.detailsTabIncludesChildPhoto);
    serializeText(accessor, "detailstabchildphotowidth", &detailsTabChildPhotoWidth,
                  defaults.detailsTabChildPhotoWidth);
    // Singular and plural are separate texts and neither is derived from the other: changing
    // "Surname" to "Family name" leaves the plural at "Surnames" until that is changed too.
    serializeText(accessor, "forenamesingular", &forenameSingular, defaults.forenameSingular);
    serializeText(accessor, "forenameplural", &forenamePlural, defaults.forenamePlural);
    serializeText(accessor, "surnamesingular", &surnameSingular, defaults.surnameSingular);
    serializeText(accessor, "surnameplural", &surnamePlural, defaults.surnamePlural);
    // Empty is a choice of its own here, the full width of the view, so it must not be replaced by
    // the default "80.0em" in the way an empty date pattern is replaced.
    serializeText(accessor, "centredpagewidth", &centredPageWidth, defaults.centredPageWidth);
}

// The factory colours are given by name but stored as numbers, so an untouched navy is written as
// #000080 and gray as #808080.
void CMiscColors::Serialize(const CCmnSettingsAccessor &accessor, const CMiscColors &defaults)
{
    accessor.SerializeColor(QStringLiteral("linknormal"), &linkNormal, defaults.linkNormal);
    accessor.SerializeColor(QStringLiteral("linkvisited"), &linkVisited, defaults.linkVisited);
    accessor.SerializeColor(QStringLiteral("linkfocus"), &linkFocus, defaults.linkFocus);
    accessor.SerializeColor(QStringLiteral("linkhover"), &linkHover, defaults.linkHover);
    accessor.SerializeColor(QStringLiteral("linkactive"), &linkActive, defaults.linkActive);
}

// Assigns all seven fields, so it works on a used record as well as on a new one. Call it on the
// defaults record before passing that to Serialize; otherwise missing keys take the values from
// the class, and citations, for example, would load as ShowEmbedded at record level instead of
// ShowAsFootnotes.
void CRefsStyles::SetKindDefaults(int kind)
{
    embedIndirectRecordLinks = true;
    footnoteRefTextColor = QColor(Qt::black);
    // Each kind gets its own style of mark, which keeps the factory footnotes apart on a page: 1,
    // 2, 3 for notes, i, ii, iii for citations and a, b, c for multimedia.
    switch (kind) {
    case Multimedia:
        // The numbering is set below even though nothing is shown at any level, so it is ready
        // once the user turns one of the levels on.
        kindRecordLevel = kindFieldLevel = kindFootnoteLevel = NotShown;
        embedIndirectRecords = true;
        footnoteNumbering = ALPHABETICLOWER;
        break;
    case Citations:
        kindRecordLevel = kindFieldLevel = kindFootnoteLevel = ShowAsFootnotes;
        embedIndirectRecords = false;
        footnoteNumbering = ROMANLOWER;
        break;
    // The footnote level becomes ShowAsFootnotes here, while the class starts it as ShowEmbedded,
    // so a record that was only default constructed does not equal one given the notes defaults.
    default: // notes, and any kind the program does not know
        kindRecordLevel = ShowEmbedded;
        kindFieldLevel = kindFootnoteLevel = ShowAsFootnotes;
        embedIndirectRecords = true;
        footnoteNumbering = ARABIC;
        break;
    }
}

// The record does not hold its kind, and all three kinds use the same keys. The caller must narrow
// the accessor to the group of the right kind and pass defaults made for that same kind.
void CRefsStyles::Serialize(const CCmnSettingsAccessor &accessor, const CRefsStyles &defaults)
{
    // Display kinds and numbering styles are stored as the numbers of their enums, so existing
    // enumerators must keep their values and a new one needs an unused number.
    accessor.SerializeInt(QStringLiteral("kindrecordlevel"), &kindRecordLevel, defaults.kindRecordLevel);
    accessor.SerializeInt(QStringLiteral("kindfieldlevel"), &kindFieldLevel, defaults.kindFieldLevel);
    accessor.SerializeInt(QStringLiteral("kindfootnotelevel"), &kindFootnoteLevel, defaults.kindFootnoteLevel);
    accessor.SerializeBool(QStringLiteral("embedindirectrecords"), &embedIndirectRecords,
                           defaults.embedIndirectRecords);
    accessor.SerializeBool(QStringLiteral("embedindirectrecordlinks"), &embedIndirectRecordLinks,
                           defaults.embedIndirectRecordLinks);
    accessor.SerializeInt(QStringLiteral("footnotenumbering"), &footnoteNumbering, defaults.footnoteNumbering);
    // Kept under a key of its own so the user's mark colour survives a restart.
    accessor.SerializeColor(QStringLiteral("footnotereftextcolor"), &footnoteRefTextColor,
                            defaults.footnoteRefTextColor);
}

// Every list starts with its full tag group, and the child and spouse lists start alike, so the
// user narrows the chronology by removing tags.
CIndiChronSettings::CIndiChronSettings()
    : includesEventsFromFamiliesAsAChild(QLatin1String(kFamilyEvents)),
      includesEventsFromFamiliesAsASpouse(QLatin1String(kFamilyEvents)),
      includesChildEvents(QLatin1String(kIndividualEvents)),
      includesChildAttributes(QLatin1String(kIndividualAttributes)),
      includesChildLdsIndividualOrdinances(QLatin1String(kLdsOrdinances)),
      includesSpouseEvents(QLatin1String(kIndividualEvents)),
      includesSpouseAttributes(QLatin1String(kIndividualAttributes)),
      includesSpouseLdsIndividualOrdinances(QLatin1String(kLdsOrdinances))
{
}

// A list the user has emptied is stored as empty text and loads as empty, so none of its tags are
// chosen. Only a missing key brings back the full factory list.
void CIndiChronSettings::Serialize(const CCmnSettingsAccessor &accessor, const CIndiChronSettings &defaults)
{
    serializeText(accessor, "includeseventsfromfamiliesasachild", &includesEventsFromFamiliesAsAChild,
                  defaults.includesEventsFromFamiliesAsAChild);
    serializeText(accessor, "includeseventsfromfamiliesasaspouse", &includesEventsFromFamiliesAsASpouse,
                  defaults.includesEventsFromFamiliesAsASpouse);
    serializeText(accessor, "includeschildevents", &includesChildEvents, defaults.includesChildEvents);
    serializeText(accessor, "includeschildattributes", &includesChildAttributes, defaults.includesChildAttributes);
    serializeText(accessor, "includeschildldsindividualordinances", &includesChildLdsIndividualOrdinances,
                  defaults.includesChildLdsIndividualOrdinances);
    serializeText(accessor, "includesspouseevents", &includesSpouseEvents, defaults.includesSpouseEvents);
    serializeText(accessor, "includesspouseattributes", &includesSpouseAttributes, defaults.includesSpouseAttributes);
    serializeText(accessor, "includesspouseldsindividualordinances", &includesSpouseLdsIndividualOrdinances,
                  defaults.includesSpouseLdsIndividualOrdinances);
    accessor.SerializeBool(QStringLiteral("includeschildren"), &includesChildren, defaults.includesChildren);
}

// There are no lists of family events in this record, so the family tag group plays no part; only
// the spouses and the children have lists.
CFamChronSettings::CFamChronSettings()
    : includesSpouseEvents(QLatin1String(kIndividualEvents)),
      includesSpouseAttributes(QLatin1String(kIndividualAttributes)),
      includesSpouseLdsIndividualOrdinances(QLatin1String(kLdsOrdinances)),
      includesChildEvents(QLatin1String(kIndividualEvents)),
      includesChildAttributes(QLatin1String(kIndividualAttributes)),
      includesChildLdsIndividualOrdinances(QLatin1String(kLdsOrdinances))
{
}

// All seven keys also occur in the individual's chronology record, so only the group of the
// accessor keeps the two apart. Given the other group, this would load that record's choices
// without any sign of error.
void CFamChronSettings::Serialize(const CCmnSettingsAccessor &accessor, const CFamChronSettings &defaults)
{
    serializeText(accessor, "includesspouseevents", &includesSpouseEvents, defaults.includesSpouseEvents);
    serializeText(accessor, "includesspouseattributes", &includesSpouseAttributes, defaults.includesSpouseAttributes);
    serializeText(accessor, "includesspouseldsindividualordinances", &includesSpouseLdsIndividualOrdinances,
                  defaults.includesSpouseLdsIndividualOrdinances);
    serializeText(accessor, "includeschildevents", &includesChildEvents, defaults.includesChildEvents);
    serializeText(accessor, "includeschildattributes", &includesChildAttributes, defaults.includesChildAttributes);
    serializeText(accessor, "includeschildldsindividualordinances", &includesChildLdsIndividualOrdinances,
                  defaults.includesChildLdsIndividualOrdinances);
    accessor.SerializeBool(QStringLiteral("includeschildren"), &includesChildren, defaults.includesChildren);
}

// The parameters are unnamed because no key is read or written; the signature matches that of the
// other records.
void CMiscAdvSettings::Serialize(const CCmnSettingsAccessor &, const CMiscAdvSettings &) {}

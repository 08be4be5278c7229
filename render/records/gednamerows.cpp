// Personal names, their pieces and variants, and places as field rows.
#include "gedcom/gedcasestyle.h"
#include "gedcom/gedname.h"
#include "gedcom/gedplace.h"
#include "model/geddocument.h"
#include "pages/gedattachmentwalk.h"
#include "render/records/gedfieldrowsupport.h"
#include "render/records/gedvaluetext.h"

using namespace GedRefFlags;

namespace {

int forenameStyle(const CGedRenderContext &context)
{
    return context.document->Settings().miscStyles.forenameCaseConversion;
}

int surnameStyle(const CGedRenderContext &context)
{
    return context.document->Settings().miscStyles.surnameCaseConversion;
}

bool hasPieces(const TGedOwnedPtr<CGedPersonalNamePieces> &pieces)
{
    // Absent pieces and pieces that are present but hold nothing both count as none.
    return pieces && pieces->HasAnyPiece();
}

// Whether the name holds more than its NAME value, so its value row is
// labelled "Full Name" among the rows of the rest.
bool holdsMoreThanValue(const CGedPersonalName &name)
{
    const CGedNameRareParts &variants = name.rare.Get();
    // The name's own pieces are a direct member, while those of the variants are pointers that may
    // be null, hence hasPieces for them. A name with just its value gets no label; a TYPE or a
    // single piece is enough for "Full Name".
    return name.type || name.pieces.HasAnyPiece() || variants.phonetic || variants.phoneticType
        || hasPieces(variants.phoneticPieces) || variants.romanized || variants.romanizedType
        || hasPieces(variants.romanizedPieces);
}

// One variant's parts, with the labels already chosen for the form being written. The first three
// members refer to pointers owned by the name's rare parts, so an instance must not outlive the
// name; it is built in place for each variantBlock call. The element serves both as the descent's
// second argument and as the step in the marker path.
struct CVariant
{
    const TGedOwnedPtr<CGedValue> &value;
    const TGedOwnedPtr<CGedValue> &type;
    const TGedOwnedPtr<CGedPersonalNamePieces> &pieces;
    QString valueLabel;
    QString descentLabel;
    QString element;
    QString typeLabel;
};

// A FONE or ROMN variant: its value, then its TYPE and pieces one level
// down. The marks of the pieces' attachments are the variant's own, so a
// variant whose rows take none of them gets its own "See Footnote".
void variantBlock(CGedRowWriter &nameWriter, const CVariant &variant)
{
    const CGedRenderContext &context = nameWriter.context;
    CGedMarkerList variantMarks;
    // Without pieces there are no attachments to collect, and without a marker set there is
    // nowhere to put them; the variant then has no marks.
    if (variant.pieces && context.markers) {
        const CGedPath path = ExtendPath(context.pathElements, variant.element);
        // Only kinds the reference flags send to footnotes are collected here. Embedded ones are
        // written later by the pieces' own rows.
        if ((context.refFlags & NoteFootnotes) && !variant.pieces->notes.isEmpty())
            CollectNoteStructures(variant.pieces->notes, context.document, ExtendPath(path, QStringLiteral("Note")),
                                  *context.markers);
        if ((context.refFlags & CitationFootnotes) && !variant.pieces->citations.isEmpty())
            CollectSourceCitations(variant.pieces->citations, context.document,
                                   ExtendPath(path, QStringLiteral("Citation")), *context.markers);
        variantMarks = context.markers->BuildMarkerList(context.document);
    }
    // Shares the rows of the name but carries separate marks, so the variant's rows neither use up
    // the name's marks nor show them.
    CGedRowWriter writer(context, nameWriter.rows, variantMarks);
    if (variant.value) {
        // The tag-path form shows the value as stored; the case styles apply to display words
        // alone.
        const QString text = writer.TagForm() ? variant.value->value
                                              : FormatNameValue(variant.value->value, forenameStyle(context),
                                                                surnameStyle(context));
        // The label in the variant already fits the form, so DisplayRow serves both: RowIn labels
        // every row in the tag-path form as well.
        writer.DisplayRow(variant.valueLabel, text);
    }
    if (variant.type || variant.pieces) {
        const CGedRenderContext below = context.Descend(variant.descentLabel, variant.element);
        if (variant.type)
            writer.RowIn(below, variant.typeLabel, variant.type->value);
        // The pieces receive the marks that the value and TYPE rows left. If no piece row takes
        // them either, the Finish of the pieces writes the "See Footnote".
        if (variant.pieces)
            writer.Append(variant.pieces->BuildFieldRows(below, writer.TakeMarks()));
    }
    writer.Finish();
}

} // namespace

CGedFieldRows CGedPersonalNamePieces::BuildFieldRows(CGedRenderContext context, const CGedMarkerList &marks) const
{
    CGedFieldRows rows;
    CGedRowWriter writer(context, rows, marks);
    const CMiscStyles &styles = context.document->Settings().miscStyles;
    if (writer.OwnRows()) {
        const bool tags = writer.TagForm();
        // Writes one piece, or nothing when it is absent: as stored under its tag in the tag-path
        // form, in the given case style under its display label otherwise.
        const auto piece = [&](const TGedOwnedPtr<CGedValue> &value, const char *tagLabel, const QString &label,
                               int style) {
            if (value)
                writer.Row(QLatin1String(tagLabel), label, tags ? value->value : ApplyCaseStyle(style, value->value));
        };
        // A style past the styles leaves the text as stored.
        constexpr int asStored = -1;
        // Prefix and nickname follow the forename style, while the surname prefix and the suffix
        // keep their stored case. The display labels of given name and surname come from the
        // settings.
        piece(prefix, "NPFX", QStringLiteral("Prefix"), styles.forenameCaseConversion);
        piece(given, "GIVN", styles.forenameSingular, styles.forenameCaseConversion);
        piece(nickname, "NICK", QStringLiteral("Nickname"), styles.forenameCaseConversion);
        piece(surnamePrefix, "SPFX", QStringLiteral("%1 Prefix").arg(styles.surnameSingular), asStored);
        piece(surname, "SURN", styles.surnameSingular, styles.surnameCaseConversion);
        piece(suffix, "NSFX", QStringLiteral("Suffix"), asStored);
    }
    // The tag-path form keeps the file's order of SOUR before NOTE.
    if (writer.TagForm()) {
        writer.Citations(citations);
        writer.Notes(notes);
    } else {
        writer.Notes(notes);
        writer.Citations(citations);
    }
    writer.Finish();
    return rows;
}

// Writes the name in one of three ways: all parts under their tags, all parts in display words
// when the settings ask for full name structures, or else just the composed full name in one row.
CGedFieldRows CGedPersonalName::BuildFieldRows(CGedRenderContext context, const CGedMarkerList &marks) const
{
    CGedFieldRows rows;
    CGedRowWriter writer(context, rows, marks);
    const int given = forenameStyle(context);
    const int family = surnameStyle(context);
    const CGedNameRareParts &variants = rare.Get();
    if (writer.TagForm()) {
        // The empty label stands for the name's own line rather than a tag below it. This row is
        // written in every case and takes the name's marks, so the pieces get an empty list.
        writer.TagRow(QString(), value);
        if (type)
            writer.TagRow(QStringLiteral("TYPE"), type->value);
        writer.Append(pieces.BuildFieldRows(context, CGedMarkerList()));
        variantBlock(writer, {variants.phonetic, variants.phoneticType, variants.phoneticPieces,
                              QStringLiteral("FONE"), QStringLiteral("FONE"), QStringLiteral("Phonetic Name"),
                              QStringLiteral("TYPE")});
        variantBlock(writer, {variants.romanized, variants.romanizedType, variants.romanizedPieces,
                              QStringLiteral("ROMN"), QStringLiteral("ROMN"), QStringLiteral("Romanized Name"),
                              QStringLiteral("TYPE")});
    } else if (context.document->Settings().miscSettings.displayFullPersonalNameStructures) {
        if (writer.OwnRows()) {
            writer.DisplayRow(holdsMoreThanValue(*this) ? QStringLiteral("Full Name") : QString(),
                              FormatNameValue(value, given, family));
            if (type)
                writer.DisplayRow(QStringLiteral("Name Type"), type->value);
        }
        // Also under AttachmentsOnly: the pieces' embedded notes and
        // citations still come out.
        writer.Append(pieces.BuildFieldRows(context, CGedMarkerList()));
        // variantBlock does not look at AttachmentsOnly for its value row, so this test keeps the
        // variants out. Notes and citations of the variants' pieces are then left out too.
        if (writer.OwnRows()) {
            const QString phoneticLabel = QStringLiteral("Phonetic Name");
            const QString romanizedLabel = QStringLiteral("Romanized Name");
            variantBlock(writer, {variants.phonetic, variants.phoneticType, variants.phoneticPieces, phoneticLabel,
                                  phoneticLabel, phoneticLabel, QStringLiteral("Name Type")});
            variantBlock(writer, {variants.romanized, variants.romanizedType, variants.romanizedPieces,
                                  romanizedLabel, romanizedLabel, romanizedLabel, QStringLiteral("Name Type")});
        }
    } else if (writer.OwnRows()) {
        // The short form leaves out the pieces and variants, and with them their embedded notes
        // and citations.
        writer.DisplayRow(QString(), FullName(given, family));
    }
    // Marks are left here only under AttachmentsOnly; in every other case the first row of the
    // name has already taken them.
    writer.Finish();
    return rows;
}

CGedFieldRows CGedPlace::BuildFieldRows(CGedRenderContext context, const CGedMarkerList &marks) const
{
    const CGedPlaceRareParts &parts = rare.Get();
    CGedFieldRows rows;
    CGedRowWriter writer(context, rows, marks);
    if (writer.TagForm()) {
        writer.TagRow(QString(), name);
        if (parts.form)
            writer.TagRow(QStringLiteral("FORM"), parts.form->value);
        // A variant's TYPE row comes even when it has none, so the two rows
        // of each variant stay paired.
        for (int i = 0; i < parts.phoneticValues.size(); ++i) {
            // The index runs over the values, so at is within range, while value(i) gives an empty
            // string where the list of types is shorter: with two FONE values and one type, the
            // second FONE.TYPE row is empty.
            writer.TagRow(QStringLiteral("FONE"), parts.phoneticValues.at(i));
            writer.TagRow(QStringLiteral("FONE.TYPE"), parts.phoneticTypes.value(i));
        }
        for (int i = 0; i < parts.romanizedValues.size(); ++i) {
            writer.TagRow(QStringLiteral("ROMN"), parts.romanizedValues.at(i));
            writer.TagRow(QStringLiteral("ROMN.TYPE"), parts.romanizedTypes.value(i));
        }
        if (parts.latitude)
            writer.TagRow(QStringLiteral("MAP.LATI"), parts.latitude->value);
        if (parts.longitude)
            writer.TagRow(QStringLiteral("MAP.LONG"), parts.longitude->value);
    } else if (writer.OwnRows()) {
        // The "Place" label is used only at the top of a path; below another structure the row
        // gets an empty label.
        writer.DisplayRow(context.path.isEmpty() ? QStringLiteral("Place") : QString(),
                          ApplyCaseStyle(context.document->Settings().miscStyles.placeNameCaseConversion, name));
        if (parts.form)
            writer.DisplayRow(QStringLiteral("Form"), parts.form->value);
        const auto variantText = [](const QString &text, const QString &type) {
            // A variant Roma with type italian reads "Roma (italian)", one without a type just
            // "Roma". Filling both places in a single arg call keeps a %1 or %2 inside a place
            // name from being replaced.
            return type.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, type);
        };
        for (int i = 0; i < parts.phoneticValues.size(); ++i)
            writer.DisplayRow(QStringLiteral("Phonetic"),
                              variantText(parts.phoneticValues.at(i), parts.phoneticTypes.value(i)));
        for (int i = 0; i < parts.romanizedValues.size(); ++i)
            writer.DisplayRow(QStringLiteral("Romanized"),
                              variantText(parts.romanizedValues.at(i), parts.romanizedTypes.value(i)));
        if (parts.latitude)
            writer.DisplayRow(QStringLiteral("Latitude"), parts.latitude->value);
        if (parts.longitude)
            writer.DisplayRow(QStringLiteral("Longitude"), parts.longitude->value);
    }
    // Stands outside the branches, so the notes also come when AttachmentsOnly leaves out the
    // place's own rows. They do not draw on the writer's marks, so in that case Finish adds the
    // "See Footnote" after them.
    writer.Notes(notes);
    writer.Finish();
    return rows;
}

/*
 * Holds the built-in look of the three kinds of chart and moves it to and from stored settings.
 * Constructors fill in the starting values; the Serialize methods then pass the accessor a key,
 * the member's address and a fallback taken from a second settings object that the caller
 * supplies. Nested records such as colours, borders and box sizes go through a child accessor
 * under their own key, while the settings common to the charts lie on the same level as each
 * chart's own. The two ToCss methods turn colours and borders into inline style text.
 */
#include "settings/chartsettings.h"

#include "foundation/cmnsettingsaccessor.h"

namespace {

// Text colour first, background second; both are plain strings, so swapped arguments would compile
// unnoticed. The extra CSS keeps the value its own type gives it.
CChartBoxColors makeColours(const char *text, const char *background)
{
    CChartBoxColors colours;
    colours.text = QLatin1String(text);
    colours.background = QLatin1String(background);
    return colours;
}

// Gives style and colour only. The border's thickness belongs to the box geometry, so it is not
// set here.
CChartBoxBorder makeBorder(const char *color)
{
    CChartBoxBorder border;
    border.style = QStringLiteral("solid");
    border.color = QLatin1String(color);
    return border;
}

// Every geometry shares padding and border; only the interior differs.
CChartBoxGeometry makeGeometry(double width, double height)
{
    CChartBoxGeometry geometry;
    geometry.interior = QSizeF(width, height);
    return geometry;
}

// Texts keep a stored empty value: a colour the user cleared stays cleared.
void serializeText(const CCmnSettingsAccessor &accessor, const char *key, QString *member,
                   const QString &defaultValue)
{
    accessor.SerializeString(QLatin1String(key), member, defaultValue);
}

// The child accessor gives each nested record a key space of its own, so "text" under
// "malecolours" and "text" under "femalecolours" do not collide. Any type with a matching
// Serialize method can be passed; geometry, colours, borders and details all come through here.
template <class SubRecord>
void serializeChild(const CCmnSettingsAccessor &accessor, const char *key, SubRecord *member,
                    const SubRecord &defaults)
{
    member->Serialize(accessor.Child(QLatin1String(key)), defaults);
}

} // namespace

// The fallbacks come from the record passed in, not from this type's own initial values. That is
// how one geometry type can fall back to 18 by 8 for a pedigree box and 15 by 11 for a descendant
// box. The key strings name the stored values, so changing one cuts the member off from what was
// saved under the old key.
void CChartBoxGeometry::Serialize(const CCmnSettingsAccessor &accessor, const CChartBoxGeometry &defaults)
{
    accessor.SerializeDouble(QStringLiteral("borderthickness"), &borderThickness, defaults.borderThickness);
    accessor.SerializeDouble(QStringLiteral("padding"), &padding, defaults.padding);
    accessor.SerializeSizeF(QStringLiteral("interior"), &interior, defaults.interior);
}

// The life span setting is stored as an integer, unlike the two plain switches that follow it, so
// it can't be handled with SerializeBool without changing its type.
void CChartBoxDetails::Serialize(const CCmnSettingsAccessor &accessor, const CChartBoxDetails &defaults)
{
    accessor.SerializeInt(QStringLiteral("includelifespan"), &includeLifeSpan, defaults.includeLifeSpan);
    accessor.SerializeBool(QStringLiteral("includebirthplace"), &includeBirthPlace, defaults.includeBirthPlace);
    accessor.SerializeBool(QStringLiteral("includethumbnail"), &includeThumbnail, defaults.includeThumbnail);
    accessor.SerializeDouble(QStringLiteral("thumbnailwidthem"), &thumbnailWidthEm, defaults.thumbnailWidthEm);
}

void CChartBoxBorder::Serialize(const CCmnSettingsAccessor &accessor, const CChartBoxBorder &defaults)
{
    serializeText(accessor, "color", &color, defaults.color);
    serializeText(accessor, "style", &style, defaults.style);
}

// An empty style or colour leaves out its whole declaration instead of writing one without a
// value. A solid border in #0341F1 gives "border-style:solid;border-color:#0341F1;". The width is
// not part of the result, as this record doesn't hold it.
QString CChartBoxBorder::ToCss() const
{
    QString css;
    if (!style.isEmpty())
        css += QLatin1String("border-style:") + style + QLatin1Char(';');
    if (!color.isEmpty())
        css += QLatin1String("border-color:") + color + QLatin1Char(';');
    return css;
}

// Each declaration ends in a semicolon, so the pieces can simply be joined: text #0341F1 on
// #A2BAFE gives "color:#0341F1;background-color:#A2BAFE;" followed by the extra CSS.
QString CChartBoxColors::ToCss() const
{
    QString css;
    if (!text.isEmpty())
        css += QLatin1String("color:") + text + QLatin1Char(';');
    if (!background.isEmpty())
        css += QLatin1String("background-color:") + background + QLatin1Char(';');
    // The extra CSS goes last because a later declaration of the same property wins in CSS, which
    // lets it override the two colours above. It is added even when both colours are empty.
    return css + extraCss;
}

// The "extracss" key here sits inside a colour record's child, apart from the chart-wide key of
// the same name.
void CChartBoxColors::Serialize(const CCmnSettingsAccessor &accessor, const CChartBoxColors &defaults)
{
    serializeText(accessor, "background", &background, defaults.background);
    serializeText(accessor, "text", &text, defaults.text);
    serializeText(accessor, "extracss", &extraCss, defaults.extraCss);
}

// Starting values shared by the chart kinds. Each border repeats the text colour of its box, so a
// change to one of these colours has to be made in both places to keep them matched.
CChartCommonSettings::CChartCommonSettings()
    : margin(0.5, 0.5),
      connectorThickness(0.5),
      connectorColor(QStringLiteral("#dddddd")),
      maleColours(makeColours("#0341F1", "#A2BAFE")),
      maleBorder(makeBorder("#0341F1")),
      femaleColours(makeColours("#F30303", "#FEACAC")),
      femaleBorder(makeBorder("#F30303")),
      font(QStringLiteral("auto")),
      extraCss(QStringLiteral("text-align:center;")),
      footnotesEnabled(true)
{
}

// Works on the chart's own accessor, not on a child, so these keys share one level with those of
// the derived chart. A chart must therefore not use a key such as "margin" or "font" for something
// else.
void CChartCommonSettings::SerializeCommon(const CCmnSettingsAccessor &accessor,
                                           const CChartCommonSettings &defaults)
{
    accessor.SerializeSizeF(QStringLiteral("margin"), &margin, defaults.margin);
    accessor.SerializeDouble(QStringLiteral("connectorthickness"), &connectorThickness, defaults.connectorThickness);
    serializeText(accessor, "connectorcolor", &connectorColor, defaults.connectorColor);
    serializeChild(accessor, "malecolours", &maleColours, defaults.maleColours);
    serializeChild(accessor, "maleborder", &maleBorder, defaults.maleBorder);
    serializeChild(accessor, "femalecolours", &femaleColours, defaults.femaleColours);
    serializeChild(accessor, "femaleborder", &femaleBorder, defaults.femaleBorder);
    serializeText(accessor, "font", &font, defaults.font);
    serializeText(accessor, "extracss", &extraCss, defaults.extraCss);
    accessor.SerializeBool(QStringLiteral("footnotesenabled"), &footnotesEnabled, defaults.footnotesEnabled);
}

// The root and ancestor boxes start at the same size but are separate members, so either can be
// changed alone. The details record is not listed and keeps the values its own type gives it.
CPedChartSettings::CPedChartSettings()
    : boxGap(1.5, 1.5),
      rootColours(makeColours("#633D3E", "#EFE5E5")),
      rootBorder(makeBorder("#633D3E")),
      ancestorBoxGeometry(makeGeometry(18, 8)),
      rootBoxGeometry(makeGeometry(18, 8))
{
}

// The full defaults object is passed on to SerializeCommon, which reads only the shared part of
// it. A new member needs a line here as well as a starting value, or its setting won't be stored.
void CPedChartSettings::Serialize(const CCmnSettingsAccessor &accessor, const CPedChartSettings &defaults)
{
    SerializeCommon(accessor, defaults);
    accessor.SerializeSizeF(QStringLiteral("boxgap"), &boxGap, defaults.boxGap);
    serializeChild(accessor, "rootcolours", &rootColours, defaults.rootColours);
    serializeChild(accessor, "rootborder", &rootBorder, defaults.rootBorder);
    serializeChild(accessor, "ancestorboxgeometry", &ancestorBoxGeometry, defaults.ancestorBoxGeometry);
    serializeChild(accessor, "rootboxgeometry", &rootBoxGeometry, defaults.rootBoxGeometry);
    serializeChild(accessor, "details", &details, defaults.details);
}

// Subject boxes start in the same colours as the pedigree chart's root box, though the values are
// written out in both constructors and nothing ties them together.
CDescChartSettings::CDescChartSettings()
    : descendantGap(3, 1.5),
      spouseGap(1, 1),
      descendantBoxGeometry(makeGeometry(15, 11)),
      spouseBoxGeometry(makeGeometry(15, 11)),
      unknownSexColours(makeColours("#000000", "#FFF6BD")),
      unknownSexBorder(makeBorder("#000000")),
      spouseColours(makeColours("#3F6838", "#CBE2C8")),
      spouseBorder(makeBorder("#3F6838")),
      subjectColours(makeColours("#633D3E", "#EFE5E5")),
      subjectBorder(makeBorder("#633D3E")),
      duplicateColours(makeColours("#8B19D3", "#EFDDFB")),
      duplicateBorder(makeBorder("#8B19D3")),
      maxGens(3),
      includesSpouses(true),
      includesSpousesWithNoIssue(true)
{
}

// Spouse and descendant boxes have separate geometry and separate detail records, each stored
// under its own key.
void CDescChartSettings::Serialize(const CCmnSettingsAccessor &accessor, const CDescChartSettings &defaults)
{
    SerializeCommon(accessor, defaults);
    accessor.SerializeSizeF(QStringLiteral("descendantgap"), &descendantGap, defaults.descendantGap);
    accessor.SerializeSizeF(QStringLiteral("spousegap"), &spouseGap, defaults.spouseGap);
    serializeChild(accessor, "descendantboxgeometry", &descendantBoxGeometry, defaults.descendantBoxGeometry);
    serializeChild(accessor, "spouseboxgeometry", &spouseBoxGeometry, defaults.spouseBoxGeometry);
    serializeChild(accessor, "unknownsexcolours", &unknownSexColours, defaults.unknownSexColours);
    serializeChild(accessor, "unknownsexborder", &unknownSexBorder, defaults.unknownSexBorder);
    serializeChild(accessor, "spousecolours", &spouseColours, defaults.spouseColours);
    serializeChild(accessor, "spouseborder", &spouseBorder, defaults.spouseBorder);
    serializeChild(accessor, "subjectcolours", &subjectColours, defaults.subjectColours);
    serializeChild(accessor, "subjectborder", &subjectBorder, defaults.subjectBorder);
    serializeChild(accessor, "duplicatecolours", &duplicateColours, defaults.duplicateColours);
    serializeChild(accessor, "duplicateborder", &duplicateBorder, defaults.duplicateBorder);
    serializeChild(accessor, "indispouse", &indiSpouse, defaults.indiSpouse);
    serializeChild(accessor, "indidescendant", &indiDescendant, defaults.indiDescendant);
    accessor.SerializeInt(QStringLiteral("maxgens"), &maxGens, defaults.maxGens);
    accessor.SerializeBool(QStringLiteral("includesspouses"), &includesSpouses, defaults.includesSpouses);
    // Stored whether or not spouses are included at all, so this choice survives while the switch
    // above is off.
    accessor.SerializeBool(QStringLiteral("includesspouseswithnoissue"), &includesSpousesWithNoIssue,
                           defaults.includesSpousesWithNoIssue);
}

// Parent boxes start wide and low at 24 by 8, child boxes narrower and taller at 13 by 12. The two
// detail records are left to their own type's initial values.
CFamilyChartSettings::CFamilyChartSettings()
    : parentBoxGeometry(makeGeometry(24, 8)),
      childBoxGeometry(makeGeometry(13, 12)),
      parentsGap(3, 5),
      childrenGap(2, 4),
      maxSingleRowChildren(4),
      unknownSexColours(makeColours("#000000", "#FFF6BD")),
      unknownSexBorder(makeBorder("#000000")),
      highlightColours(makeColours("#633D3E", "#EFE5E5")),
      highlightBorder(makeBorder("#633D3E"))
{
}

// Parents and children each have their own details record here, where the pedigree chart keeps a
// single one under "details".
void CFamilyChartSettings::Serialize(const CCmnSettingsAccessor &accessor, const CFamilyChartSettings &defaults)
{
    SerializeCommon(accessor, defaults);
    serializeChild(accessor, "parentboxgeometry", &parentBoxGeometry, defaults.parentBoxGeometry);
    serializeChild(accessor, "childboxgeometry", &childBoxGeometry, defaults.childBoxGeometry);
    accessor.SerializeSizeF(QStringLiteral("parentsgap"), &parentsGap, defaults.parentsGap);
    accessor.SerializeSizeF(QStringLiteral("childrengap"), &childrenGap, defaults.childrenGap);
    accessor.SerializeInt(QStringLiteral("maxsinglerowchildren"), &maxSingleRowChildren,
                          defaults.maxSingleRowChildren);
    serializeChild(accessor, "unknownsexcolours", &unknownSexColours, defaults.unknownSexColours);
    serializeChild(accessor, "unknownsexborder", &unknownSexBorder, defaults.unknownSexBorder);
    serializeChild(accessor, "highlightcolours", &highlightColours, defaults.highlightColours);
    serializeChild(accessor, "highlightborder", &highlightBorder, defaults.highlightBorder);
    serializeChild(accessor, "parentsdetails", &parentsDetails, defaults.parentsDetails);
    serializeChild(accessor, "childrendetails", &childrenDetails, defaults.childrenDetails);
}

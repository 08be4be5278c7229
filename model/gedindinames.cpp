// An individual's name texts: those of the first NAME, with fixed texts for
// a person without one.
#include "model/gedindirec.h"
#include "model/gedthreadcheck.h"

namespace {

// Keeps one text per slot, for the styles last asked for. Make runs only when the slot is unfilled
// or a style differs, so a caller alternating between styles rebuilds the text each time.
template <class Make>
QString cachedName(CGedNameTextSlot &slot, int style, int surnameStyle, Make make)
{
    if (!slot.valid || slot.style != style || slot.surnameStyle != surnameStyle) {
        slot.text = make();
        slot.style = style;
        slot.surnameStyle = surnameStyle;
        slot.valid = true;
    }
    return slot.text;
}

} // namespace

QString CGedIndiRec::SortName() const
{
    GED_ASSERT_OWNER_THREAD(document);
    // No style applies, so the constant zeros make the slot fit every later call. The "~" has a
    // higher character code than the ASCII letters.
    return cachedName(derived->sortName, 0, 0, [this] {
        return names.isEmpty() ? QStringLiteral("~") : names.at(0).SortKey();
    });
}

QString CGedIndiRec::FullName(int givenStyle, int surnameStyle) const
{
    GED_ASSERT_OWNER_THREAD(document);
    return cachedName(derived->fullName, givenStyle, surnameStyle, [&] {
        const QString text = names.isEmpty() ? QString() : names.at(0).FullName(givenStyle, surnameStyle);
        // Covers a NAME that yields an empty text as well as a missing one; the methods below
        // replace only a missing NAME.
        return text.isEmpty() ? QStringLiteral("Unnamed Person") : text;
    });
}

QString CGedIndiRec::IndexName(int givenStyle, int surnameStyle) const
{
    return cachedName(derived->indexName, givenStyle, surnameStyle, [&] {
        return names.isEmpty() ? QStringLiteral("?") : names.at(0).IndexName(givenStyle, surnameStyle);
    });
}

QString CGedIndiRec::Forenames(int style) const
{
    // The fixed 0 fills the unused surname style, so only the given style decides whether the slot
    // fits.
    return cachedName(derived->forenames, style, 0, [&] {
        return names.isEmpty() ? QStringLiteral("?") : names.at(0).Forenames(style);
    });
}

QString CGedIndiRec::FirstForename(int style) const
{
    return cachedName(derived->firstForename, style, 0, [&] {
        return names.isEmpty() ? QStringLiteral("?") : names.at(0).FirstForename(style);
    });
}

QString CGedIndiRec::Surname(int style) const
{
    return cachedName(derived->surname, style, 0, [&] {
        return names.isEmpty() ? QStringLiteral("?") : names.at(0).Surname(style);
    });
}

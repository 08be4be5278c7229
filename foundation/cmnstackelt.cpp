/*
 * Manages a list of elements held by raw pointers, which the list deletes itself, and loads or
 * stores them against a parallel list of defaults. Copy construction and assignment both go
 * through CopyFrom, which only appends, so assignment has to empty the list first. Serialize pairs
 * elements with defaults by key, and only a load reorders the list.
 */
#include "foundation/cmnstackelt.h"

#include "foundation/cmnsettingsaccessor.h"

#include <algorithm>

CCmnStackElt::CCmnStackElt(const QString &theName, const QString &theKey, int theOrderIndex)
    : name(theName), key(theKey), orderIndex(theOrderIndex)
{
}

CCmnStackElt::~CCmnStackElt() = default;

void CCmnStackElt::Serialize(const CCmnSettingsAccessor &, const CCmnStackElt &)
{
}

CCmnStackEltList::~CCmnStackEltList()
{
    DeleteAll();
}

CCmnStackEltList::CCmnStackEltList(const CCmnStackEltList &other)
{
    CopyFrom(other);
}

CCmnStackEltList &CCmnStackEltList::operator=(const CCmnStackEltList &other)
{
    // Without this test, self-assignment would delete the very elements it is about to clone.
    if (this != &other) {
        DeleteAll();
        CopyFrom(other);
    }
    return *this;
}

void CCmnStackEltList::Append(CCmnStackElt *element)
{
    // The size is read before the append, so the index equals the position the element is about to
    // take: the third one gets 2.
    if (element->orderIndex == -1)
        element->orderIndex = elements.size();
    elements.append(element);
}

void CCmnStackEltList::DeleteAll()
{
    qDeleteAll(elements);
    elements.clear();
}

void CCmnStackEltList::CopyFrom(const CCmnStackEltList &other)
{
    reorderable = other.reorderable;
    currentIndex = other.currentIndex;
    for (const CCmnStackElt *element : other.elements)
        elements.append(element->Clone());
}

CCmnStackElt *CCmnStackEltList::FindByKey(const QString &theKey) const
{
    for (CCmnStackElt *element : elements) {
        if (element->key == theKey)
            return element;
    }
    return nullptr;
}

void CCmnStackEltList::Serialize(const CCmnSettingsAccessor &accessor, const CCmnStackEltList &defaults)
{
    const int defaultCount = defaults.elements.size();
    for (CCmnStackElt *element : elements) {
        int position = 0;
        while (position < defaultCount && defaults.elements.at(position)->key != element->key)
            ++position;
        // An element without a default keeps the index it has and still takes part in the sort
        // below.
        if (position == defaultCount)
            continue;
        const CCmnStackElt &defaultElement = *defaults.elements.at(position);
        // Three unplaced defaults fall back to -3, -2 and -1, so they keep their relative order
        // and sort ahead of indexes from 0 up.
        const int defaultIndex =
            defaultElement.orderIndex >= 0 ? defaultElement.orderIndex : position - defaultCount;

        const CCmnSettingsAccessor child = accessor.Child(element->key);
        child.SerializeInt(QStringLiteral("_eltindex"), &element->orderIndex, defaultIndex);
        element->Serialize(child, defaultElement);
    }
    // Stable, so elements that share an index keep the order they had and a
    // load gives the same list every time.
    if (accessor.IsLoading()) {
        std::stable_sort(elements.begin(), elements.end(),
                         [](const CCmnStackElt *a, const CCmnStackElt *b) { return a->orderIndex < b->orderIndex; });
    }
}

#pragma once
// The parts of a structure that few of its kind have (an event's cause or
// agency, a place's variants and map, a name's phonetic form), kept in one
// block made when the first of them is read. A file has hundreds of
// thousands of events, places and names, and each pays one pointer instead
// of room for all the parts it lacks. Copies are deep.
#include "gedcom/gedvalues.h"

template <class T>
class TGedRareParts
{
public:
    // The parts for reading; without any, an empty set shared by all, so
    // reading never makes the block.
    const T &Get() const { return m_parts ? *m_parts : Empty(); }
    const T *operator->() const { return &Get(); }
    // The parts for writing, made on first use.
    T &Edit()
    {
        if (!m_parts)
            m_parts.reset(new T());
        return *m_parts;
    }
    // Whether any part was ever written.
    bool Exists() const { return !m_parts.isNull(); }
    void Reset() { m_parts.reset(); }

private:
    static const T &Empty()
    {
        static const T empty;
        return empty;
    }

    TGedOwnedPtr<T> m_parts;
};

// Claims the first child with the tag into a rare part, making the parts only
// when the child is there.
template <class T, class H>
CGedNode *GedClaimRare(TGedRareParts<T> &parts, TGedOwnedPtr<H> T::*field, QList<CGedNode *> &nodes,
                       const QString &tag)
{
    CGedNode *node = GedTakeFirst(nodes, tag);
    if (node)
        (parts.Edit().*field).reset(new H(node));
    return node;
}

#pragma once
// Lists of settings elements (main-menu items, reports, style panels): each
// element pairs a settings record with the panel that edits it.
#include <QList>

class CCmnStackElt
{
public:
    virtual ~CCmnStackElt() = default;
    // A heap copy of the element, owned by the caller.
    virtual CCmnStackElt *Clone() const = 0;
};

// An ordered list of owned elements with a flags byte and a current index.
class CCmnStackEltList
{
public:
    CCmnStackEltList() = default;
    ~CCmnStackEltList() { DeleteAll(); }
    // Copies own clones of the other list's elements, so a copy of a record
    // holding a list can be changed and dropped on its own.
    CCmnStackEltList(const CCmnStackEltList &other) { *this = other; }
    CCmnStackEltList &operator=(const CCmnStackEltList &other)
    {
        if (this != &other) {
            DeleteAll();
            CopyFrom(other);
            currentIndex = other.currentIndex;
        }
        return *this;
    }

    // Takes the other list's flags and appends a clone of each of its elements.
    void CopyFrom(const CCmnStackEltList &other)
    {
        flags = other.flags;
        for (const CCmnStackElt *element : other.elements)
            elements.append(element->Clone());
    }
    void DeleteAll()
    {
        qDeleteAll(elements);
        elements.clear();
    }

    QList<CCmnStackElt *> elements;
    unsigned char flags = 0;
    int currentIndex = -1;
};

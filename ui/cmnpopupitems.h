#pragma once
// The values an item popup offers (colours, small pictures named by file):
// named values in display order, and custom values the user picked that are
// in no list, known by their position ("Custom 1", "Custom 2", ...). One set
// per list, shared by every button and popup that offers it.
#include <QList>
#include <QPair>
#include <QString>

// "Custom %1" with %1 = position + 1.
QString CmnCustomItemName(int position);

template <class T>
class TCmnPopupItems
{
public:
    // The first named item equal to the value, else -1.
    int NamedIndexOf(const T &value) const
    {
        for (int i = 0; i < namedItems.size(); ++i) {
            if (namedItems.at(i).first == value)
                return i;
        }
        return -1;
    }
    // The first custom item equal to the value, else -1.
    int CustomIndexOf(const T &value) const { return customItems.indexOf(value); }
    QString NameOf(const T &value) const;

    QList<QPair<T, QString>> namedItems;
    // Kept for the whole run, never stored.
    QList<T> customItems;
    // No "More" cell, and values stay out of the custom list.
    bool noCustom = false;
    // Used when at least 1; otherwise the popup works it out.
    int itemsPerRow = -1;
    T defaultValue = T();
};

// The name of the named item equal to the value; else, for a custom value,
// its "Custom %1" name; else empty.
template <class T>
QString CmnItemName(const TCmnPopupItems<T> &items, const T &value)
{
    const int named = items.NamedIndexOf(value);
    if (named >= 0)
        return items.namedItems.at(named).second;
    const int custom = items.CustomIndexOf(value);
    if (custom >= 0)
        return CmnCustomItemName(custom);
    return QString();
}

template <class T>
QString TCmnPopupItems<T>::NameOf(const T &value) const
{
    return CmnItemName(*this, value);
}

#pragma once
// Lists of settings elements (main-menu items, reports, style panels): each
// element pairs a settings record with the panel that edits it. A list is
// stored element by element, each in a sub-group named by its key holding
// its order under "_eltindex" and then the record's own keys.
//
// Only the data half lives here, so the document and the page builders can
// hold such lists; the panels and the list-and-stack view are widgets.
#include <QList>
#include <QString>

class CCmnPanel;
class CCmnSettingsAccessor;
class CCmnTransferContext;
class QBoxLayout;
class QWidget;

class CCmnStackElt
{
public:
    CCmnStackElt() = default;
    explicit CCmnStackElt(const QString &theName, const QString &theKey = QString(), int theOrderIndex = -1);
    virtual ~CCmnStackElt();

    // A heap copy of the element, owned by the caller.
    virtual CCmnStackElt *Clone() const = 0;
    // A new panel that edits this element's own record, placed in the layout
    // under the parent.
    virtual CCmnPanel *CreatePanel(QBoxLayout *layout, QWidget *parent) = 0;
    // Moves the values between the element's record and its panel.
    virtual bool Transfer(CCmnTransferContext &context, CCmnPanel *panel) = 0;
    // Loads or stores the element's record, the default element's record
    // giving the value of every missing key. The base has nothing to store.
    virtual void Serialize(const CCmnSettingsAccessor &accessor, const CCmnStackElt &defaultElement);

    // The text shown in the list of elements.
    QString name;
    // The element's settings sub-group; matches it with its default element.
    QString key;
    // Position in the user's order; -1 until a list places the element.
    int orderIndex = -1;

protected:
    CCmnStackElt(const CCmnStackElt &) = default;
    CCmnStackElt &operator=(const CCmnStackElt &) = default;
};

// Hands a transfer to the panel an element created: one body serves every
// element kind. It belongs with the panels, which are widgets: its body is in
// ui/cmnstackpanel.cpp.
bool CmnTransferStackEltPanel(CCmnTransferContext &context, CCmnPanel *panel);

// An element that holds its settings record by value. TPanel names the
// panel class that edits the record; concrete elements create it.
template <class TRecord, class TPanel>
class CCmnStdStackElt : public CCmnStackElt
{
public:
    using Record = TRecord;
    using Panel = TPanel;

    CCmnStdStackElt() = default;
    CCmnStdStackElt(const QString &theName, const TRecord &theRecord)
        : CCmnStackElt(theName), record(theRecord)
    {
    }

    bool Transfer(CCmnTransferContext &context, CCmnPanel *panel) override
    {
        return CmnTransferStackEltPanel(context, panel);
    }

    // A default element of another kind under the same key gives nothing to
    // read: the record then falls back to its factory values.
    void Serialize(const CCmnSettingsAccessor &accessor, const CCmnStackElt &defaultElement) override
    {
        if (const auto *defaults = dynamic_cast<const CCmnStdStackElt *>(&defaultElement))
            record.Serialize(accessor, defaults->record);
        else
            record.Serialize(accessor, TRecord());
    }

    TRecord record;

protected:
    CCmnStdStackElt(const CCmnStdStackElt &) = default;
    CCmnStdStackElt &operator=(const CCmnStdStackElt &) = default;
};

// An ordered list of owned elements. Copies hold clones of the other list's
// elements, so a copy can be changed and dropped on its own.
class CCmnStackEltList
{
public:
    CCmnStackEltList() = default;
    ~CCmnStackEltList();
    CCmnStackEltList(const CCmnStackEltList &other);
    CCmnStackEltList &operator=(const CCmnStackEltList &other);

    // Takes ownership. An element not placed yet (order index -1) gets the
    // list's size as its order index; any other index is kept.
    void Append(CCmnStackElt *element);
    // Deletes every element; the flag and the current index stay.
    void DeleteAll();
    // Takes the other list's flag and current index and appends a clone of
    // each of its elements; elements already here stay.
    void CopyFrom(const CCmnStackEltList &other);

    // Each element with a namesake (same key) among the defaults is loaded or
    // stored in the sub-group of its key: "_eltindex" first, defaulting to the
    // namesake's order index (when that is negative, the namesake's position
    // counted back from the end: the last is -1), then the element's own keys.
    // An element without a namesake is neither loaded nor stored; stored
    // groups no element names are ignored. After a load the list is put in
    // order of the order indexes, equal ones keeping their list order.
    void Serialize(const CCmnSettingsAccessor &accessor, const CCmnStackEltList &defaults);

    int size() const { return elements.size(); }
    bool isEmpty() const { return elements.isEmpty(); }
    CCmnStackElt *at(int index) const { return elements.at(index); }
    // The first element with the key, or null.
    CCmnStackElt *FindByKey(const QString &key) const;

    QList<CCmnStackElt *> elements;
    // The list view lets the user reorder the elements by drag and drop.
    bool reorderable = false;
    // The row that was current when the list was last read back from a view.
    int currentIndex = -1;
};

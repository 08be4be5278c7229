#pragma once
// Interning of the strings the line parser produces. A GEDCOM file repeats
// most of its tags and many of its values (SEX M, common surnames, places,
// dates, pointers), so handing out one shared QString per distinct text keeps
// the tree of a large file far smaller and saves an allocation per line.
// QString's implicit sharing makes the shared strings safe to change later.
#include <QString>
#include <QStringView>

class CGedStringPool
{
public:
    // With upperCase, ASCII letters are folded to upper case: lookups ignore
    // their case and stored strings are upper case.
    explicit CGedStringPool(bool upperCase = false);
    ~CGedStringPool();
    CGedStringPool(const CGedStringPool &) = delete;
    CGedStringPool &operator=(const CGedStringPool &) = delete;

    // The shared string for text (null for empty text).
    QString Intern(QStringView text);
    // The same, and *number points at a number kept with the string (-1
    // until the caller sets it); valid until the pool next changes. Not for
    // empty text.
    QString Intern(QStringView text, int **number);
    // Adds an existing string so that Intern hands out this very string.
    void Add(const QString &text) { Lookup(QStringView(text), &text, nullptr); }
    // Makes room for count strings at once, so that filling the pool does
    // not rebuild the table again and again.
    void Reserve(int count);
    // Forgets every string and frees the table.
    void Clear();
    int Count() const { return m_count; }

private:
    struct CSlot;
    QString Lookup(QStringView text, const QString *existing, int **number);
    void Grow();
    void Rehash(int capacity);

    CSlot *m_slots = nullptr;
    int m_capacity = 0;
    int m_count = 0;
    bool m_upperCase;
};

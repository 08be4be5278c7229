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
    // Adds an existing string so that Intern hands out this very string.
    void Add(const QString &text) { Intern(QStringView(text), &text); }
    // Makes room for count strings at once, so that filling the pool does
    // not rebuild the table again and again.
    void Reserve(int count);
    // Forgets every string and frees the table.
    void Clear();
    int Count() const { return m_count; }

private:
    struct CSlot;
    QString Intern(QStringView text, const QString *existing);
    void Grow();
    void Rehash(int capacity);

    CSlot *m_slots = nullptr;
    int m_capacity = 0;
    int m_count = 0;
    bool m_upperCase;
};

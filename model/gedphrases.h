#pragma once
// The English words for GEDCOM events and attributes, and the generator that
// picks one of several equivalent wordings for narrative prose.
#include <QMap>
#include <QString>
#include <QStringList>

// Five maps from an upper-case GEDCOM tag to a text. A tag a map does not
// hold gives the empty text. Every document carries the same content; the
// maps are built once per process and shared.
class CGedEventPhrases
{
public:
    CGedEventPhrases();

    // Caption of an event or attribute: "Birth", "Making of Will".
    QString Title(const QString &tag) const { return titles.value(tag); }
    // The same words inside running text and index entries: "birth".
    QString LowerCase(const QString &tag) const { return lowerCase.value(tag); }
    // Sentence ending after the subject when the event line only says "Y".
    QString Known(const QString &tag) const { return known.value(tag); }
    // Sentence ending after the subject when the event line says "N".
    QString Negative(const QString &tag) const { return negative.value(tag); }
    // A family event in running text when the partner's name follows:
    // "marriage to".
    QString Partnered(const QString &tag) const { return partnered.value(tag); }

    QMap<QString, QString> titles;
    QMap<QString, QString> lowerCase;
    QMap<QString, QString> known;
    QMap<QString, QString> negative;
    QMap<QString, QString> partnered;

private:
    struct CEmpty
    {
    };
    explicit CGedEventPhrases(CEmpty) {}
    static const CGedEventPhrases &Shared();
};

// Marsaglia's multiply-with-carry pair. Reseeded for every page, so a page
// comes out with the same wording each time it is built.
class CGedPhraseGenerator
{
public:
    enum : quint32 { DocumentSeedW = 9874, DocumentSeedZ = 987, PageSeedW = 9874, PageSeedZ = 1234 };

    void Seed(quint32 seedW, quint32 seedZ)
    {
        w = seedW;
        z = seedZ;
    }
    void SeedForPage() { Seed(PageSeedW, PageSeedZ); }

    // Steps the generator and gives its next value (31 bits).
    quint32 Next();
    // The index of the variant to take among n. With one variant (or none)
    // the answer is 0 and the generator does not step, so a fixed wording
    // never shifts the choices that follow it.
    int PickIndex(int n);
    // The variant at PickIndex; callers pass at least one.
    QString Pick(const QStringList &variants);

    quint32 w = DocumentSeedW;
    quint32 z = DocumentSeedZ;
};

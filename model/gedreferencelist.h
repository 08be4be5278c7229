#pragma once
// Collections of references met while walking structures: notes, citations,
// multimedia links and cross-references, grouped by their target.
#include <QList>
#include <QMap>
#include <QString>

class CGedReferenceList
{
public:
    // Forgets every entry.
    void Clear() { count = 0; }

    int count = 0;
};

// What a page builder collects while rendering: the notes, citations and
// multimedia links to show as footnotes, and the cross-references met.
class CGedMarkerSet
{
public:
    void Clear()
    {
        notes.Clear();
        citations.Clear();
        multimediaLinks.Clear();
        crossReferences.Clear();
    }

    CGedReferenceList notes;
    CGedReferenceList citations;
    CGedReferenceList multimediaLinks;
    CGedReferenceList crossReferences;
    bool enabled = true;
    bool firstMode = false;
    bool secondMode = false;
};

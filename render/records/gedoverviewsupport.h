#pragma once
// What the overview tabs of people and families share with the report
// sections that show the same parts.
#include <QString>
#include <QStringList>

// The reference flags the key details table gets while the narrative is on:
// the record's flags with each embedded kind turned into footnotes where
// the fields show that kind as footnotes, and left out otherwise, so an
// attachment is embedded once, in the narrative.
quint32 GedKeyDetailsRefFlags(quint32 recordFlags, quint32 fieldFlags);

// Narrative paragraphs as one block of p elements, the first without a top
// margin; empty paragraphs are left out.
QString GedNarrativeParagraphs(const QStringList &paragraphs);

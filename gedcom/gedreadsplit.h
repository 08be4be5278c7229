#pragma once
// Reading a large 8-bit GEDCOM file in parts on several threads at once. The
// parts are cut only where the line grammar makes a cut harmless, and the
// document is the same however the file is cut; the setting only trades
// time for threads.
#include <QStringView>
#include <QtGlobal>

// Whether the line grammar accepts line as a level-0 line. Such a line makes
// a node below the root whatever came before it, so the lines from there on
// parse the same in a parser of their own.
bool GedIsTopLevelLine(QStringView line);

// At most threads parts (0: one per core this process may use; 1: never
// cut), none smaller than minPartBytes. Process-wide; set it before loading,
// not while a load runs.
void GedSetReadSplit(int threads, int minPartBytes);
// The parts the split setting allows for a file of size bytes.
int GedReadThreadsFor(qint64 size);
// How many parts the last file read on this thread was read in (1 when it
// was read in one piece).
int GedLastReadParts();

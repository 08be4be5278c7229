#pragma once
// Turns the lines of a GEDCOM file into a node tree, one line at a time.
// Lenient: a line that does not fit the grammar is skipped and counted (the
// loader reports the count) and the lines after it are read as usual.
#include "gedcom/gedstringpool.h"
#include "gedcom/gedtags.h"

#include <QString>
#include <QStringView>

#include <vector>

class CGedNode;

class CGedLineParser
{
public:
    CGedLineParser() = default;
    CGedLineParser(const CGedLineParser &) = delete;
    CGedLineParser &operator=(const CGedLineParser &) = delete;

    // Starts a new tree below root (not owned); the level-0 lines become its
    // children.
    void Start(CGedNode *root);
    bool Started() const { return m_root != nullptr; }
    // Parses one line without its line ending; lineNumber is where it stands
    // in the file (1 for the first), which a skipped line is reported by.
    void ParseLine(QStringView line, int lineNumber);
    // The same for the line after the one parsed last.
    void ParseLine(QStringView line) { ParseLine(line, m_lastLineNumber + 1); }
    // The lines skipped since Start (blank lines aside), and the number of
    // the first of them (0 when none was).
    int SkippedLines() const { return m_skippedLines; }
    int FirstSkippedLine() const { return m_firstSkippedLine; }
    // Hands every open node the children read so far; the tree is complete
    // afterwards (and stays so if more lines follow).
    void Flush() const;
    // Flushes and frees what only parsing needs (the string pools). Parsing
    // may go on afterwards, merely without sharing earlier strings.
    void Finish();
    // Room for about count distinct short values.
    void ReserveValues(int count) { m_valuePool.Reserve(count); }

private:
    // The text of a value as read: "@@" undone, shared with equal values.
    QString ValueText(QStringView value);
    void CountSkipped(int lineNumber);

    enum { MaxLevels = 100 }; // levels are one or two digits

    CGedNode *m_root = nullptr;
    int m_currentLevel = -1;
    CGedNode *m_lastNodeAtLevel[MaxLevels] = {};
    // The children read so far of each open node below the root, handed to
    // the node in one exactly sized list when it closes: growing millions of
    // child lists line by line costs an allocation each time one fills up,
    // and leaves them with room they never use.
    mutable std::vector<CGedNode *> m_pendingChildren[MaxLevels];
    // Where CONT and CONC lines go: the node created last, or null before the
    // first node.
    CGedNode *m_continued = nullptr;
    // The level of the last line skipped, while the lines after it are
    // deeper; -1 otherwise.
    int m_skippedLevel = -1;
    int m_skippedLines = 0;
    int m_firstSkippedLine = 0;
    int m_lastLineNumber = 0;
    CGedTagTable m_tagTable;
    CGedStringPool m_valuePool; // values short enough to be worth sharing
};

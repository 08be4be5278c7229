#pragma once
// One loaded GEDCOM file. For now the node tree and the line parser that
// builds it; records, the loader and everything derived join later.
#include "gedcom/gedtags.h"

#include <QString>
#include <QStringView>

class CCmnAnselCodec;
class CCmnAsciiCodec;
class CGedNode;

class CGedDocument
{
public:
    CGedDocument();
    ~CGedDocument();
    CGedDocument(const CGedDocument &) = delete;
    CGedDocument &operator=(const CGedDocument &) = delete;

    // The root of the parsed tree: empty tag, the level-0 lines as children.
    CGedNode *RootNode() const { return m_rootNode; }
    CCmnAnselCodec *AnselCodec() const { return m_anselCodec; }
    CCmnAsciiCodec *AsciiCodec() const { return m_asciiCodec; }

    // Drops the tree and starts a new empty one for the lines that follow.
    void ResetParseState();
    // Parses one line (without its line ending) into the tree. Lines that do
    // not fit the grammar are skipped without a message.
    void ParseLine(const QString &line) { ParseLine(QStringView(line)); }
    void ParseLine(QStringView line);
    // Frees what only parsing needs (the string pools); the tree stays.
    // Parsing may go on afterwards, merely without sharing earlier strings.
    void FinishParsing();

private:
    // The text of a value as read: "@@" undone, shared with equal values.
    QString ValueText(QStringView value);

    enum { MaxLevels = 100 }; // levels are one or two digits

    CGedNode *m_rootNode = nullptr;
    bool m_ownsTree = true;

    // Parse state.
    int m_currentLevel = -1;
    CGedNode *m_lastNodeAtLevel[MaxLevels] = {};
    // Where CONT and CONC lines go: the node created last, or null before the
    // first node and after a skipped line, whose continuations go with it.
    CGedNode *m_continued = nullptr;
    CGedTagTable m_tagTable;
    CGedStringPool m_valuePool; // values short enough to be worth sharing

    CCmnAnselCodec *m_anselCodec = nullptr;
    CCmnAsciiCodec *m_asciiCodec = nullptr;
};

#pragma once
// Builds small node trees for the structure tests from GEDCOM-like text, so a
// fixture reads like the file it stands for.
#include "gedcom/gednode.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace RmTest {

// One line per node: "level TAG value". CONT and CONC lines extend the value
// of the line before them. The first line is the top node; the tree is owned
// by the result.
std::unique_ptr<CGedNode> StructureTree(const QString &text);

// The tags of a node list, comma-separated, in order: what a structure left
// unparsed.
QString TagsOf(const QList<CGedNode *> &nodes);

} // namespace RmTest

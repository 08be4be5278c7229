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
inline std::unique_ptr<CGedNode> StructureTree(const QString &text)
{
    std::unique_ptr<CGedNode> top;
    QList<CGedNode *> open; // the last node seen at each level
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString line : lines) {
        while (line.startsWith(QLatin1Char(' ')))
            line.remove(0, 1);
        const int levelEnd = line.indexOf(QLatin1Char(' '));
        const int level = line.left(levelEnd).toInt();
        int tagEnd = line.indexOf(QLatin1Char(' '), levelEnd + 1);
        if (tagEnd < 0)
            tagEnd = line.size();
        const QString tag = line.mid(levelEnd + 1, tagEnd - levelEnd - 1);
        const QString value = line.mid(tagEnd + 1);
        if (tag == QLatin1String("CONT") || tag == QLatin1String("CONC")) {
            open.last()->AddValue(value, tag == QLatin1String("CONC"));
            continue;
        }
        auto *node = new CGedNode(tag, QString(), value);
        open = open.mid(0, level);
        if (level == 0)
            top.reset(node);
        else
            open.last()->AddChild(node);
        open.append(node);
    }
    return top;
}

// The tags of a node list, comma-separated, in order: what a structure left
// unparsed.
inline QString TagsOf(const QList<CGedNode *> &nodes)
{
    QStringList tags;
    for (const CGedNode *node : nodes)
        tags.append(node->Tag());
    return tags.join(QLatin1Char(','));
}

} // namespace RmTest

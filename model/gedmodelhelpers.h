#pragma once
// Small helpers shared by record parsers, page builders and gallery code.
#include "foundation/cmnhtml.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class CGedNode;

// A parameter list holding the one pair (name, value).
CmnHtmlAttributes MakePageParams(const QString &name, const QString &value);
// A parameter list holding (name1, value1) then (name2, value2).
CmnHtmlAttributes MakePageParams2(const QString &name1, const QString &value1, const QString &name2,
                                  const QString &value2);
// The value of the first pair named exactly `name` (case matters), else empty.
QString PageParamValue(const CmnHtmlAttributes &params, const QString &name);

// Each node's first value line, trimmed; empty for a node without one.
QStringList NodeValues(const QList<CGedNode *> &nodes);

// The FILE values of every multimedia object below a node (records and links
// alike), as written in the file.
void GedCollectMediaFiles(const CGedNode *node, QSet<QString> &files);

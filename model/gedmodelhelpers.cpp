/*
 * Builds and searches the ordered name/value lists that carry page parameters, and gathers line
 * values and media file names from GEDCOM node trees.
 */
#include "model/gedmodelhelpers.h"

#include "gedcom/gednode.h"
#include "gedcom/gedtags.h"

CmnHtmlAttributes MakePageParams(const QString &name, const QString &value)
{
    CmnHtmlAttributes params;
    params.append(qMakePair(name, value));
    return params;
}

CmnHtmlAttributes MakePageParams2(const QString &name1, const QString &value1, const QString &name2,
                                  const QString &value2)
{
    CmnHtmlAttributes params;
    params.append(qMakePair(name1, value1));
    params.append(qMakePair(name2, value2));
    return params;
}

QString PageParamValue(const CmnHtmlAttributes &params, const QString &name)
{
    // A missing name and a name stored with an empty value both come back empty, so a caller
    // cannot tell them apart by isEmpty().
    for (const auto &pair : params) {
        if (pair.first == name)
            return pair.second;
    }
    return QString();
}

QStringList NodeValues(const QList<CGedNode *> &nodes)
{
    QStringList values;
    values.reserve(nodes.size());
    for (const CGedNode *node : nodes)
        values.append(node->Value());
    return values;
}

void GedCollectMediaFiles(const CGedNode *node, QSet<QString> &files)
{
    // Tested on the parent, so FILE counts only directly under OBJE, and the starting node may
    // itself be the OBJE.
    const bool isObject = node->Tag() == GedTag::OBJE;
    for (const CGedNode *child : node->Children()) {
        if (isObject && child->Tag() == GedTag::FILE && !child->Value().isEmpty())
            files.insert(child->Value());
        // Descends whatever the child's tag is, which finds objects nested under events or
        // citations.
        GedCollectMediaFiles(child, files);
    }
}

#pragma once
// What record and structure renderers pass along while they render: the
// document, how rows are shaped (render flags), which attachments show how
// (reference display flags), the caption path and structure path built up
// while descending, where footnote marks are collected and which row classes
// a table alternates. A plain value: copying it copies the texts and the
// path and shares the pointers, none of which it owns.
#include "model/gedgalleryitem.h"

#include <QList>
#include <QString>

class CGedDocument;
class CGedMarkerSet;
class CmnHtmlAlternatingClass;

class CGedRenderContext
{
public:
    CGedDocument *document = nullptr;
    quint32 flags = 0;
    quint32 refFlags = 0;
    // The caption prefix built up while descending.
    QString path;
    // Appended after a blank to every caption of a row in word mode.
    QString captionSuffix;
    QList<CGedPathElement> pathElements;
    // Null: no footnote marks are collected.
    CGedMarkerSet *markers = nullptr;
    // Null: table rows get no class.
    CmnHtmlAlternatingClass *rowClasses = nullptr;
};

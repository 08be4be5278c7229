#pragma once
// Addresses of the pictures a page shows: compiled-in resources, scaled
// thumbnails served by the program itself, and local files. The page and
// image builders that use them are members of CGedDocument (PageLink,
// HtmlImage and the rest), so the same builders write file names while the
// document is written as a web site.
#include "foundation/cmnhtml.h"

#include <QString>

class QUrl;

// The address of a local file, fully encoded ("file:///C:/photos/a%20b.jpg").
QString LocalFileUrl(const QString &path);
// The address of a compiled-in resource path (":/cmn/x.png" gives
// "qrc:/cmn/x.png"), encoded as a local path is.
QString ResourceUrl(const QString &resourcePath);

// "thumb://EXTENT/PATH": the picture at path, scaled to fit extent pixels.
// The path is percent-encoded with its "/" kept, so blanks, "#", "%" and
// non-ASCII letters travel unchanged. The extent must be above 0.
QString ThumbnailUrl(int extent, const QString &path);
// Reads a thumbnail address back: false unless its scheme is "thumb" and its
// path holds more than the leading "/". The host of a numeric address comes
// back from QUrl as an IPv4 address ("0.0.0.100"), which is turned back into
// the number; an extent that is no positive number is 100.
bool ReadThumbnailUrl(const QUrl &url, int *extent, QString *path);
bool ReadThumbnailUrl(const QString &url, int *extent, QString *path);

// The attributes of the icon that follows a tagged individual's name, in
// the order they are written.
CmnHtmlAttributes HtmlTaggedRecordIcon();

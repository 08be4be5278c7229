#pragma once
// The page the view shows, read from its address alone: what the Record and
// Report commands act on is what the user sees, never whatever page the
// document happened to build last (a page of another view, a request cut
// short, a page of the file that was open before).
#include "foundation/cmnhtml.h"

#include <QString>

class CGedDocument;
class CGedFamRec;
class CGedIndiRec;
class CGedRec;
class QUrl;

struct CDisplayedPage
{
    // Encoded, as in the address: "REC_bid_I1_"; empty for no page.
    QString pageString;
    // "REC", "REPORT", "index", ...
    QString pageId;
    CmnHtmlAttributes params;
    // The record the page's "id" names, of any kind, and the same record
    // when it is an individual or a family.
    CGedRec *record = nullptr;
    CGedIndiRec *individual = nullptr;
    CGedFamRec *family = nullptr;

    // The individual or family shown: what the ancestor, descendant and tab
    // commands start from.
    CGedRec *Subject() const;
    // The decoded value of a parameter; empty when absent.
    QString Param(const QString &key) const;
};

// The page an address of the in-program scheme ("myp://myp/" + page string)
// names in the document. Any other address, the style sheet, or no document
// gives no page.
CDisplayedPage DisplayedPageOf(CGedDocument *document, const QUrl &address);

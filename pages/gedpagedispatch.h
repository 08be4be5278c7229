#pragma once
// Which builder answers a page id, and the document form every page reply
// and exported page has: the document type line, then the html element.
#include <QString>

class CCmnStackElt;
class CMainMenuItem;
class CReport;

// The HTML 4.01 Strict document type declaration on its three lines, with
// the final line feed. Page replies and exported pages put it before
// CGedDocument::RenderPage; the style sheet gets none.
QString HtmlStrictDocumentType();

// Case-sensitive prefix tests of main-menu page ids: "STRING-", "DATE-" and
// "INDISUMMARY-". A shorter id fails.
bool IsStringIndexPage(const QString &pageId);
bool IsDateIndexPage(const QString &pageId);
bool IsIndiSummaryPage(const QString &pageId);

// The record an element of the document's main-menu or report list holds;
// null for an element of another kind.
const CMainMenuItem *MainMenuItemOf(const CCmnStackElt *element);
const CReport *ReportOf(const CCmnStackElt *element);

// The "report" parameter as a position in the report list. A number too
// large for an int is out of range (-1), never report 0; text that is no
// number reads as 0, as an absent parameter does.
int ReportNumberParam(const QString &text);

// The error paragraphs' texts, as a page shows them (before escaping).
QString UnknownRecordError(const QString &id);
QString UnknownPageError(const QString &pageId);
QString MissingHeaderError();

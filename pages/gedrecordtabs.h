#pragma once
// Record page tabs: the ids pages and addresses use, the tab groups the
// record-tab mask switches, and the strip drawn above a record page's body.
#include <QString>

class CGedDocument;
class CGedRecordTabList;

// The record-tab mask bit of a tab id; 0 for "overview" and any id outside
// the tab groups, which no mask switches off.
quint32 RecordTabBit(const QString &tabId);

// The strip of tabs: one list item per tab, a link to each tab with content
// (the first tab's link without a "tab" parameter, every other parameter of
// the current page kept), a plain span for a tab without. Sets the list's
// selected tab from the page's first "tab" parameter, else the first tab.
QString HtmlTabStrip(CGedRecordTabList &tabs, CGedDocument *document);

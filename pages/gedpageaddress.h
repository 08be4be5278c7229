#pragma once
// Page addresses. A page string is a page id, optionally followed by its
// parameters ("_b" + key "_" value "_" per pair, or "_a" + length-prefixed
// keys and values when a key or value holds "_"), optionally followed by "#"
// and a fragment. Keys, values and the fragment are percent-encoded in the
// page string (letters, digits and "-._~" stay as they are), so an id or a
// value holding "#", "?", "%", "'" or a blank survives the trip through an
// address; the page string is only ever handled in this encoded form.
//
// Parameter lists are CmnHtmlAttributes; key comparisons are exact.
#include "foundation/cmnhtml.h"

#include <QString>

class CGedDocument;
struct CGedPageRequest;

// Empties out, then fills it from a parameter text that begins with "a" or
// "b" (the text after the first "_" of a page string). The text is split
// first and each key and value decoded afterwards; a malformed text keeps
// every complete pair before the fault.
void DecodePageParams(CmnHtmlAttributes &out, const QString &text);
// The parameter text with its leading "_a" or "_b", pairs sorted by key then
// value, followed by "#" and the fragment when a "frag" pair is present;
// empty for an empty list.
QString EncodePageParams(const CmnHtmlAttributes &params);
// Fills a page request from the path of a "myp" address, still
// percent-encoded as the address carries it (QUrl::FullyEncoded) and without
// its fragment: the page id, its parameters, the record they name, and a
// fresh start for what the builders collect. False, with the request
// unchanged, when the path is no page: empty, without a leading "/", or
// "/CSS".
bool ParsePagePath(const CGedDocument &document, const QString &path, CGedPageRequest *request);
// The on-screen address of a page string: "myp://myp/" + page string.
QString ScreenPageUrl(const QString &pageString);

// Appends the pair, even when the name is already present.
void AppendAttribute(CmnHtmlAttributes &list, const QString &name, const QString &value);
// Replaces the value of the first pair with the key, else appends the pair.
CmnHtmlAttributes &SetPageParam(CmnHtmlAttributes &list, const QString &key, const QString &value);
// The in-page anchor the address scrolls to.
CmnHtmlAttributes &SetPageFragment(CmnHtmlAttributes &list, const QString &anchor);
// Removes every pair with the key, keeping the order of the rest.
CmnHtmlAttributes &RemovePageParam(CmnHtmlAttributes &list, const QString &key);
// The same, returning how many pairs went.
int RemovePageParamCount(CmnHtmlAttributes &list, const QString &key);

#pragma once
// What a function returns while its real body waits to be written: a visible
// marker that names it, so a page shows at once which part is still missing
// and a test can tell a stand-in from the real thing.
#include "foundation/cmnhtml.h"

#include <QString>

#include <functional>

class CGedDocument;

// "[[not built: Name]]"; plain text that needs no escaping.
inline QString GedNotBuilt(const char *name)
{
    return QStringLiteral("[[not built: %1]]").arg(QLatin1String(name));
}

// A whole page that is not built yet: the marker in a paragraph, inside the
// document's page shell, so the menu still leads on from it.
QString GedNotBuiltPage(CGedDocument *document, const char *name);

// ---- Record tabs ------------------------------------------------------------

class CGedRec;

// Until the record page decides which tabs have content, CGedRec::HasTab
// answers false, and no chart draws an arrow to another chart. A test that
// needs arrows installs the answer the record page will give; an empty
// function restores the stand-in's own answer.
using GedHasTabAnswer = std::function<bool(const CGedRec *record, const QString &tabId)>;
void GedSetHasTabStandInAnswer(GedHasTabAnswer answer);

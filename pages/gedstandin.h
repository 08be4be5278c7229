#pragma once
// What a function returns while its real body waits to be written: a visible
// marker that names it, so a page shows at once which part is still missing
// and a test can tell a stand-in from the real thing.
#include "foundation/cmnhtml.h"

#include <QString>

class CGedDocument;

// "[[not built: Name]]"; plain text that needs no escaping.
inline QString GedNotBuilt(const char *name)
{
    return QStringLiteral("[[not built: %1]]").arg(QLatin1String(name));
}

// A whole page that is not built yet: the marker in a paragraph, inside the
// document's page shell, so the menu still leads on from it.
QString GedNotBuiltPage(CGedDocument *document, const char *name);

#include "settings/documentsettings.h"

#include "settings/mainmenuitem.h"

CGedDocumentSettings::CGedDocumentSettings()
{
    // Each reference kind starts from its own factory values, not the
    // record's general ones.
    noteRefsStyles.SetKindDefaults(CRefsStyles::Notes);
    multimediaRefsStyles.SetKindDefaults(CRefsStyles::Multimedia);
    citationRefsStyles.SetKindDefaults(CRefsStyles::Citations);
    // A first start shows the program's own home-page entries; the main
    // window replaces them with the user's list when it has one.
    FillDefaultMainMenuItems(&mainMenuItems);
}

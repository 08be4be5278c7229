/*
 * Holds the one writable definition of the default dialog window flags.
 */
#include "foundation/cmndialogflags.h"

Qt::WindowFlags CmnDefaultDialogFlags = Qt::WindowTitleHint | Qt::WindowSystemMenuHint;

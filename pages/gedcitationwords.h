#pragma once
// Display words of a source citation's code values: the certainty of its
// QUAY and the role of its EVEN ROLE. Plain text; callers escape it where it
// goes into HTML.
#include <QString>

// "0" to "3" as stored (no trimming, no case change) give their words; any
// other value "Unknown ('value')".
QString CertaintyText(const QString &quality);
// CHIL, HUSB, WIFE, MOTH, FATH and SPOU in any letter case give their words;
// any other value "Unknown ('value')" with the value as stored.
QString RoleInEventText(const QString &role);

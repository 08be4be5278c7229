#pragma once
// How a NAME value divides into its parts; the display texts themselves are
// members of CGedPersonalName.
#include <QString>

// "John Henry /Smith/ Jr." gives "John Henry", "Smith" and "Jr.": the given
// part before the first slash, the surname up to the second, the suffix after
// it (later slashes included); each trimmed. Without a slash the whole value
// is the given part.
void SplitNameValue(const QString &value, QString &given, QString &surname, QString &suffix);

#pragma once
// The colour scheme of the page style sheet, named by the id of one of the
// framework's schemes.
#include <QString>

// The id of the first colour scheme.
inline QString CmnDefaultColorScheme()
{
    return QStringLiteral("SEPIA");
}

class CCmnColorScheme
{
public:
    QString id = CmnDefaultColorScheme();
};

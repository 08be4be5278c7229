#pragma once
// Letter-case styles of forenames, surnames and place names.
#include <QString>

// Letter-case styles; any other number leaves a text as it is.
namespace GedCaseStyle {
constexpr int None = 0;
constexpr int Lower = 1;
constexpr int Upper = 2;
constexpr int Title = 3;
constexpr int SmartPlace = 4;
} // namespace GedCaseStyle

// The text in the style. Smart place formatting title-cases each word of each
// comma-separated part, keeps state and country codes (NY, USA, ...) in upper
// case, and tidies the blanks around the commas.
QString ApplyCaseStyle(int style, const QString &text);

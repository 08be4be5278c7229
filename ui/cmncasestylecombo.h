#pragma once
// The combo box that offers the letter-case styles of names and places.

class CCmnComboBox;
class QWidget;

// A new combo box offering the five styles; the item index is the style.
CCmnComboBox *CreateCaseStyleComboBox(QWidget *parent);

/*
 * Answers each colour request with the installed chooser if there is one, else with Qt's colour
 * dialog; the chooser lives in one function-local static shared by both functions.
 */
#include "ui/cmncolorchooser.h"

#include "foundation/cmnlocale.h"

#include <QColorDialog>

namespace {

CmnColorChooser &chooserSeam()
{
    static CmnColorChooser chooser;
    return chooser;
}

} // namespace

QColor CmnChooseColor(const QColor &initial, QWidget *parent)
{
    if (chooserSeam())
        return chooserSeam()(initial, parent);
    return QColorDialog::getColor(initial, parent, QStringLiteral("Select ") + CmnColourWord(),
                                  QColorDialog::ShowAlphaChannel);
}

void CmnSetColorChooser(CmnColorChooser chooser)
{
    chooserSeam() = std::move(chooser);
}

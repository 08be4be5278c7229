// The field rows of whole records.
#include "model/gedrec.h"
#include "pages/gedstandin.h"
#include "render/records/gedfieldrowsupport.h"

void CGedRec::BuildFieldRows(CGedFieldRows &rows, quint32, CGedRenderContext context,
                             const CGedMarkerList &marks) const
{
    CGedRowWriter writer(context, rows, marks);
    writer.Row(QString(), QString(), GedNotBuilt("CGedRec::BuildFieldRows"));
}

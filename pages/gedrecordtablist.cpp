/*
 * Finds the selected tab's title by its position in parallel lists.
 */
#include "pages/gedrecordtablist.h"

QString CGedRecordTabList::SelectedTitle() const
{
    const int index = ids.indexOf(selected);
    return index >= 0 ? titles.value(index) : QString();
}

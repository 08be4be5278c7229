// Chronology item lists of individuals and families.
#include "model/gedchronitem.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"

const QList<CGedFamChronItem> &CGedFamRec::BuildChronology() const
{
    static const QList<CGedFamChronItem> none;
    return none;
}

const QList<CGedIndiChronItem> &CGedIndiRec::BuildChronology() const
{
    static const QList<CGedIndiChronItem> none;
    return none;
}

#include "model/gedderivedsupport.h"

#include "foundation/cmntext.h"
#include "model/geddocument.h"

namespace GedDerived {

const CMiscSettings &Settings(const CGedRec *record)
{
    static const CMiscSettings defaults;
    return record && record->document ? record->document->miscSettings : defaults;
}

const CMiscStyles &Styles(const CGedRec *record)
{
    static const CMiscStyles defaults;
    return record && record->document ? record->document->miscStyles : defaults;
}

const QStringList &Alternates(AlternateList which, const QString &setting)
{
    struct Split
    {
        bool done = false;
        QString setting;
        QStringList list;
    };
    static Split splits[3];
    Split &split = splits[which];
    if (!split.done || split.setting != setting) {
        split.done = true;
        split.setting = setting;
        split.list = CmnSplitAtCommas(setting);
    }
    return split.list;
}

} // namespace GedDerived

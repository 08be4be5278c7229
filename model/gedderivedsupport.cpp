#include "model/gedderivedsupport.h"

#include "foundation/cmntext.h"
#include "model/geddocument.h"

#include <QHash>
#include <QPair>

namespace GedDerived {

const CMiscSettings &Settings(const CGedRec *record)
{
    static const CMiscSettings defaults;
    return record && record->document ? record->document->Settings().miscSettings : defaults;
}

const CMiscStyles &Styles(const CGedRec *record)
{
    static const CMiscStyles defaults;
    return record && record->document ? record->document->Settings().miscStyles : defaults;
}

const QStringList &Alternates(AlternateList which, const QString &setting)
{
    struct Split
    {
        bool done = false;
        QString setting;
        QStringList list;
    };
    // One set per thread, as the document's threading rule asks of a memo
    // that all documents share.
    thread_local Split splits[3];
    Split &split = splits[which];
    if (!split.done || split.setting != setting) {
        split.done = true;
        split.setting = setting;
        split.list = CmnSplitAtCommas(setting);
    }
    return split.list;
}

QString StyledPlaceName(int caseStyle, const QString &name)
{
    if (caseStyle == GedCaseStyle::None || name.isEmpty())
        return name;
    // The style is a pure function of the text, so nothing here goes stale;
    // the memo is only bounded, and kept per thread as the document's
    // threading rule asks of a memo that all documents share.
    thread_local QHash<QPair<int, QString>, QString> styled;
    const QPair<int, QString> key(caseStyle, name);
    auto it = styled.constFind(key);
    if (it == styled.constEnd()) {
        if (styled.size() >= 100000)
            styled.clear();
        it = styled.insert(key, ApplyCaseStyle(caseStyle, name));
    }
    return it.value();
}

} // namespace GedDerived

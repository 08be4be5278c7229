// Record references: how every page names and links a record.
#include "pages/gedrecordreference.h"

#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedheadrec.h"
#include "model/gedindirec.h"

QString CGedRec::RenderReference(int, quint32, const QString &, const QString &, const CmnHtmlAttributes &,
                                 const CmnHtmlAttributes &) const
{
    return QStringLiteral("[[not built: RenderReference]]");
}

QString CGedIndiRec::RenderReference(int, quint32, const QString &, const QString &, const CmnHtmlAttributes &,
                                     const CmnHtmlAttributes &) const
{
    return QStringLiteral("[[not built: RenderReference]]");
}

QString CGedFamRec::RenderReference(int, quint32, const QString &, const QString &, const CmnHtmlAttributes &,
                                    const CmnHtmlAttributes &) const
{
    return QStringLiteral("[[not built: RenderReference]]");
}

QString CGedHeadRec::RenderReference(int, quint32, const QString &, const QString &, const CmnHtmlAttributes &,
                                     const CmnHtmlAttributes &) const
{
    return QString();
}

QString RenderXrefReference(const CGedXref &, CGedDocument *, int, quint32, const QString &, const QString &,
                            const CmnHtmlAttributes &, const CmnHtmlAttributes &)
{
    return QStringLiteral("[[not built: RenderXrefReference]]");
}

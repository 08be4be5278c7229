/*
 * Looks codecs up by name or MIB number, in a process-wide list first and then in Qt, so a
 * registered codec takes precedence. The list holds plain pointers and never deletes them, so
 * registered codecs must outlive every lookup.
 */
#include "foundation/cmncodecs.h"

#include <QTextCodec>
#include <QVector>

namespace {
QVector<QTextCodec *> &ownCodecs()
{
    static QVector<QTextCodec *> codecs;
    return codecs;
}
} // namespace

void CmnRegisterCodec(QTextCodec *codec)
{
    if (codec && !ownCodecs().contains(codec))
        ownCodecs().append(codec);
}

QTextCodec *CmnFindCodec(const QByteArray &name)
{
    const QByteArray wanted = name.trimmed();
    if (wanted.isEmpty())
        return nullptr;
    for (QTextCodec *codec : ownCodecs()) {
        // Names and aliases match regardless of case; the earliest registered match wins.
        if (qstricmp(codec->name().constData(), wanted.constData()) == 0)
            return codec;
        for (const QByteArray &alias : codec->aliases())
            if (qstricmp(alias.constData(), wanted.constData()) == 0)
                return codec;
    }
    return QTextCodec::codecForName(wanted);
}

QTextCodec *CmnCodecForMib(int mib)
{
    for (QTextCodec *codec : ownCodecs())
        if (codec->mibEnum() == mib)
            return codec;
    return QTextCodec::codecForMib(mib);
}

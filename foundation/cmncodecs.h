#pragma once
#include <QByteArray>

class QTextCodec;

// Every codec look-up of the program goes through these, so the program's own
// codecs ("ANSEL", "ASCII") win over same-named platform codecs such as ICU's
// "US-ASCII" alias.

// Adds a codec of the program's own; its name and aliases then resolve to it.
void CmnRegisterCodec(QTextCodec *codec);
// The codec of a name (case-insensitive; own codecs first), or null.
QTextCodec *CmnFindCodec(const QByteArray &name);
// The codec of a MIB number (own codecs first), or null.
QTextCodec *CmnCodecForMib(int mib);

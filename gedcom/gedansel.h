#pragma once
// The program's own text codecs for the GEDCOM character set names "ANSEL"
// and "ASCII". Both are created once per process and registered through
// CmnRegisterCodec, so CmnFindCodec and CmnCodecForMib find them before any
// platform codec of the same name (ICU would otherwise answer "ASCII" with a
// strict US-ASCII codec that turns every 8-bit byte into a replacement mark).
#include <QTextCodec>

// ANSEL (ANSI/NISO Z39.47, MIB 2000): the combining marks stand before the
// letter they modify. Reading composes mark and letter sequences into
// precomposed Unicode letters; writing splits them again.
//
// With a ConverterState, decoding carries up to two trailing marks over to the
// next call, so a mark and its letter in two CONC pieces still compose. A mark
// over a space reads as the spacing mark alone, which is how a spacing mark
// is written, so it comes back without gaining a blank.
// Encoding never drops a letter: a character ANSEL cannot hold is written as
// its base letter where it has one, else as "?", and counted in the state's
// invalidChars. A letter followed by combining marks is composed first, so
// decomposed text is written with each mark before its letter.
class CCmnAnselCodec : public QTextCodec
{
public:
    CCmnAnselCodec();

    QByteArray name() const override;
    QList<QByteArray> aliases() const override;
    int mibEnum() const override;

protected:
    QString convertToUnicode(const char *in, int length, ConverterState *state) const override;
    QByteArray convertFromUnicode(const QChar *in, int length, ConverterState *state) const override;
    // The platform's codec list owns and deletes registered codecs.
    ~CCmnAnselCodec() override;
};

// "ASCII" as GEDCOM files use it (MIB 2001): Latin-1 both ways, so the 8-bit
// bytes of a file that claims ASCII still read as letters; characters above
// U+00FF are written as "?" and counted in invalidChars.
class CCmnAsciiCodec : public QTextCodec
{
public:
    CCmnAsciiCodec();

    QByteArray name() const override;
    QList<QByteArray> aliases() const override;
    int mibEnum() const override;

protected:
    QString convertToUnicode(const char *in, int length, ConverterState *state) const override;
    QByteArray convertFromUnicode(const QChar *in, int length, ConverterState *state) const override;
    ~CCmnAsciiCodec() override;
};

// The process-wide instances, created and registered on first use (and at
// start-up in any program that links them). Never delete them.
CCmnAnselCodec *CmnAnselCodec();
CCmnAsciiCodec *CmnAsciiCodec();

#pragma once
// A strict CSV reader for the export tests: it refuses what a spreadsheet
// would read differently from what the writer meant, so a test that reads a
// file back sees every shifted field, broken row or stray quote.
#include <QString>
#include <QStringList>
#include <QVector>

namespace RmTest {

struct CsvDialect
{
    QChar separator = QLatin1Char('\t');
    QChar quote;              // NUL: fields are quoted with '"' only when they must be
    bool backslashEscapes = false;
    QString lineEnd = QStringLiteral("\r\n");
};

// Splits text into rows of fields. A quoted field runs to its closing quote
// (a doubled quote, or with backslash escapes "\x", is one character); after
// it only a separator or the line end may follow. An unquoted field may not
// hold the quote character, CR or LF. The text must end with a line end.
// Returns "" on success, else what was wrong and where.
inline QString ReadCsv(const QString &text, const CsvDialect &dialect, QVector<QStringList> *rows)
{
    const QChar quote = dialect.quote.isNull() ? QChar(QLatin1Char('"')) : dialect.quote;
    rows->clear();
    QStringList row;
    int i = 0;
    const int n = text.size();
    while (i < n) {
        QString field;
        if (text.at(i) == quote) {
            ++i;
            bool closed = false;
            while (i < n) {
                const QChar c = text.at(i);
                if (dialect.backslashEscapes && c == QLatin1Char('\\')) {
                    if (i + 1 >= n)
                        return QStringLiteral("an escape at the end, offset %1").arg(i);
                    field += text.at(i + 1);
                    i += 2;
                } else if (c == quote) {
                    if (!dialect.backslashEscapes && i + 1 < n && text.at(i + 1) == quote) {
                        field += quote;
                        i += 2;
                    } else {
                        ++i;
                        closed = true;
                        break;
                    }
                } else {
                    field += c;
                    ++i;
                }
            }
            if (!closed)
                return QStringLiteral("an unterminated quote in row %1").arg(rows->size() + 1);
        } else {
            while (i < n && text.at(i) != dialect.separator && !text.midRef(i).startsWith(dialect.lineEnd)) {
                const QChar c = text.at(i);
                if (c == quote || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
                    return QStringLiteral("a stray %1 in row %2, offset %3")
                        .arg(c == quote ? QStringLiteral("quote") : QStringLiteral("line break"))
                        .arg(rows->size() + 1)
                        .arg(i);
                field += c;
                ++i;
            }
        }
        row.append(field);
        if (text.midRef(i).startsWith(dialect.lineEnd)) {
            rows->append(row);
            row.clear();
            i += dialect.lineEnd.size();
        } else if (i < n && text.at(i) == dialect.separator) {
            ++i;
        } else {
            return QStringLiteral("text after a closing quote in row %1, offset %2").arg(rows->size() + 1).arg(i);
        }
    }
    if (!row.isEmpty())
        return QStringLiteral("no line end after the last row");
    return QString();
}

} // namespace RmTest

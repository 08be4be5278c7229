#pragma once
// Small HTML pieces every page builder needs: spans with a class or an id,
// greyed text, labels, and texts grown piece by piece where an empty piece
// adds nothing and no separator comes before the first piece.
#include <QString>
#include <QStringList>

// A span with the one attribute class; content is HTML.
QString HtmlClassSpan(const QString &className, const QString &content);
// Greyed text: an entry or tab with nothing behind it.
QString HtmlDisabledSpan(const QString &content);
QString HtmlIdSpan(const QString &id, const QString &content);
// A label span; nothing at all for empty content.
QString HtmlLabelSpan(const QString &content);
// The label span of plain text, escaped, its line feeds kept as line breaks.
QString HtmlLabel(const QString &text);

// Each appends piece to target after the separator (none before the first
// piece); an empty piece leaves target as it is. They return target.
QString &AppendWithLineBreak(QString &target, const QString &piece);
QString &AppendWithComma(QString &target, const QString &piece);
QString &AppendWithNbsp(QString &target, const QString &piece);
QString &AppendWithSpace(QString &target, const QString &piece);

// Appends every entry of source, empty ones included.
void AppendAllItems(QStringList &target, const QStringList &source);
// The labels of a structure path joined with "," and no blank, without the
// last when omitLast is set.
QString JoinPathWithCommas(const QStringList &path, bool omitLast);

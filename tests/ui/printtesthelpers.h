#pragma once
// What the printing tests share: a stand-in for the desktop's viewer, and
// reading back the files they make.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

// Stands in for the desktop's viewer: records the addresses it is asked to open.
class PrintTestUrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened.append(url); }
};

// The file's bytes; none when it cannot be read.
inline QByteArray printTestReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The PDF text form of a document-information string.
inline QByteArray printTestPdfString(const QString &text)
{
    QByteArray bytes("(\xfe\xff");
    for (const QChar c : text) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xff));
    }
    return bytes + ')';
}

#pragma once
// What the printing tests share: a stand-in for the desktop's viewer, and
// reading back the files they make.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTest>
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

// A file name the save refused: one message box whose text begins with
// `message` ("%1" standing for the folder), nothing offered to open, and
// nothing left in the folder, not even a temporary file.
inline void printTestVerifyRefused(const QStringList &boxes, const QString &message, const QString &folder,
                                   const PrintTestUrlRecorder &viewer)
{
    QCOMPARE(boxes.size(), 1);
    const QString expected = message.contains(QLatin1String("%1")) ? message.arg(folder) : message;
    QVERIFY2(boxes.first().startsWith(expected), qPrintable(boxes.first()));
    QVERIFY(viewer.opened.isEmpty());
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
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

#pragma once
// How the page view gets its pages: the view's network access manager answers
// the in-program schemes itself, "myp" with generated pages and the style
// sheet, "thumb" with scaled pictures, and leaves every other address to the
// standard network handling. Pages are built on the page builder's thread
// and pictures on threads of their own, so the window stays alive while
// they are made; each reply announces itself with queued signals once its
// content is complete, as a real download would.
#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include <functional>

class CGedDocument;
class CMainWindow;
class CPageBuilder;
class QNetworkProxyFactory;

// A reply whose whole content is in memory from the start.
class CMyMemoryReply : public QNetworkReply
{
    Q_OBJECT
public:
    bool isSequential() const override;
    qint64 bytesAvailable() const override;
    void abort() override;

    const QByteArray &Content() const { return m_content; }
    // Whether abort was called: what comes after is dropped.
    bool IsAborted() const { return m_aborted; }

protected:
    CMyMemoryReply(QObject *parent, const QNetworkRequest &request, QNetworkAccessManager::Operation operation);

    qint64 readData(char *data, qint64 maxSize) override;
    // Queues metaDataChanged, downloadProgress (size, size), readyRead and
    // finished, in that order; they arrive after the manager has returned
    // the reply and the engine has connected to it.
    void Announce();

    QByteArray m_content;
    qint64 m_offset = 0;
    bool m_aborted = false;
};

// One generated page, or the style sheet.
class CMyNetworkReply : public CMyMemoryReply
{
    Q_OBJECT
public:
    // With no builder or no document, or a host other than "myp", the reply
    // is the welcome page whatever the path, at once. Otherwise the builder
    // makes the page and the reply finishes when it arrives; onArrival (when
    // given) runs then, just after the content is in.
    CMyNetworkReply(QObject *parent, const QNetworkRequest &request, QNetworkAccessManager::Operation operation,
                    CPageBuilder *builder, const QString &welcomePageHtml, std::function<void()> onArrival = {});
    ~CMyNetworkReply() override;

    void abort() override;

private:
    void Finish(const QByteArray &content);

    QPointer<CPageBuilder> m_builder;
    quint64 m_ticket = 0;
};

// A scaled picture of a "thumb" address, made on a thread of the picture
// pool; the reply finishes when it is there.
class CThumbReply : public CMyMemoryReply
{
    Q_OBJECT
public:
    CThumbReply(QObject *parent, const QNetworkRequest &request, QNetworkAccessManager::Operation operation);

private:
    void Finish(const QByteArray &content, const QString &format, const QString &whyNone);
};

// A local picture file the page shows whole that has more pixels than a
// picture is ever decoded from (kThumbnailPixelLimit): answered as missing,
// the text naming its size, so the view never decodes it on the window's
// thread.
class CRefusedPictureReply : public CMyMemoryReply
{
    Q_OBJECT
public:
    CRefusedPictureReply(QObject *parent, const QNetworkRequest &request, QNetworkAccessManager::Operation operation,
                         const QString &why);
};

class CMyNetworkAccessManager : public QNetworkAccessManager
{
    Q_OBJECT
public:
    // Takes over the previous manager's cookie jar, proxy and proxy factory.
    // The previous manager becomes a child of this one, so whatever it still
    // owns (the proxy factory among them) lives exactly as long as this
    // manager and is deleted once, by its owner. window may be null: every
    // page is then the welcome page.
    CMyNetworkAccessManager(QNetworkAccessManager *previous, CMainWindow *window);
    ~CMyNetworkAccessManager() override;

    // Called by the window as it is torn down: from then on every page is the
    // welcome page, so nothing renders from a document being deleted.
    void ForgetWindow() { m_window = nullptr; }

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request,
                                 QIODevice *outgoingData = nullptr) override;

private:
    CMainWindow *m_window;
};

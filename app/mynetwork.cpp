#include "app/mynetwork.h"

#include "app/mainwindow.h"
#include "app/pagebuilder.h"
#include "app/thumbnailcache.h"
#include "app/welcomepage.h"
#include "foundation/cmnhtml.h"
#include "model/geddocument.h"
#include "pages/gedpagedispatch.h"
#include "pages/gedpagereply.h"
#include "pages/gedpagelinks.h"

#include <QNetworkCookieJar>
#include <QNetworkProxyFactory>
#include <QRunnable>
#include <QThreadPool>

#include <cstring>
#include <memory>

namespace {

// Answers proxy queries with the factory the previous manager still owns.
// Handing that factory itself over would make two managers delete it.
class CSharedProxyFactory : public QNetworkProxyFactory
{
public:
    explicit CSharedProxyFactory(QNetworkAccessManager *owner) : m_owner(owner) {}

    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override
    {
        if (m_owner && m_owner->proxyFactory())
            return m_owner->proxyFactory()->queryProxy(query);
        return QList<QNetworkProxy>{QNetworkProxy(QNetworkProxy::DefaultProxy)};
    }

private:
    QPointer<QNetworkAccessManager> m_owner;
};

// The threads that make pictures: a few, apart from the page builder and
// from the loader's pool, so a gallery of large pictures neither holds up
// a page nor takes every core.
QThreadPool &picturePool()
{
    static QThreadPool *pool = [] {
        auto *threads = new QThreadPool;
        threads->setMaxThreadCount(2);
        return threads;
    }();
    return *pool;
}

} // namespace

// ---- Memory replies -----------------------------------------------------------

CMyMemoryReply::CMyMemoryReply(QObject *parent, const QNetworkRequest &request,
                               QNetworkAccessManager::Operation operation)
    : QNetworkReply(parent)
{
    setRequest(request);
    setUrl(request.url());
    setOperation(operation);
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool CMyMemoryReply::isSequential() const
{
    return true;
}

qint64 CMyMemoryReply::bytesAvailable() const
{
    return m_content.size() - m_offset + QNetworkReply::bytesAvailable();
}

void CMyMemoryReply::abort()
{
    m_aborted = true;
    close();
}

qint64 CMyMemoryReply::readData(char *data, qint64 maxSize)
{
    if (m_offset >= m_content.size())
        return -1;
    const qint64 count = qMin(maxSize, qint64(m_content.size()) - m_offset);
    if (count <= 0)
        return 0;
    std::memcpy(data, m_content.constData() + m_offset, size_t(count));
    m_offset += count;
    return count;
}

void CMyMemoryReply::Announce()
{
    const qint64 size = m_content.size();
    setFinished(true);
    QMetaObject::invokeMethod(this, "metaDataChanged", Qt::QueuedConnection);
    QMetaObject::invokeMethod(this, "downloadProgress", Qt::QueuedConnection, Q_ARG(qint64, size),
                              Q_ARG(qint64, size));
    QMetaObject::invokeMethod(this, "readyRead", Qt::QueuedConnection);
    QMetaObject::invokeMethod(this, "finished", Qt::QueuedConnection);
}

CMyNetworkReply::CMyNetworkReply(QObject *parent, const QNetworkRequest &request,
                                 QNetworkAccessManager::Operation operation, CPageBuilder *builder,
                                 const QString &welcomePageHtml, std::function<void()> onArrival)
    : CMyMemoryReply(parent, request, operation), m_builder(builder)
{
    setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/html; charset=UTF-8"));
    const QUrl address = request.url();
    if (builder && builder->DocumentForPages() && address.host() == QLatin1String("myp")) {
        // Still encoded: the page string keeps its encoded form throughout.
        m_ticket = builder->Build(address.path(QUrl::FullyEncoded),
                                  [this, onArrival = std::move(onArrival)](const QByteArray &content) {
                                      m_ticket = 0;
                                      Finish(content);
                                      if (onArrival)
                                          onArrival();
                                  });
        return;
    }
    Finish((HtmlStrictDocumentType() + CmnHtmlHtml(CmnHtmlBody(welcomePageHtml))).toUtf8());
}

CMyNetworkReply::~CMyNetworkReply()
{
    if (m_ticket && m_builder)
        m_builder->Cancel(m_ticket);
}

void CMyNetworkReply::abort()
{
    // A newer request replaced this one: the page is not built when it is
    // still waiting, and dropped when it is being built.
    if (m_ticket && m_builder)
        m_builder->Cancel(m_ticket);
    m_ticket = 0;
    CMyMemoryReply::abort();
}

void CMyNetworkReply::Finish(const QByteArray &content)
{
    m_content = content;
    setHeader(QNetworkRequest::ContentLengthHeader, qint64(m_content.size()));
    Announce();
}

CThumbReply::CThumbReply(QObject *parent, const QNetworkRequest &request, QNetworkAccessManager::Operation operation)
    : CMyMemoryReply(parent, request, operation)
{
    const QUrl address = request.url();
    const QString path = address.path().trimmed();
    int extent = 100;
    QString file;
    if (!(path.size() > 5 && path.startsWith(QLatin1Char('/')) && ReadThumbnailUrl(address, &extent, &file))) {
        Announce();
        return;
    }
    file = file.trimmed();
    // Decoding a picture can take long: it never happens on the window's
    // thread. The reply may be gone by the time the picture is made.
    const QPointer<CThumbReply> self(this);
    picturePool().start(QRunnable::create([self, file, extent] {
        QString whyNone;
        const CThumbnail thumbnail = GetThumbnail(file, extent, &whyNone);
        QCoreApplication *application = QCoreApplication::instance();
        if (!application)
            return;
        QMetaObject::invokeMethod(
            application,
            [self, thumbnail, whyNone] {
                if (self)
                    self->Finish(thumbnail.first, thumbnail.second, whyNone);
            },
            Qt::QueuedConnection);
    }));
}

void CThumbReply::Finish(const QByteArray &content, const QString &format, const QString &whyNone)
{
    if (IsAborted())
        return;
    if (content.isEmpty()) {
        // Shown as a missing picture; the text says why (a picture too large
        // to scale names its size).
        setError(QNetworkReply::ContentNotFoundError, whyNone);
    } else {
        m_content = content;
        setHeader(QNetworkRequest::ContentLengthHeader, qint64(m_content.size()));
        setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("image/") + format);
    }
    Announce();
}

CRefusedPictureReply::CRefusedPictureReply(QObject *parent, const QNetworkRequest &request,
                                           QNetworkAccessManager::Operation operation, const QString &why)
    : CMyMemoryReply(parent, request, operation)
{
    setError(QNetworkReply::ContentNotFoundError, why);
    Announce();
}

// ---- The manager --------------------------------------------------------------

CMyNetworkAccessManager::CMyNetworkAccessManager(QNetworkAccessManager *previous, CMainWindow *window)
    : QNetworkAccessManager(window), m_window(window)
{
    if (!previous)
        return;
    // The jar moves here (a manager adopts the jar it is given); the previous
    // manager keeps owning its proxy factory and is kept alive as a child, so
    // the engine's page does not delete it when this manager replaces it.
    setCookieJar(previous->cookieJar());
    setProxy(previous->proxy());
    if (previous->proxyFactory())
        setProxyFactory(new CSharedProxyFactory(previous));
    previous->setParent(this);
}

CMyNetworkAccessManager::~CMyNetworkAccessManager() = default;

QNetworkReply *CMyNetworkAccessManager::createRequest(Operation op, const QNetworkRequest &request,
                                                      QIODevice *outgoingData)
{
    if (op == GetOperation || op == HeadOperation) {
        const QString scheme = request.url().scheme();
        if (scheme == QLatin1String("myp")) {
            // The record actions follow each page as it arrives (a page shown
            // again after a tag changed names the record anew).
            const QPointer<CMainWindow> window(m_window);
            return new CMyNetworkReply(this, request, op, m_window ? m_window->PageBuilder() : nullptr,
                                       HtmlWelcomePage(), [window] {
                                           if (window)
                                               window->UpdateRecordActions();
                                       });
        }
        if (scheme == QLatin1String("thumb"))
            return new CThumbReply(this, request, op);
        if (request.url().isLocalFile()) {
            const QString why = PictureTooLargeToShow(request.url().toLocalFile());
            if (!why.isEmpty())
                return new CRefusedPictureReply(this, request, op, why);
        }
    }
    return QNetworkAccessManager::createRequest(op, request, outgoingData);
}

#include "app/mynetwork.h"

#include "app/mainwindow.h"
#include "app/thumbnailcache.h"
#include "app/welcomepage.h"
#include "foundation/cmnhtml.h"
#include "model/geddocument.h"
#include "pages/gedpagedispatch.h"
#include "pages/gedpagereply.h"
#include "pages/gedpagelinks.h"

#include <QNetworkCookieJar>
#include <QNetworkProxyFactory>

#include <cstring>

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
                                 QNetworkAccessManager::Operation operation, CGedDocument *document,
                                 const QString &welcomePageHtml)
    : CMyMemoryReply(parent, request, operation)
{
    const QUrl address = request.url();
    if (document && address.host() == QLatin1String("myp")) {
        // Still encoded: the page string keeps its encoded form throughout.
        m_content = PageReplyBytes(document, address.path(QUrl::FullyEncoded));
    } else {
        m_content = (HtmlStrictDocumentType() + CmnHtmlHtml(CmnHtmlBody(welcomePageHtml))).toUtf8();
    }
    setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/html; charset=UTF-8"));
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
    if (path.size() > 5 && path.startsWith(QLatin1Char('/')) && ReadThumbnailUrl(address, &extent, &file)) {
        const CThumbnail thumbnail = GetThumbnail(file.trimmed(), extent);
        if (thumbnail.first.isEmpty()) {
            setError(QNetworkReply::ContentNotFoundError, QStringLiteral("File '%1' not found").arg(file.trimmed()));
        } else {
            m_content = thumbnail.first;
            setHeader(QNetworkRequest::ContentLengthHeader, qint64(m_content.size()));
            setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("image/") + thumbnail.second);
        }
    }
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
            auto *reply = new CMyNetworkReply(this, request, op, m_window ? m_window->Document() : nullptr,
                                              HtmlWelcomePage());
            // The record actions follow the page just parsed.
            if (m_window)
                m_window->UpdateRecordActions();
            return reply;
        }
        if (scheme == QLatin1String("thumb"))
            return new CThumbReply(this, request, op);
    }
    return QNetworkAccessManager::createRequest(op, request, outgoingData);
}

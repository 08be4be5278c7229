#pragma once
// How the page view gets its pages: the view's network access manager answers
// the in-program schemes itself, "myp" with generated pages and the style
// sheet, "thumb" with scaled pictures, and leaves every other address to the
// standard network handling. Each answer is complete before it is handed
// over and announces itself with queued signals, as a real download would.
#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

class CGedDocument;
class CMainWindow;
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

protected:
    CMyMemoryReply(QObject *parent, const QNetworkRequest &request, QNetworkAccessManager::Operation operation);

    qint64 readData(char *data, qint64 maxSize) override;
    // Queues metaDataChanged, downloadProgress (size, size), readyRead and
    // finished, in that order; they arrive after the manager has returned
    // the reply and the engine has connected to it.
    void Announce();

    QByteArray m_content;
    qint64 m_offset = 0;
};

// One generated page, or the style sheet.
class CMyNetworkReply : public CMyMemoryReply
{
    Q_OBJECT
public:
    // With no document, or a host other than "myp", the reply is the welcome
    // page whatever the path.
    CMyNetworkReply(QObject *parent, const QNetworkRequest &request, QNetworkAccessManager::Operation operation,
                    CGedDocument *document, const QString &welcomePageHtml);
};

// A scaled picture of a "thumb" address.
class CThumbReply : public CMyMemoryReply
{
    Q_OBJECT
public:
    CThumbReply(QObject *parent, const QNetworkRequest &request, QNetworkAccessManager::Operation operation);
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

#pragma once
// Builds the pages the view asks for on a thread of its own, so the window
// repaints and its menus open while a long page is made. The document is
// used by one thread at a time (model/geddocument.h): the window's thread
// hands it to the builder's thread for each page and gets it back when the
// page is done. Whenever the window's thread needs the document it reclaims
// it first, waiting for the page in hand; queued pages start again once the
// window's thread is back in its event loop and holds the document no more.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <functional>

class CGedDocument;

class CPageBuilder : public QObject
{
    Q_OBJECT
public:
    // Takes the page bytes on the builder's own thread (where it was made).
    using Done = std::function<void(const QByteArray &bytes)>;

    explicit CPageBuilder(QObject *parent = nullptr);
    // Waits for the page in hand; queued pages are dropped unanswered.
    ~CPageBuilder() override;

    // The document pages are built from; null for none. Reclaims first, so
    // the caller may delete the one before once this returns. Queued pages
    // are built from the new one.
    void SetDocument(CGedDocument *document);
    // The document, without reclaiming it: for what is about to queue a page.
    CGedDocument *DocumentForPages() const { return m_document; }

    // Queues the page of an address path (still encoded). done is called on
    // this object's thread with its bytes, unless the ticket is cancelled
    // first. Returns the ticket.
    quint64 Build(const QString &path, Done done);
    // The page is not wanted any more: not built when still queued, its
    // bytes dropped when already in hand.
    void Cancel(quint64 ticket);

    // Waits for the page in hand, if any: afterwards the calling (owning)
    // thread may touch the document until it returns to its event loop.
    void Reclaim();
    // Whether a page is in hand on the builder's thread right now.
    bool IsBuilding() const;
    // How many pages wait for their turn, the one in hand not counted.
    int QueuedCount() const;

    // While a hold lives, the document stays with the window's thread: a
    // command that shows a dialog keeps it through the dialog's own event
    // loop.
    class Hold
    {
    public:
        explicit Hold(CPageBuilder *builder);
        ~Hold();
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;

    private:
        CPageBuilder *m_builder;
    };

    // Called on the builder's thread before each page is built, with the
    // page's path: a test makes a page slow with it. Empty removes it.
    static void SetBuildHook(std::function<void(const QString &path)> hook);

signals:
    // A page's bytes were handed on (or dropped) and the document is back:
    // whatever waited for it may read it now.
    void SignalDocumentHome();

private:
    struct Job
    {
        quint64 ticket = 0;
        QString path;
    };

    // On this object's thread: hands on a finished page, then starts the
    // next queued one unless held.
    void Collect();
    void StartNext();
    void RunJob(const Job &job, CGedDocument *document);

    QThread m_thread;
    // Lives on m_thread; jobs are posted to it.
    QObject *m_worker = nullptr;
    QThread *m_ownerThread;
    CGedDocument *m_document = nullptr;
    QList<Job> m_queue;
    QHash<quint64, Done> m_waiting;
    quint64 m_lastTicket = 0;
    int m_holds = 0;
    bool m_collectPosted = false;

    // Shared with the builder's thread.
    mutable QMutex m_mutex;
    QWaitCondition m_idle;
    bool m_running = false;
    bool m_hasFinished = false;
    quint64 m_finishedTicket = 0;
    QByteArray m_finishedBytes;
};

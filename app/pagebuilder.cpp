#include "app/pagebuilder.h"

#include "model/geddocument.h"
#include "pages/gedpagereply.h"

#include <QMutexLocker>

namespace {

// Deep pages (long lines of ancestors, nested structures) recurse as deep
// on this thread as they would on the window's.
constexpr uint kBuilderStackBytes = 64u * 1024 * 1024;

QMutex &hookMutex()
{
    static QMutex mutex;
    return mutex;
}

std::function<void(const QString &)> &buildHook()
{
    static std::function<void(const QString &)> hook;
    return hook;
}

} // namespace

void CPageBuilder::SetBuildHook(std::function<void(const QString &path)> hook)
{
    QMutexLocker lock(&hookMutex());
    buildHook() = std::move(hook);
}

CPageBuilder::CPageBuilder(QObject *parent) : QObject(parent), m_ownerThread(QThread::currentThread())
{
    m_thread.setObjectName(QStringLiteral("pages"));
    m_thread.setStackSize(kBuilderStackBytes);
    m_worker = new QObject;
    m_worker->moveToThread(&m_thread);
    m_thread.start();
}

CPageBuilder::~CPageBuilder()
{
    Reclaim();
    m_queue.clear();
    m_waiting.clear();
    m_thread.quit();
    m_thread.wait();
    delete m_worker;
}

void CPageBuilder::SetDocument(CGedDocument *document)
{
    Reclaim();
    m_document = document;
}

quint64 CPageBuilder::Build(const QString &path, Done done)
{
    const quint64 ticket = ++m_lastTicket;
    m_queue.append(Job{ticket, path});
    m_waiting.insert(ticket, std::move(done));
    // Started from the event loop, never inside the caller (the view's
    // network code, which may be in the middle of something).
    QMetaObject::invokeMethod(
        this, [this] { Collect(); }, Qt::QueuedConnection);
    return ticket;
}

void CPageBuilder::Cancel(quint64 ticket)
{
    m_waiting.remove(ticket);
    for (int i = 0; i < m_queue.size(); ++i) {
        if (m_queue.at(i).ticket == ticket) {
            m_queue.removeAt(i);
            break;
        }
    }
}

void CPageBuilder::Reclaim()
{
    QMutexLocker lock(&m_mutex);
    while (m_running)
        m_idle.wait(&m_mutex);
}

bool CPageBuilder::IsBuilding() const
{
    QMutexLocker lock(&m_mutex);
    return m_running;
}

int CPageBuilder::QueuedCount() const
{
    return m_queue.size();
}

CPageBuilder::Hold::Hold(CPageBuilder *builder) : m_builder(builder)
{
    if (!m_builder)
        return;
    m_builder->Reclaim();
    ++m_builder->m_holds;
}

CPageBuilder::Hold::~Hold()
{
    if (!m_builder)
        return;
    if (--m_builder->m_holds == 0) {
        CPageBuilder *builder = m_builder;
        QMetaObject::invokeMethod(
            builder, [builder] { builder->Collect(); }, Qt::QueuedConnection);
    }
}

void CPageBuilder::Collect()
{
    bool finished = false;
    quint64 ticket = 0;
    QByteArray bytes;
    {
        QMutexLocker lock(&m_mutex);
        if (m_hasFinished && !m_running) {
            finished = true;
            m_hasFinished = false;
            ticket = m_finishedTicket;
            bytes.swap(m_finishedBytes);
        }
    }
    if (finished) {
        // A page whose request was cancelled meanwhile is dropped here,
        // never shown late.
        const Done done = m_waiting.take(ticket);
        if (done)
            done(bytes);
        emit SignalDocumentHome();
    }
    StartNext();
}

void CPageBuilder::StartNext()
{
    if (m_holds > 0 || m_queue.isEmpty())
        return;
    {
        QMutexLocker lock(&m_mutex);
        // The page in hand, or one not yet handed on, goes first.
        if (m_running || m_hasFinished)
            return;
        m_running = true;
    }
    const Job job = m_queue.takeFirst();
    CGedDocument *document = m_document;
    if (document)
        document->HandOverTo(&m_thread);
    QMetaObject::invokeMethod(
        m_worker, [this, job, document] { RunJob(job, document); }, Qt::QueuedConnection);
}

void CPageBuilder::RunJob(const Job &job, CGedDocument *document)
{
    std::function<void(const QString &)> hook;
    {
        QMutexLocker lock(&hookMutex());
        hook = buildHook();
    }
    if (hook)
        hook(job.path);
    QByteArray bytes;
    if (document) {
        bytes = PageReplyBytes(document, job.path);
        document->HandOverTo(m_ownerThread);
    }
    QMutexLocker lock(&m_mutex);
    m_finishedTicket = job.ticket;
    m_finishedBytes.swap(bytes);
    m_hasFinished = true;
    // Posted while the lock is held: the builder cannot be destroyed before
    // (its destructor waits for the lock and m_running).
    QMetaObject::invokeMethod(
        this, [this] { Collect(); }, Qt::QueuedConnection);
    m_running = false;
    m_idle.wakeAll();
}

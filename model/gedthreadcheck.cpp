/*
 * Guards documents against use from the wrong thread: the stored owner is compared with the
 * calling thread, and a mismatch goes to a replaceable handler.
 */
#include "model/gedthreadcheck.h"

#include "model/geddocument.h"

#include <QThread>

#include <atomic>

namespace {

void failFatally(const char *where)
{
    qFatal("A document was touched by a thread that does not own it, in %s", where);
}

// Never null, since the setter swaps null for failFatally, so a failed check calls it untested.
std::atomic<GedThreadCheckFailure> g_failure{&failFatally};

} // namespace

QThread *GedCurrentThread()
{
    return QThread::currentThread();
}

void GedAssertOwnerThread(const CGedDocument *document, const char *where)
{
    if (document && !document->IsOwnerThread())
        g_failure.load(std::memory_order_acquire)(where);
}

GedThreadCheckFailure GedSetThreadCheckFailure(GedThreadCheckFailure handler)
{
    return g_failure.exchange(handler ? handler : &failFatally, std::memory_order_acq_rel);
}

void CGedDocument::HandOverTo(QThread *thread)
{
    // Checked before the store, while the caller still counts as owner.
    GED_ASSERT_OWNER_THREAD(this);
    m_ownerThread.store(thread, std::memory_order_release);
}

bool CGedDocument::IsOwnerThread() const
{
    return m_ownerThread.load(std::memory_order_acquire) == GedCurrentThread();
}

// Unlike HandOverTo, this makes no owner check.
void CGedDocument::TakeOwnership()
{
    m_ownerThread.store(GedCurrentThread(), std::memory_order_release);
}

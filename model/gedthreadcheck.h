#pragma once
// The check behind the threading rule of CGedDocument (model/geddocument.h):
// only the thread that owns a document may touch it. Builds that check it
// (debug builds, and every build configured with ROOTMERE_THREAD_CHECKS, as
// the sanitizer test build is) test the calling thread at the entry points
// that read or fill the document's lazily built data; other builds compile
// the check away and pay nothing.
class CGedDocument;
class QThread;

#if !defined(ROOTMERE_THREAD_CHECKS) && !defined(QT_NO_DEBUG)
#define ROOTMERE_THREAD_CHECKS 1
#endif

#if defined(ROOTMERE_THREAD_CHECKS) && ROOTMERE_THREAD_CHECKS
#define GED_ASSERT_OWNER_THREAD(document) GedAssertOwnerThread((document), Q_FUNC_INFO)
constexpr bool GedThreadChecksBuilt = true;
#else
#define GED_ASSERT_OWNER_THREAD(document) static_cast<void>(0)
constexpr bool GedThreadChecksBuilt = false;
#endif

// Tells the failure handler when the calling thread does not own the
// document; where names the entry point. A null document passes: a record
// copied for an export belongs to no document until its copier sets one.
void GedAssertOwnerThread(const CGedDocument *document, const char *where);

// The calling thread.
QThread *GedCurrentThread();

// What a failed check does: by default it ends the program with a fatal
// message, as a failed Q_ASSERT does; a test may count failures instead.
// Gives back the handler it replaces; null restores the default.
using GedThreadCheckFailure = void (*)(const char *where);
GedThreadCheckFailure GedSetThreadCheckFailure(GedThreadCheckFailure handler);

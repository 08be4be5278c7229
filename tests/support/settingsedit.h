#pragma once
// Tests change a document's settings as the main window does: a copy of the
// snapshot, edited, handed back whole (which drops what the document derived
// from the old one).
//
//     EditSettings(document)->miscStyles.galleryColumns = 2;
//
// The edited copy reaches the document at the end of the statement; keep no
// pointer or reference into it beyond that.
#include "model/geddocument.h"

#include <utility>

namespace RmTest {

class CSettingsEdit
{
public:
    explicit CSettingsEdit(CGedDocument &document) : m_document(document), m_settings(document.Settings()) {}
    ~CSettingsEdit() { m_document.SetSettings(std::move(m_settings)); }
    CSettingsEdit(const CSettingsEdit &) = delete;
    CSettingsEdit &operator=(const CSettingsEdit &) = delete;

    CGedDocumentSettings *operator->() { return &m_settings; }

private:
    CGedDocument &m_document;
    CGedDocumentSettings m_settings;
};

inline CSettingsEdit EditSettings(CGedDocument &document)
{
    return CSettingsEdit(document);
}

} // namespace RmTest

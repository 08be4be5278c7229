// The copy of a document that an export prepares and writes.
#include "model/geddocument.h"

#include "model/gedheadrec.h"
#include "model/gedindex.h"
#include "model/gedrec.h"

CGedDocument *CGedDocument::Clone() const
{
    GED_ASSERT_OWNER_THREAD(this);
    auto *copy = new CGedDocument;
    copy->m_ownsTree = false;
    copy->m_rootNode = m_rootNode;

    // Whole groups, so a field added to one is never left behind.
    copy->m_settings = m_settings;
    copy->m_titleOverride = m_titleOverride;
    copy->m_facts = m_facts;

    if (m_header) {
        copy->m_header = new CGedHeadRec(*m_header);
        copy->m_header->document = copy;
    }
    copy->m_records.reserve(m_records.size());
    copy->m_recordKeys.reserve(m_records.size());
    copy->m_recordTable.reserve(m_records.size());
    for (int i = 0; i < m_records.size(); ++i) {
        CGedRec *record = m_records.at(i)->Clone();
        record->document = copy;
        copy->m_recordTable.insert(m_recordKeys.at(i), record);
        copy->m_records.append(record);
        copy->m_recordKeys.append(m_recordKeys.at(i));
    }

    copy->tagSet = tagSet;
    copy->m_duplicateCount = m_duplicateCount;
    return copy;
}

// The copy of a document that an export prepares and writes.
#include "model/geddocument.h"

#include "model/gedheadrec.h"
#include "model/gedindex.h"
#include "model/gedrec.h"

CGedDocument *CGedDocument::Clone() const
{
    auto *copy = new CGedDocument;
    copy->m_ownsTree = false;
    copy->m_rootNode = m_rootNode;

    *copy->captions = *captions;
    copy->recordTabs = recordTabs;
    copy->mainMenuItems.DeleteAll();
    copy->mainMenuItems.CopyFrom(mainMenuItems);
    copy->colorScheme = colorScheme;
    copy->miscColors = miscColors;
    copy->miscStyles = miscStyles;
    copy->noteRefsStyles = noteRefsStyles;
    copy->multimediaRefsStyles = multimediaRefsStyles;
    copy->citationRefsStyles = citationRefsStyles;
    copy->miscSettings = miscSettings;
    copy->indiChronSettings = indiChronSettings;
    copy->famChronSettings = famChronSettings;
    copy->familyChartSettings = familyChartSettings;
    copy->descChartSettings = descChartSettings;
    copy->pedChartSettings = pedChartSettings;
    copy->reports.DeleteAll();
    copy->reports.CopyFrom(reports);

    copy->isBuiltInSample = isBuiltInSample;
    copy->m_titleOverride = m_titleOverride;
    copy->m_lowLevelEncoding = m_lowLevelEncoding;
    copy->m_byteOrderMarkSeen = m_byteOrderMarkSeen;
    copy->m_lineEnding = m_lineEnding;
    copy->m_headerCharsetValue = m_headerCharsetValue;
    copy->m_headerCharsetName = m_headerCharsetName;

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

    copy->m_filePath = m_filePath;
    copy->m_folder = m_folder;
    copy->m_fileSize = m_fileSize;
    copy->m_encodingMessage = m_encodingMessage;
    copy->m_versionText = m_versionText;
    copy->tagSet = tagSet;
    copy->m_duplicateCount = m_duplicateCount;
    return copy;
}

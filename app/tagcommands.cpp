#include "app/tagcommands.h"

#include "app/ancestorselection.h"
#include "app/commandhost.h"
#include "foundation/cmnappdescriptor.h"
#include "foundation/cmnsettingsaccessor.h"
#include "gedcom/gedvalues.h"
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "settings/systemsettings.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

// ---- Where tags are kept ------------------------------------------------------------

QString TagsSidecarPath(const QString &gedcomPath)
{
    if (gedcomPath.isEmpty())
        return QString();
    const QFileInfo info(gedcomPath);
    // Only a dot in the file's own name ends the base name; one in a folder
    // name does not.
    QString name = info.fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    const QString sidecar = QDir::cleanPath(info.absolutePath() + QLatin1Char('/') + name + QLatin1Char('.')
                                            + CmnGetAppDescriptor().productNameLower);
    // Writing settings there would overwrite the GEDCOM file. Compared
    // without regard to case, as file systems that ignore it would.
    if (sidecar.compare(QDir::cleanPath(info.absoluteFilePath()), Qt::CaseInsensitive) == 0)
        return QString();
    return sidecar;
}

bool CTagsStore::Read(QString *text) const
{
    if (!settings)
        return false;
    for (const QString &name : {key, fallbackKey}) {
        if (!name.isEmpty() && settings->contains(name)) {
            *text = settings->value(name).toString();
            return true;
        }
    }
    return false;
}

void CTagsStore::Write(const QString &text)
{
    if (!settings)
        return;
    settings->setValue(key, text);
    settings->sync();
}

CTagCommands::CTagCommands(CCommandHost &host, CAncestorsSettings *ancestors, CDescendantsSettings *descendants)
    : m_host(host), m_ancestors(ancestors), m_descendants(descendants)
{
}

CTagsStore CTagCommands::OpenTagsSettings() const
{
    CTagsStore store;
    const CSystemSettings::PersistTags mode = GetSystemSettings()->PersistTagsMode();
    if (mode != CSystemSettings::PersistSystem && mode != CSystemSettings::PersistSidecarFiles)
        return store;
    // The per-file group is numbered in the application's store, whichever
    // store then holds the tags.
    const QString perFileKey = CmnFileSettingsGroup(m_tagsFileName) + QStringLiteral("/tags");
    const QString sidecar = mode == CSystemSettings::PersistSidecarFiles ? TagsSidecarPath(m_tagsFileName) : QString();
    if (sidecar.isEmpty()) {
        store.settings = std::make_unique<QSettings>();
        store.key = perFileKey;
    } else {
        // A fixed key, so the sidecar keeps its tags when it moves with its
        // GEDCOM file; the per-file form it may have been written with before
        // is read when the fixed key is missing.
        store.settings = std::make_unique<QSettings>(sidecar, QSettings::IniFormat);
        store.key = QStringLiteral("tags");
        store.fallbackKey = perFileKey;
    }
    return store;
}

bool CTagCommands::LoadTags()
{
    CGedDocument *document = m_host.Document();
    if (!document)
        return false;
    const CTagsStore store = OpenTagsSettings();
    QString text;
    if (!store.Read(&text))
        return false;
    for (const QString &id : text.split(QLatin1Char('@'), Qt::SkipEmptyParts)) {
        if (CGedRec *record = document->FindRecord(id, GedRecType::Indi))
            record->SetTagged(true);
    }
    return true;
}

void CTagCommands::StoreTags()
{
    const CGedDocument *document = m_host.Document();
    if (!document)
        return;
    CTagsStore store = OpenTagsSettings();
    store.Write(document->TaggedRecordIds().join(QLatin1Char('@')));
}

// ---- Commands ------------------------------------------------------------------------

void CTagCommands::TagRecord()
{
    CGedRec *record = m_host.DisplayedPage().record;
    if (!record || !record->IsTaggable() || record->IsTagged())
        return;
    record->SetTagged(true);
    m_host.ReloadPage();
    StoreTags();
    m_host.UpdateRecordActions();
}

void CTagCommands::UntagRecord()
{
    CGedRec *record = m_host.DisplayedPage().record;
    if (!record || !record->IsTagged())
        return;
    record->SetTagged(false);
    m_host.ReloadPage();
    StoreTags();
    m_host.UpdateRecordActions();
}

void CTagCommands::UntagAll()
{
    CGedDocument *document = m_host.Document();
    if (!document)
        return;
    document->UntagAll();
    m_host.ReloadPage();
    StoreTags();
    m_host.UpdateRecordActions();
}

void CTagCommands::RunTagAncestorsDialog(bool state)
{
    if (!m_host.Document())
        return;
    const CDisplayedPage page = m_host.DisplayedPage();
    CGedIndiRec *individual = page.individual;
    CGedFamRec *family = page.family;
    CAncestorsDialog dialog(state ? QStringLiteral("CTagAncestorsDialog.html") : QStringLiteral("CUntagAncestorsDialog.html"),
                            individual != nullptr, m_host.DialogParent());
    dialog.setWindowTitle(state ? tr("Tag Ancestors") : tr("Untag Ancestors"));
    dialog.m_settings = *m_ancestors;
    // The page on display may change while the dialog is open; the command
    // acts on the record it was started from. No count is shown when the
    // dialog was cancelled.
    int count = -1;
    if (dialog.Exec() == QDialog::Accepted && (individual || family)) {
        const CAncestorsSettings &selection = dialog.m_settings;
        count = 0;
        if (individual) {
            if (selection.includeSelf && individual->IsTagged() != state) {
                individual->SetTagged(state);
                ++count;
            }
            count += individual->TagAncestors(selection.generations, selection.includeAncestorFamilies, state);
        } else {
            count = family->TagAncestors(selection.generations, selection.includeAncestorFamilies, state);
        }
        *m_ancestors = dialog.m_settings;
        m_host.ReloadPage();
    }
    // Stored before the count is shown, so the tags are on disk while the
    // message waits for the user.
    StoreTags();
    m_host.UpdateRecordActions();
    if (count >= 0)
        ShowRecordsAffected(m_host.DialogParent(), count);
}

void CTagCommands::RunTagDescendantsDialog(bool state)
{
    if (!m_host.Document())
        return;
    const CDisplayedPage page = m_host.DisplayedPage();
    CGedIndiRec *individual = page.individual;
    CGedFamRec *family = page.family;
    CDescendantsDialog dialog(state ? QStringLiteral("CTagDescendantsDialog.html")
                                    : QStringLiteral("CUntagDescendantsDialog.html"),
                              individual != nullptr, m_host.DialogParent());
    dialog.setWindowTitle(state ? tr("Tag Descendants") : tr("Untag Descendants"));
    dialog.m_settings = *m_descendants;
    int count = -1;
    if (dialog.Exec() == QDialog::Accepted && (individual || family)) {
        const CDescendantsSettings &selection = dialog.m_settings;
        count = 0;
        if (individual) {
            if (selection.includeSelf && individual->IsTagged() != state) {
                individual->SetTagged(state);
                ++count;
            }
            count += individual->TagDescendants(selection.generations, selection.includeSpouses, state);
        } else {
            count = family->TagDescendants(selection.generations, selection.includeSpouses, state);
        }
        *m_descendants = dialog.m_settings;
        m_host.ReloadPage();
    }
    // Stored before the count is shown, so the tags are on disk while the
    // message waits for the user.
    StoreTags();
    m_host.UpdateRecordActions();
    if (count >= 0)
        ShowRecordsAffected(m_host.DialogParent(), count);
}

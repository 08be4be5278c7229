#pragma once
// The tags of the open file: where they are kept (the application's settings
// store under the file's per-file group, or the sidecar file beside the
// GEDCOM file, as the system setting "persisttags" says), and the tag
// commands of the Record menu. The sample's tags are kept under the empty
// path's group.
#include <QCoreApplication>
#include <QString>

#include <memory>

class CAncestorsSettings;
class CCommandHost;
class CDescendantsSettings;
class QSettings;

// Where one file's tags are read and written: a settings store (none when
// tags are not kept) and the key inside it. A sidecar file may still hold
// its tags under the per-file key it was once written with, which is read
// when the fixed key is missing.
struct CTagsStore
{
    std::unique_ptr<QSettings> settings;
    QString key;
    QString fallbackKey;

    // The stored text; false when the store holds none.
    bool Read(QString *text) const;
    void Write(const QString &text);
};

// The tags sidecar of a GEDCOM file: its folder, its file name up to the
// name's last ".", then ".rootmere". Empty when that would be the GEDCOM
// file itself (a GEDCOM file named "x.rootmere") or when the path is empty.
QString TagsSidecarPath(const QString &gedcomPath);

class CTagCommands
{
    Q_DECLARE_TR_FUNCTIONS(CTagCommands)

public:
    // The selections are the window's live ones: the dialogs start from
    // them, and an accepted one is kept there.
    CTagCommands(CCommandHost &host, CAncestorsSettings *ancestors, CDescendantsSettings *descendants);
    CTagCommands(const CTagCommands &) = delete;
    CTagCommands &operator=(const CTagCommands &) = delete;

    // ---- Storage ---------------------------------------------------------------
    void SetTagsFileName(const QString &path) { m_tagsFileName = path; }
    const QString &TagsFileName() const { return m_tagsFileName; }
    // Adds the tags stored for the tags file name to the document's; true
    // when the store holds tags for it (an empty set included).
    bool LoadTags();
    // Writes the document's whole tag set, "" when nothing is tagged.
    void StoreTags();
    // The store "persisttags" chooses for the tags file name; no settings
    // when tags are not kept.
    CTagsStore OpenTagsSettings() const;

    // ---- Commands on the page on display ----------------------------------------
    // Tag or untag the record shown (individuals only).
    void TagRecord();
    void UntagRecord();
    void UntagAll();
    // Ask for the selection, then tag (state true) or untag the ancestors
    // (descendants) of the individual or family shown; the tags are stored
    // whatever the answer.
    void RunTagAncestorsDialog(bool state);
    void RunTagDescendantsDialog(bool state);

private:
    CCommandHost &m_host;
    CAncestorsSettings *m_ancestors;
    CDescendantsSettings *m_descendants;
    QString m_tagsFileName;
};

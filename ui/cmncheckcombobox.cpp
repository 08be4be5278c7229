/*
 * Implements a combo box with check marks in its list and a read-only summary in its edit field.
 * The model keeps text, flags, group members and marks per row; the box turns clicks and the space
 * key into Toggle, which flips a mark and passes the row to Slot_clicked_View. That applies a
 * group to its members, or reports a plain row through ItemToggled. RefreshSummary then recomputes
 * the group marks and the text from the plain rows, so those are the real state and groups are
 * derived from them.
 */
#include "ui/cmncheckcombobox.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>

// ---- Model -------------------------------------------------------------------

CCmnCheckComboModel::CCmnCheckComboModel(QObject *parent) : QAbstractListModel(parent)
{
}

int CCmnCheckComboModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

// Rows made by insertRows have no entry of their own; the getters then answer with the model's
// defaults. An out-of-range row is treated the same way.
bool CCmnCheckComboModel::HasEntry(int row) const
{
    return row >= 0 && row < m_rows.size() && m_rows.at(row).hasEntry;
}

QString CCmnCheckComboModel::Text(int row) const
{
    return HasEntry(row) ? m_rows.at(row).entry.text : m_defaultText;
}

int CCmnCheckComboModel::Flags(int row) const
{
    return HasEntry(row) ? m_rows.at(row).entry.flags : m_defaultFlags;
}

// Returns a reference into the model's own storage, so do not hold it across a change to the rows
// or the defaults.
const QVector<int> &CCmnCheckComboModel::Members(int row) const
{
    return HasEntry(row) ? m_rows.at(row).entry.members : m_defaultMembers;
}

// A row without an entry is not plain, whatever the default flags say.
bool CCmnCheckComboModel::IsPlain(int row) const
{
    return HasEntry(row) && (m_rows.at(row).entry.flags & (CmnCheckComboNotCheckable | CmnCheckComboGroup)) == 0;
}

bool CCmnCheckComboModel::IsCheckable(int row) const
{
    return row >= 0 && row < m_rows.size() && (IsGroup(row) || IsPlain(row));
}

bool CCmnCheckComboModel::CheckState(int row) const
{
    return row >= 0 && row < m_rows.size() && m_rows.at(row).checked;
}

// Emits nothing, so that a loop can set many marks; the caller has to finish with Changed().
void CCmnCheckComboModel::SetCheckState(int row, bool checked)
{
    if (row >= 0 && row < m_rows.size())
        m_rows[row].checked = checked;
}

void CCmnCheckComboModel::Changed()
{
    // An empty model has no first or last index to report.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(m_rows.size() - 1), {Qt::CheckStateRole});
}

QVariant CCmnCheckComboModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return Text(row);
    case Qt::CheckStateRole:
        if (!IsCheckable(row))
            return QVariant();
        return m_rows.at(row).checked ? Qt::Checked : Qt::Unchecked;
    default:
        return QVariant();
    }
}

bool CCmnCheckComboModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return false;
    Row &row = m_rows[index.row()];
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        // Writing a text gives the row its own entry, which cuts it off from the default text,
        // flags and members together.
        if (!row.hasEntry) {
            row.hasEntry = true;
            row.entry = CmnCheckComboEntry();
        }
        row.entry.text = value.toString();
    } else if (role == Qt::CheckStateRole) {
        if (!IsCheckable(index.row()))
            return false;
        // Two states only: Qt::PartiallyChecked counts as unchecked.
        row.checked = value.toInt() == Qt::Checked;
    } else {
        return false;
    }
    emit dataChanged(index, index, {role});
    return true;
}

Qt::ItemFlags CCmnCheckComboModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return Qt::NoItemFlags;
    // Still enabled, so it is not greyed out, but it can be neither selected nor checked.
    if (!IsCheckable(index.row()))
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
}

bool CCmnCheckComboModel::insertRows(int row, int count, const QModelIndex &parent)
{
    // row may equal the row count, which appends.
    if (parent.isValid() || row < 0 || row > m_rows.size() || count <= 0)
        return false;
    // The last argument is inclusive: two rows inserted at 3 are announced as 3 to 4.
    beginInsertRows(QModelIndex(), row, row + count - 1);
    m_rows.insert(row, count, Row());
    endInsertRows();
    return true;
}

bool CCmnCheckComboModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || count <= 0 || row + count > m_rows.size())
        return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    m_rows.remove(row, count);
    endRemoveRows();
    return true;
}

int CCmnCheckComboModel::AppendRow(const CmnCheckComboEntry &entry)
{
    const int row = m_rows.size();
    beginInsertRows(QModelIndex(), row, row);
    Row added;
    added.hasEntry = true;
    added.entry = entry;
    m_rows.append(added);
    endInsertRows();
    return row;
}

// Replaces the text, flags and members but keeps the row's check mark.
void CCmnCheckComboModel::SetEntry(int row, const CmnCheckComboEntry &entry)
{
    if (row < 0 || row >= m_rows.size())
        return;
    m_rows[row].hasEntry = true;
    m_rows[row].entry = entry;
    emit dataChanged(index(row), index(row));
}

void CCmnCheckComboModel::SetRowFlags(int row, int flags)
{
    if (!HasEntry(row))
        return;
    m_rows[row].entry.flags = flags;
    emit dataChanged(index(row), index(row));
}

void CCmnCheckComboModel::SetDefaults(const QString &text, int flags, const QVector<int> &members)
{
    m_defaultText = text;
    m_defaultFlags = flags;
    m_defaultMembers = members;
    Changed();
}

// ---- Combo box ---------------------------------------------------------------

CCmnCheckComboBox::CCmnCheckComboBox(QWidget *parent, bool summary, const QString &separator)
    : CCmnComboBox(parent), m_model(new CCmnCheckComboModel(this)), m_summary(summary), m_separator(separator)
{
    setModel(m_model);
    // The edit field shows the summary; nothing is typed there.
    setEditable(true);
    // Enter in the edit field must not add the summary text as a new row.
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    lineEdit()->setReadOnly(true);
    // Installed after the popup's own filters, so a click toggles the row
    // here before the popup could take it as a choice and close.
    view()->viewport()->installEventFilter(this);
    // Mouse events arrive at the viewport but key events at the view itself, so both need the
    // filter.
    view()->installEventFilter(this);
    // No row is current: the combo box would show a current row's text in
    // the edit field whenever the rows' data changed. It makes its first
    // row current when the first rows arrive; this runs after that.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] {
        // Already without a current row: nothing has overwritten the edit field.
        if (currentIndex() < 0)
            return;
        // Clearing the current row also clears the edit field, so the summary has to be put back
        // afterwards.
        setCurrentIndex(-1);
        ShowSummary(m_summaryText);
    });
}

void CCmnCheckComboBox::ShowSummary(const QString &summary)
{
    m_summaryText = summary;
    setEditText(summary);
    // Shows the start of a summary too long for the field; setting the text leaves the cursor at
    // its end.
    lineEdit()->setCursorPosition(0);
    setToolTip(summary);
}

void CCmnCheckComboBox::keyPressEvent(QKeyEvent *event)
{
    // The keys that would step through the rows open the list instead.
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        showPopup();
        return;
    default:
        CCmnComboBox::keyPressEvent(event);
    }
}

// Keeps the wheel from stepping through the rows, and leaves the event to the parent, such as a
// scroll area.
void CCmnCheckComboBox::wheelEvent(QWheelEvent *event)
{
    event->ignore();
}

int CCmnCheckComboBox::AddItem(const QString &text, int flags, const QString &secondText)
{
    CmnCheckComboEntry entry;
    entry.text = text;
    entry.secondText = secondText;
    entry.flags = flags;
    return m_model->AppendRow(entry);
}

int CCmnCheckComboBox::AddGroup(const QString &text, const QVector<int> &members, int flags)
{
    CmnCheckComboEntry entry;
    entry.text = text;
    entry.flags = flags | CmnCheckComboGroup;
    entry.members = members;
    // RefreshSummary compares the members with the ascending list of checked rows, so they must be
    // sorted and free of duplicates: {4, 2, 2} becomes {2, 4}.
    std::sort(entry.members.begin(), entry.members.end());
    entry.members.erase(std::unique(entry.members.begin(), entry.members.end()), entry.members.end());
    return m_model->AppendRow(entry);
}

void CCmnCheckComboBox::SetItemFlags(int row, int flags)
{
    m_model->SetRowFlags(row, flags);
}

// A row that is neither plain nor a group reports false even if a mark is stored for it.
bool CCmnCheckComboBox::IsChecked(int row) const
{
    if (m_model->IsPlain(row) || m_model->IsGroup(row))
        return m_model->CheckState(row);
    return false;
}

// The rows come back in ascending order and without groups. Unless allItems is set, only rows
// flagged CmnCheckComboCounted qualify; with checkedOnly false the marks do not matter.
QVector<int> CCmnCheckComboBox::CheckedRows(bool checkedOnly, bool allItems) const
{
    QVector<int> rows;
    const int count = m_model->Count();
    for (int row = 0; row < count; ++row) {
        if (!m_model->IsPlain(row))
            continue;
        if (!allItems && !(m_model->Flags(row) & CmnCheckComboCounted))
            continue;
        if (checkedOnly && !m_model->CheckState(row))
            continue;
        rows.append(row);
    }
    return rows;
}

void CCmnCheckComboBox::SetRows(const QVector<int> &rows, bool checked)
{
    for (int row : rows) {
        // Groups and row numbers out of range are skipped, so a group's mark cannot be set this
        // way.
        if (m_model->IsPlain(row))
            m_model->SetCheckState(row, checked);
    }
    m_model->Changed();
}

void CCmnCheckComboBox::CheckRows(const QVector<int> &rows)
{
    SetRows(rows, true);
    RefreshSummary();
}

void CCmnCheckComboBox::UncheckRows(const QVector<int> &rows)
{
    SetRows(rows, false);
    RefreshSummary();
}

// rows may refer to a group's member list inside the model; that works because only marks change
// here. The clearing loop is silent, and CheckRows sends the signal and updates the summary.
void CCmnCheckComboBox::SelectOnly(const QVector<int> &rows)
{
    const int count = m_model->Count();
    for (int row = 0; row < count; ++row) {
        if (m_model->IsPlain(row))
            m_model->SetCheckState(row, false);
    }
    CheckRows(rows);
}

void CCmnCheckComboBox::RefreshSummary()
{
    // Without a summary the group marks are not recomputed either.
    if (!m_summary)
        return;
    const QVector<int> checked = CheckedRows(true, true);
    QString groupText;
    QStringList names;
    auto nextChecked = checked.cbegin();
    const int count = m_model->Count();
    for (int row = 0; row < count; ++row) {
        if (m_model->IsGroup(row)) {
            // A group is marked only when the checked plain rows are exactly its members. With
            // members {1, 2}, checking 1, 2 and 3 leaves it unmarked. A group with no members
            // matches when nothing is checked.
            const bool matches = m_model->Members(row) == checked;
            m_model->SetCheckState(row, matches);
            // When several groups match, the last one with a text gives the summary, unless a
            // later match has an empty text.
            if (matches)
                groupText = m_model->Text(row);
        } else if (nextChecked != checked.cend() && *nextChecked == row) {
            // Checked rows and the loop both ascend, so one iterator moving along is enough to
            // find the names.
            names.append(m_model->Text(row));
            ++nextChecked;
        }
    }
    m_model->Changed();
    ShowSummary(groupText.isEmpty() ? names.join(m_separator) : groupText);
}

void CCmnCheckComboBox::Slot_clicked_View(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const int row = index.row();
    if (m_model->IsGroup(row)) {
        // Toggle has already flipped the mark, so this is the new state: a group just checked
        // replaces the whole selection, and one just unchecked clears its members.
        if (IsChecked(row))
            SelectOnly(m_model->Members(row));
        else
            UncheckRows(m_model->Members(row));
    } else if (m_model->IsPlain(row)) {
        // Runs before the summary is built, so an override may change other rows and still have
        // them counted.
        ItemToggled(row, IsChecked(row));
        RefreshSummary();
    }
}

void CCmnCheckComboBox::ItemToggled(int, bool)
{
}

// Clicks below the last row give an invalid index and are dropped.
void CCmnCheckComboBox::Toggle(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    if (m_model->IsCheckable(index.row()))
        m_model->setData(index, m_model->CheckState(index.row()) ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    Slot_clicked_View(index);
}

bool CCmnCheckComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view()->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            // Swallowing the release keeps the popup open, so several rows can be toggled in one
            // go.
            Toggle(view()->indexAt(mouse->pos()));
            return true;
        }
    } else if (watched == view() && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Space:
            Toggle(view()->currentIndex());
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Closing is all: a row is no choice that replaces the summary.
            hidePopup();
            return true;
        default:
            break;
        }
    }
    return CCmnComboBox::eventFilter(watched, event);
}

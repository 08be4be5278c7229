#pragma once
// A combo box whose rows carry check boxes. Group rows check a fixed set of
// rows at once; the edit field sums up what is checked: the name of the group
// whose rows are exactly the checked ones, else the checked names joined by a
// separator. A click in the list toggles the row and leaves the list open.
#include "ui/cmnwidgets.h"

#include <QAbstractListModel>
#include <QVector>

// Row flags.
enum {
    CmnCheckComboNotCheckable = 0x1, // neither checkable nor counted (a heading)
    CmnCheckComboCounted = 0x2,      // one of the rows CheckedRows gives when not asked for all
    CmnCheckComboGroup = 0x4,        // a group: checking it checks its member rows only
};

// What a row holds. A row without one shows the model's default text and
// takes its default flags and members.
struct CmnCheckComboEntry
{
    QString text;
    QString secondText;
    int flags = 0;
    // Of a group: its member rows, ascending.
    QVector<int> members;
};

class CCmnCheckComboModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit CCmnCheckComboModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // The display or edit role gives a row without an entry one with that
    // text; the check-state role checks or unchecks a checkable row.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // New rows have no entry.
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    int Count() const { return m_rows.size(); }
    bool HasEntry(int row) const;
    // The row's or, without an entry, the default's.
    QString Text(int row) const;
    int Flags(int row) const;
    const QVector<int> &Members(int row) const;
    // Has a check box: an entry's row that is no heading.
    bool IsCheckable(int row) const;
    bool IsGroup(int row) const { return (Flags(row) & CmnCheckComboGroup) != 0; }
    // An entry's row that is neither a heading nor a group.
    bool IsPlain(int row) const;

    // The stored check state, whatever the row.
    bool CheckState(int row) const;
    // Sets it without telling the view; Changed tells it once afterwards.
    void SetCheckState(int row, bool checked);
    void Changed();

    int AppendRow(const CmnCheckComboEntry &entry);
    void SetEntry(int row, const CmnCheckComboEntry &entry);
    // Of a row with an entry.
    void SetRowFlags(int row, int flags);
    void SetDefaults(const QString &text, int flags, const QVector<int> &members);

private:
    struct Row
    {
        bool hasEntry = false;
        CmnCheckComboEntry entry;
        bool checked = false;
    };
    QVector<Row> m_rows;
    QString m_defaultText;
    int m_defaultFlags = 0;
    QVector<int> m_defaultMembers;
};

class CCmnCheckComboBox : public CCmnComboBox
{
    Q_OBJECT
public:
    // With the summary on, the edit field and the tool tip show what is
    // checked, names joined by the separator.
    explicit CCmnCheckComboBox(QWidget *parent = nullptr, bool summary = true,
                               const QString &separator = QStringLiteral(", "));

    CCmnCheckComboModel *CheckModel() const { return m_model; }

    // ---- Filling -----------------------------------------------------------
    int AddItem(const QString &text, int flags = 0, const QString &secondText = QString());
    // A group row; its members are kept ascending, without repeats.
    int AddGroup(const QString &text, const QVector<int> &members, int flags = 0);
    // Of a row with an entry.
    void SetItemFlags(int row, int flags);

    bool SummaryFlag() const { return m_summary; }
    void SetSummaryFlag(bool on) { m_summary = on; }
    const QString &Separator() const { return m_separator; }
    void SetSeparator(const QString &separator) { m_separator = separator; }

    // ---- Checking ----------------------------------------------------------
    // A plain row or a group row that is checked.
    bool IsChecked(int row) const;
    // Plain rows in row order: counted ones (all with allItems), checked ones
    // only with checkedOnly.
    QVector<int> CheckedRows(bool checkedOnly, bool allItems) const;
    // Rows that are not plain, or out of range, are passed over.
    void CheckRows(const QVector<int> &rows);
    void UncheckRows(const QVector<int> &rows);
    // Every plain row unchecked, then the given ones checked.
    void SelectOnly(const QVector<int> &rows);
    // Marks each group checked exactly when its members are the checked
    // rows, and shows the summary; nothing without the summary flag.
    void RefreshSummary();

public slots:
    // After the clicked row was toggled.
    void Slot_clicked_View(const QModelIndex &index);

protected:
    // A plain row was clicked; checked is its new state.
    virtual void ItemToggled(int row, bool checked);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void ShowSummary(const QString &summary);
    void Toggle(const QModelIndex &index);
    void SetRows(const QVector<int> &rows, bool checked);

    CCmnCheckComboModel *m_model;
    bool m_summary;
    QString m_separator;
    // What the edit field shows.
    QString m_summaryText;
};

// ui-controls: the framework controls whose work grows with their content: a
// check combo box of many rows in groups (a group click with its summary, and
// the summary alone with every row checked), and the pixmap popup opened with
// its 88 cells.
#include "bench/benchsupport.h"

#include "ui/cmncheckcombobox.h"
#include "ui/cmnpixmappopup.h"

#include <QApplication>
#include <QJsonObject>
#include <QVBoxLayout>

#include <algorithm>

namespace {

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0.0 : values.at(values.size() / 2);
}

// A group row clicked in the list: its check state toggled, then the click
// handled as the view hands it on.
void clickRow(CCmnCheckComboBox &combo, int row)
{
    CCmnCheckComboModel *model = combo.CheckModel();
    const QModelIndex index = model->index(row);
    model->setData(index, model->CheckState(row) ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    combo.Slot_clicked_View(index);
}

int run(const QStringList &args)
{
    const int rows = args.size() > 0 ? std::max(1, args.at(0).toInt()) : 5000;
    const int groups = args.size() > 1 ? std::max(1, args.at(1).toInt()) : 50;
    const int repeats = 15;

    CCmnCheckComboBox combo;
    for (int row = 0; row < rows; ++row)
        combo.AddItem(QStringLiteral("Item %1").arg(row), row % 3 == 0 ? CmnCheckComboCounted : 0);
    const int perGroup = std::max(1, rows / groups);
    QVector<int> groupRows;
    for (int g = 0; g < groups; ++g) {
        QVector<int> members;
        for (int row = g * perGroup; row < std::min(rows, (g + 1) * perGroup); ++row)
            members.append(row);
        groupRows.append(combo.AddGroup(QStringLiteral("Group %1").arg(g), members));
    }

    // Each click selects another group: every row is unchecked and the
    // group's checked, and the summary names the group.
    QVector<double> clicks;
    for (int i = 0; i < repeats; ++i) {
        const int row = groupRows.at(i % groupRows.size());
        const double start = RmBench::nowSeconds();
        clickRow(combo, row);
        clicks.append((RmBench::nowSeconds() - start) * 1000.0);
    }

    // The summary at its largest: every row checked and named.
    QVector<int> all;
    for (int row = 0; row < rows; ++row)
        all.append(row);
    combo.CheckRows(all);
    QVector<double> summaries;
    for (int i = 0; i < repeats; ++i) {
        const double start = RmBench::nowSeconds();
        combo.RefreshSummary();
        summaries.append((RmBench::nowSeconds() - start) * 1000.0);
    }

    // The popup's first opening makes its cells; later ones reuse them.
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *button = new CCmnPixmapButton(CmnBuiltInPixmaps(), CmnItemButtonDefaultEntry, QString());
    layout->addWidget(button);
    window.show();
    QApplication::processEvents();
    QVector<double> opens;
    double firstOpen = 0.0;
    for (int i = 0; i < repeats; ++i) {
        const double start = RmBench::nowSeconds();
        button->click();
        QApplication::processEvents();
        const double ms = (RmBench::nowSeconds() - start) * 1000.0;
        if (i == 0)
            firstOpen = ms;
        opens.append(ms);
        button->Popup()->hide();
        QApplication::processEvents();
    }

    QJsonObject out;
    out.insert(QStringLiteral("command"), QStringLiteral("ui-controls"));
    out.insert(QStringLiteral("rows"), rows);
    out.insert(QStringLiteral("groups"), groups);
    out.insert(QStringLiteral("group_click_ms"), median(clicks));
    out.insert(QStringLiteral("summary_ms"), median(summaries));
    out.insert(QStringLiteral("popup_open_ms"), firstOpen);
    out.insert(QStringLiteral("popup_reopen_ms"), median(opens.mid(1)));
    out.insert(QStringLiteral("summary_chars"), combo.currentText().size());
    out.insert(QStringLiteral("peak_rss_kb"), double(RmBench::peakRssKb()));
    RmBench::printJson(out);
    return 0;
}

} // namespace

RM_BENCH_COMMAND("ui-controls", "ui-controls [ROWS [GROUPS]]", run);

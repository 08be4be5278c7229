/*
 * Sends made-up drag, mouse and context menu events to a CMyWebView and checks what the view does
 * with them. QApplication::sendEvent delivers before it returns, so each check can follow directly
 * on its event. The drop test runs a table of drags on a view that has loaded nothing; the others
 * first show a small page through showText. Each test builds its own view, so no selection carries
 * over.
 */
#include "tests/support/testsupport.h"

#include "tests/app/mainwindowsupport.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

using namespace RmTest;

namespace {

// The caller owns the result. A drag or drop event keeps just the pointer, so the data has to
// outlive the events built on it.
QMimeData *uriList(const QList<QUrl> &urls)
{
    auto *data = new QMimeData;
    data->setUrls(urls);
    return data;
}

// A page with text to select, shown without the program's scheme.
bool showText(QWebView &view)
{
    // The spy has to exist before setHtml, which may finish loading before it returns.
    // QSignalSpy::wait reports only signals that arrive while it waits, so a load already counted
    // must skip it.
    QSignalSpy finished(&view, &QWebView::loadFinished);
    view.setHtml(QStringLiteral("<html><body><p>Some words to select</p></body></html>"));
    return finished.count() > 0 || finished.wait(30000);
}

} // namespace

class TestWebView : public QObject
{
    Q_OBJECT

private slots:
    void drops_data()
    {
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::addColumn<Qt::DropActions>("actions");
        QTest::addColumn<bool>("accepted");

        const QUrl ged = QUrl::fromLocalFile(QStringLiteral("/data/smith.ged"));
        QTest::newRow("one .ged file") << QList<QUrl>{ged} << Qt::DropActions(Qt::CopyAction) << true;
        // Copy and move are both on offer here, and the drop action must still come out as copy.
        QTest::newRow("upper-case GED")
            << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/data/SMITH.GED"))}
            << Qt::DropActions(Qt::CopyAction | Qt::MoveAction) << true;
        QTest::newRow("two files")
            << QList<QUrl>{ged, QUrl::fromLocalFile(QStringLiteral("/data/jones.ged"))}
            << Qt::DropActions(Qt::CopyAction) << false;
        // The path ends in .ged as in the first row; what differs is that the address is not a
        // local file.
        QTest::newRow("web address") << QList<QUrl>{QUrl(QStringLiteral("https://example.org/smith.ged"))}
                                     << Qt::DropActions(Qt::CopyAction) << false;
        QTest::newRow(".txt file") << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/data/smith.txt"))}
                                   << Qt::DropActions(Qt::CopyAction) << false;
        QTest::newRow("no copy offered") << QList<QUrl>{ged} << Qt::DropActions(Qt::MoveAction) << false;
    }
    void drops()
    {
        QFETCH(QList<QUrl>, urls);
        QFETCH(Qt::DropActions, actions);
        QFETCH(bool, accepted);

        CMyWebView view(nullptr);
        QVERIFY(view.acceptDrops());
        QSignalSpy dropped(&view, &CMyWebView::SignalFileNameDropped);
        std::unique_ptr<QMimeData> data(uriList(urls));

        QDragEnterEvent enter(QPoint(5, 5), actions, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &enter);
        QCOMPARE(enter.isAccepted(), accepted);
        if (accepted)
            QCOMPARE(enter.dropAction(), Qt::CopyAction);

        // QApplication passes a drop to the widget that accepted the drag enter, so the enter has
        // to be sent first.
        QDropEvent drop(QPointF(5, 5), actions, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &drop);
        QCOMPARE(drop.isAccepted(), accepted);
        QCOMPARE(dropped.count(), accepted ? 1 : 0);
        // The signal carries a local path, not a URL, with its case kept: /data/SMITH.GED for the
        // upper-case row.
        if (accepted)
            QCOMPARE(dropped.first().first().toString(), urls.first().toLocalFile());
        // The page itself never sees the drop.
        QVERIFY(view.url().isEmpty() || view.url().scheme() != QLatin1String("file"));
    }

    void selectionIsDiscarded()
    {
        CMyWebView view(nullptr);
        view.resize(400, 300);
        view.show();
        QVERIFY(showText(view));
        // The page's signals are live here, so the view can learn of the selection and drop it.
        view.triggerPageAction(QWebPage::SelectAll);
        QVERIFY(view.selectedText().isEmpty());
    }

    // A right-click's release drops a selection the view did not see made.
    void rightClickClearsSelection()
    {
        CMyWebView view(nullptr);
        view.resize(400, 300);
        view.show();
        QVERIFY(showText(view));
        {
            // Blocking the page's signals keeps the selection from the view, so it lasts until the
            // release. The block ends with this scope, before the event is sent.
            QSignalBlocker blocker(view.page());
            view.triggerPageAction(QWebPage::SelectAll);
        }
        // Without this check the test would also pass if nothing had been selected.
        QVERIFY(!view.selectedText().isEmpty());
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 10), Qt::RightButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(&view, &release);
        QVERIFY(view.selectedText().isEmpty());

        // A left-button release leaves a selection alone.
        {
            QSignalBlocker blocker(view.page());
            view.triggerPageAction(QWebPage::SelectAll);
        }
        QMouseEvent left(QEvent::MouseButtonRelease, QPointF(10, 10), Qt::LeftButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&view, &left);
        QVERIFY(!view.selectedText().isEmpty());
    }

    void noContextMenu()
    {
        CMyWebView view(nullptr);
        view.resize(400, 300);
        view.show();
        QVERIFY(showText(view));
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), view.mapToGlobal(QPoint(10, 10)));
        // Were a menu to open, it would run its own loop: a timer closes
        // whatever popup appears, so the test ends either way.
        bool menuShown = false;
        QTimer::singleShot(0, [&menuShown] {
            if (QWidget *popup = QApplication::activePopupWidget()) {
                menuShown = true;
                popup->close();
            }
        });
        QApplication::sendEvent(&view, &event);
        // Runs the timer if sendEvent has not done so, while menuShown, which the lambda holds by
        // reference, still exists.
        QCoreApplication::processEvents();
        QVERIFY(event.isAccepted());
        QVERIFY(!menuShown);
        QVERIFY(!QApplication::activePopupWidget());
    }
};

RM_TEST(TestWebView);
#include "tst_webview.moc"

/*
 * Checks the helpers the GUI tests rely on: the fixed style and font, the synthetic mouse events
 * and the saved widget pictures. The mouse test sends a press, a move and a release to a probe
 * widget, which stores what arrived in order, and then compares the stored entries. The picture
 * test saves a grab, reads the file back and checks its name, folder, size and colour.
 */
#include "GrabSaver.h"
#include "GuiTestMain.h"
#include "MouseEvents.h"

#include <QFileInfo>
#include <QImage>
#include <QStyle>
#include <QWidget>

namespace {

// Records the mouse events it receives.
class MouseProbe : public QWidget
{
public:
    // Holds copies of the event's values, because the event itself is gone by the time the test
    // looks at them.
    struct Seen
    {
        QEvent::Type type;
        QPointF local;
        QPointF global;
        Qt::MouseButton button;
        Qt::MouseButtons buttons;
        bool fromDevice;
    };
    QList<Seen> seen;

protected:
    void mousePressEvent(QMouseEvent *event) override { record(event); }
    void mouseMoveEvent(QMouseEvent *event) override { record(event); }
    void mouseReleaseEvent(QMouseEvent *event) override { record(event); }

private:
    void record(QMouseEvent *event)
    {
        seen.append({event->type(), event->position(), event->globalPosition(), event->button(),
                     event->buttons(), event->pointingDevice() != nullptr});
        event->accept();
    }
};

} // namespace

class TestGuiFixture : public QObject
{
    Q_OBJECT
private slots:
    void lookIsFixed()
    {
        // QFontInfo reports the font really in use, not the one asked for, so a missing font
        // family fails here.
        QCOMPARE(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
        QCOMPARE(QFontInfo(QApplication::font()).family(),
                 QString::fromLatin1(PendrelTest::kGuiTestFontFamily));
    }

    void mouseEventsCarryPositionsAndButtons()
    {
        MouseProbe probe;
        // Placed away from the screen's origin, the probe has local and global positions that
        // differ, so mixing them up would show.
        probe.setGeometry(40, 30, 200, 100);
        QVERIFY(PendrelTest::send(&probe, PendrelTest::mousePress(&probe, QPointF(10, 20))));
        PendrelTest::send(&probe, PendrelTest::mouseMove(&probe, QPointF(15, 25)));
        PendrelTest::send(&probe, PendrelTest::mouseRelease(&probe, QPointF(15, 25)));
        QCOMPARE(probe.seen.size(), 3);
        QCOMPARE(probe.seen[0].type, QEvent::MouseButtonPress);
        QCOMPARE(probe.seen[0].local, QPointF(10, 20));
        QCOMPARE(probe.seen[0].global, QPointF(probe.mapToGlobal(QPoint(10, 20))));
        QCOMPARE(probe.seen[0].button, Qt::LeftButton);
        QCOMPARE(probe.seen[1].type, QEvent::MouseMove);
        // No button causes a move, so button() is empty while buttons() still holds the left one.
        // On release, buttons() no longer holds it.
        QCOMPARE(probe.seen[1].button, Qt::NoButton);
        QCOMPARE(probe.seen[1].buttons, Qt::MouseButtons(Qt::LeftButton));
        QCOMPARE(probe.seen[2].type, QEvent::MouseButtonRelease);
        QCOMPARE(probe.seen[2].buttons, Qt::MouseButtons(Qt::NoButton));
        QVERIFY(probe.seen[2].fromDevice);
    }

    void grabIsSavedOutsideTheSandbox()
    {
        QWidget widget;
        widget.resize(64, 32);
        widget.setStyleSheet(QStringLiteral("background: #ff0000;"));
        widget.setAttribute(Qt::WA_StyledBackground);
        const QString path = PendrelTest::saveGrab(&widget, QStringLiteral("red box/../x"));
        QVERIFY(!path.isEmpty());
        QVERIFY(!path.startsWith(PendrelTest::sandboxDirectory()));
        // The blank and both slashes become underscores while the dots stay, so the name cannot
        // lead into another folder.
        QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("red_box_.._x.png"));
        QCOMPARE(QFileInfo(path).absolutePath(), PendrelTest::artifactDirectory());
        const QImage image(path);
        QCOMPARE(image.size(), QSize(64, 32));
        QCOMPARE(image.pixelColor(5, 5), QColor(Qt::red));
    }
};

PENDREL_GUI_TEST_MAIN(TestGuiFixture)
#include "tst_guifixture.moc"

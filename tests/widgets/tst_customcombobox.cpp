/*
 * Checks a combo box that reports the Return key and can shorten its current text to fit. The
 * constructor's flag turns the shortening on. The shortened text is worked out while painting, so
 * the tests grab the widget before they read it, and they grab again after a resize. In the
 * calculation 32 pixels of the width are not available to the text.
 */
#include "CCustomComboBox.h"
#include "GrabSaver.h"
#include "GuiTestMain.h"

#include <QAbstractItemView>
#include <QListView>
#include <QSignalSpy>

namespace {

// Has to be wider than the 168 pixels left in a box of 200, or the cases for long text would test
// nothing.
const QString kLongText =
    QStringLiteral("A very long composition title that cannot fit into the selector");

} // namespace

class TestCustomComboBox : public QObject
{
    Q_OBJECT
private slots:
    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("returnSignals");
        QTest::addColumn<int>("indexAfter");
        // The main Return key sends the signal, while the keypad's Enter is a key of its own and
        // does not. Down is still handled by the base class and selects the second item.
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << 1 << 0;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 0 << 0;
        QTest::newRow("Down goes to the box") << int(Qt::Key_Down) << int(Qt::NoModifier) << 0 << 1;
    }

    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, returnSignals);
        QFETCH(int, indexAfter);
        CCustomComboBox combo(true);
        combo.addItems({QStringLiteral("Title"), QStringLiteral("Date"), QStringLiteral("Size")});
        combo.resize(200, 32);
        combo.show();
        // Waits until the window is really on screen before a key is sent to it.
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        QSignalSpy returns(&combo, &CCustomComboBox::signalReturnPressed);
        QTest::keyClick(&combo, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(returns.count(), returnSignals);
        QCOMPARE(combo.currentIndex(), indexAfter);
        // None of the keys may open the list.
        QVERIFY(!combo.view()->isVisible());
    }

    void popupIsAPlainListView()
    {
        CCustomComboBox combo(false);
        QVERIFY(qobject_cast<QListView *>(combo.view()));
    }

    void elision_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("elide");
        QTest::newRow("long text") << kLongText << true;
        QTest::newRow("short text") << QStringLiteral("Title") << true;
        QTest::newRow("elision off") << kLongText << false;
    }

    void elision()
    {
        QFETCH(QString, text);
        QFETCH(bool, elide);
        CCustomComboBox combo(elide);
        combo.addItem(text);
        combo.resize(200, 32);
        QCOMPARE(combo.sizeHint(), QSize(200, 32));
        combo.grab(); // paints, which elides
        PendrelTest::saveGrab(&combo, QStringLiteral("combo-%1").arg(QTest::currentDataTag()));
        if (!elide) {
            // With elision off, painting leaves the stored text empty instead of filling it with
            // the full text.
            QVERIFY(combo.getElidedText().isEmpty());
            return;
        }
        const QFontMetrics metrics(combo.font());
        QCOMPARE(combo.getElidedText(), metrics.elidedText(text, Qt::ElideRight, 200 - 32));
        QVERIFY(metrics.horizontalAdvance(combo.getElidedText()) <= 200 - 32);
        // Measured rather than taken from the row, since the width depends on the font in use: a
        // text that fits must come back unchanged, a longer one must end with the ellipsis.
        if (metrics.horizontalAdvance(text) > 200 - 32)
            QVERIFY(combo.getElidedText().endsWith(QChar(0x2026)));
        else
            QCOMPARE(combo.getElidedText(), text);
    }

    void elisionFollowsTheWidth()
    {
        CCustomComboBox combo(true);
        combo.addItem(kLongText);
        combo.resize(300, 32);
        combo.grab();
        const QString wide = combo.getElidedText();
        combo.resize(120, 32);
        combo.grab();
        // 120 - 32 = 88 pixels hold fewer characters than 300 - 32 = 268. The second grab()
        // repaints, which is what refreshes the stored text.
        QVERIFY(combo.getElidedText().size() < wide.size());
        QCOMPARE(combo.getElidedText(),
                 QFontMetrics(combo.font()).elidedText(kLongText, Qt::ElideRight, 120 - 32));
    }
};

PENDREL_GUI_TEST_MAIN(TestCustomComboBox)
#include "tst_customcombobox.moc"

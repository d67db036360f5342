#include "CCustomComboBox.h"
#include "GrabSaver.h"
#include "GuiTestMain.h"

#include <QAbstractItemView>
#include <QListView>
#include <QSignalSpy>
#include <QVBoxLayout>

namespace {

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
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        QSignalSpy returns(&combo, &CCustomComboBox::signalReturnPressed);
        QTest::keyClick(&combo, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(returns.count(), returnSignals);
        QCOMPARE(combo.currentIndex(), indexAfter);
        QVERIFY(!combo.view()->isVisible());
    }

    void popupIsAPlainListView()
    {
        CCustomComboBox combo(false);
        QVERIFY(qobject_cast<QListView *>(combo.view()));
    }

    // The drop-down list is made on first use: a restyled, repolished box
    // has none, and the list made later is the plain list view with the font
    // and palette of a list made at once (a plain QComboBox given its list
    // view when built, put through the same changes, is the reference).
    void dropDownListOnFirstUse_data()
    {
        QTest::addColumn<QString>("firstUse");
        QTest::newRow("opened") << QStringLiteral("open");
        QTest::newRow("asked for") << QStringLiteral("view");
        QTest::newRow("keyboard search first") << QStringLiteral("search");
    }

    void dropDownListOnFirstUse()
    {
        QFETCH(QString, firstUse);
        QWidget window;
        window.setStyleSheet(QStringLiteral("QComboBox { color: #123456; }"));
        auto *layout = new QVBoxLayout(&window);
        auto *combo = new CCustomComboBox(true);
        auto *reference = new QComboBox;
        reference->setView(new QListView);
        QFont font = combo->font();
        font.setPointSize(font.pointSize() + 5);
        QPalette palette = combo->palette();
        palette.setColor(QPalette::Base, QColor(0x20, 0x40, 0x60));
        palette.setColor(QPalette::Text, QColor(0xf0, 0xe0, 0xd0));
        for (QComboBox *box : {static_cast<QComboBox *>(combo), reference}) {
            box->addItems({QStringLiteral("Title"), QStringLiteral("Date"), QStringLiteral("Size")});
            layout->addWidget(box); // restyles the box
            box->setFont(font);
            box->setPalette(palette);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!combo->hasDropDownList());

        if (firstUse == QLatin1String("search")) {
            QTest::keyClick(combo, Qt::Key_S);
            QCOMPARE(combo->currentIndex(), 2);
        }
        QAbstractItemView *list = nullptr;
        if (firstUse == QLatin1String("open")) {
            combo->showPopup();
            list = static_cast<QComboBox *>(combo)->view();
            QTRY_VERIFY(list->isVisible());
        } else {
            list = combo->view();
        }
        QVERIFY(combo->hasDropDownList());
        QCOMPARE(list->metaObject(), &QListView::staticMetaObject);
        QCOMPARE(list->model(), combo->model());
        QAbstractItemView *referenceList = reference->view();
        auto sameLooks = [&] {
            QCOMPARE(list->window()->font(), referenceList->window()->font());
            QCOMPARE(list->font(), referenceList->font());
            for (QPalette::ColorRole role : {QPalette::Base, QPalette::Text, QPalette::Window, QPalette::Highlight}) {
                QCOMPARE(list->palette().color(role), referenceList->palette().color(role));
                QCOMPARE(list->window()->palette().color(role), referenceList->window()->palette().color(role));
            }
        };
        sameLooks();
        if (QTest::currentTestFailed())
            return;
        // Once made, the list follows later changes at once.
        font.setPointSize(font.pointSize() + 3);
        combo->setFont(font);
        reference->setFont(font);
        sameLooks();
        if (QTest::currentTestFailed())
            return;
        combo->hidePopup();
        if (firstUse != QLatin1String("open"))
            return;
        // Choosing from the list still sets the box.
        combo->showPopup();
        QTRY_VERIFY(list->isVisible());
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(combo->currentIndex(), 1);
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
            QVERIFY(combo.getElidedText().isEmpty());
            return;
        }
        const QFontMetrics metrics(combo.font());
        QCOMPARE(combo.getElidedText(), metrics.elidedText(text, Qt::ElideRight, 200 - 32));
        QVERIFY(metrics.horizontalAdvance(combo.getElidedText()) <= 200 - 32);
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
        QVERIFY(combo.getElidedText().size() < wide.size());
        QCOMPARE(combo.getElidedText(),
                 QFontMetrics(combo.font()).elidedText(kLongText, Qt::ElideRight, 120 - 32));
    }
};

PENDREL_GUI_TEST_MAIN(TestCustomComboBox)
#include "tst_customcombobox.moc"

/*
 * Builds a grid of numbered macro buttons and turns a press into a request to the automation
 * mediator. A rebuild throws away the old cells, refills m_buttons and the map from button text to
 * macro name, and creates the buttons in the current lock state. A press looks its text up in that
 * map, hands the macro name to the mediator and then announces it by signal. Marking runs the
 * other way, from macro name to button text to button.
 */
#include "CPresetPage.h"

#include "CApplication.h"
#include "CCustomPushButton.h"
#include "CSmsMediatorManager.h"
#include "IAutomationMediatorInterface.h"
#include "ProjectionPageLookup.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

CPresetPage::CPresetPage(QWidget *parent)
    : QFrame(parent)
{
}

void CPresetPage::updatePresetPage(int rows, int columns, const QStringList &macros, int firstNumber, QWidget *)
{
    setupUi(createMacroTable(rows, columns, macros), firstNumber, rows, columns);
}

QList<QList<QString>> CPresetPage::createMacroTable(int rows, int columns, const QStringList &macros)
{
    QList<QList<QString>> table;
    int next = 0;
    // Stops at whichever runs out first, rows or names: 5 names in 2 columns with 4 rows allowed
    // give rows of 2, 2 and 1.
    while (table.size() < rows && next < macros.size()) {
        table.append(macros.mid(next, columns));
        next += columns;
    }
    return table;
}

void CPresetPage::clearPage()
{
    // Works on a copy of the child list, since each delete takes the child out of the real one.
    const QList<QObject *> children = this->children();
    for (QObject *child : children)
        if (child->isWidgetType())
            delete child;
    // The layout is not a widget, so the loop passed over it; setLayout would refuse a new one
    // while it stood.
    delete layout();
    m_buttons.clear();
    m_macroTable.clear();
}

void CPresetPage::setupUi(const QList<QList<QString>> &table, int firstNumber, int rows, int)
{
    clearPage();
    auto *grid = new QGridLayout;
    QObject *lockFilter = ProjectionPageLookup::projectionPage();
    int number = firstNumber;
    for (int j = 0; j < table.size(); ++j) {
        for (int k = 0; k < table.at(j).size(); ++k) {
            const QString &name = table.at(j).at(k);
            auto *label = new QLabel(name);
            label->setObjectName(QStringLiteral("lblMacro"));
            auto *button = new CCustomPushButton(nullptr, -1);
            button->setObjectName(QStringLiteral("btnMacro"));
            button->setCheckable(true);
            if (lockFilter)
                button->installEventFilter(lockFilter);
            button->setEnabled(!m_locked);
            button->setText(QString::number(number++));
            m_buttons.append(button);

            auto *cell = new QWidget;
            cell->setObjectName(QStringLiteral("macroWidget"));
            auto *cellLayout = new QHBoxLayout(cell);
            cellLayout->addWidget(button);
            cellLayout->addWidget(label, 1);
            grid->addWidget(cell, j, k, Qt::AlignTop);

            // The button text is the key, so numbers must be unique within the page;
            // slotActivateMacro finds the name by it.
            m_macroTable.insert(button->text(), name);
            connect(button, &QPushButton::clicked, button, &CCustomPushButton::slotButtonText);
            connect(button, &CCustomPushButton::signalButtonText, this, &CPresetPage::slotActivateMacro);
        }
    }
    // A partly filled page keeps its buttons at the top at their usual height.
    const int filled = table.size();
    // The test on rows keeps the remainder defined. With 4 rows and 1 filled, empty widgets go
    // into rows 1 to 3; an empty page gets none.
    if (rows > 0 && filled % rows != 0) {
        for (int row = filled; row < filled + 4 - filled % rows; ++row)
            grid->addWidget(new QWidget, row, 0);
    }
    setLayout(grid);
}

void CPresetPage::lock()
{
    m_locked = true;
    for (QPushButton *button : std::as_const(m_buttons))
        button->setEnabled(false);
}

void CPresetPage::unlock()
{
    m_locked = false;
    for (QPushButton *button : std::as_const(m_buttons))
        button->setEnabled(true);
}

void CPresetPage::uncheckMacros()
{
    for (QPushButton *button : std::as_const(m_buttons))
        button->setChecked(false);
}

bool CPresetPage::markActivatedMacro(const QString &macroName)
{
    QString key;
    // Keys are sorted as text: if 9 and 10 carry the same name, 10 is found first and its button
    // is checked.
    for (auto it = m_macroTable.cbegin(); it != m_macroTable.cend(); ++it) {
        if (it.value() == macroName) {
            key = it.key();
            break;
        }
    }
    if (key.isEmpty())
        return false;
    for (QPushButton *button : std::as_const(m_buttons)) {
        if (button->text() == key) {
            button->setChecked(true);
            return true;
        }
    }
    return false;
}

void CPresetPage::slotActivateMacro(const QString &buttonId)
{
    const auto it = m_macroTable.constFind(buttonId);
    if (it == m_macroTable.cend())
        return;
    const QString macroName = it.value();
    if (CApplication::m_smsMediator) {
        if (IAutomationMediatorInterface *mediator = CApplication::m_smsMediator->getAutomationMediator())
            mediator->activateProjectorMacro(macroName);
    }
    // The click has already toggled the button. The projection page answers this signal by
    // unchecking all pages and checking the macro's button, so pressing the active macro again
    // leaves it marked.
    emit signalActivatedMacro(macroName);
}

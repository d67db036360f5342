#pragma once

#include <QFrame>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class QPushButton;

// One page of projector macro buttons: a grid of cells, each a numbered
// checkable button ("btnMacro") with the macro's name beside it. A press
// runs the macro; the checked button marks the projector's active macro.
// Locked pages create their buttons disabled.
class CPresetPage : public QFrame
{
    Q_OBJECT
public:
    explicit CPresetPage(QWidget *parent = nullptr);

    // Rebuilds the page from the names (at most rows x columns of them),
    // numbering the buttons from firstNumber. The widget is not used.
    void updatePresetPage(int rows, int columns, const QStringList &macros, int firstNumber, QWidget *widget);
    // Rows of up to `columns` names in list order, at most `rows` rows.
    static QList<QList<QString>> createMacroTable(int rows, int columns, const QStringList &macros);
    void setupUi(const QList<QList<QString>> &table, int firstNumber, int rows, int columns);

    void lock();
    void unlock();
    void uncheckMacros();
    // Checks the button of the first number (in text order) naming the
    // macro; false when the page has none.
    bool markActivatedMacro(const QString &macroName);

    const QList<QPushButton *> &buttons() const { return m_buttons; }

signals:
    void signalActivatedMacro(const QString &macroName);

public slots:
    void slotActivateMacro(const QString &buttonId);

private:
    void clearPage();

    bool m_locked = true;
    QList<QPushButton *> m_buttons;
    QMap<QString, QString> m_macroTable;
};

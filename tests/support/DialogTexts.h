#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace PendrelTest {

// The title a dialog shows: the text of its title row (the label named
// "m_windowTitle" of the console's dialog frame), else its window title.
QString dialogTitle(const QWidget *dialog);

// The non-empty texts of a dialog's labels, its title row left out.
QStringList dialogTexts(const QWidget *dialog);

} // namespace PendrelTest

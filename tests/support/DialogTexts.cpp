/*
 * Reads what a dialog shows from its QLabel children at any depth. Both functions go by the same
 * object name, so the label that gives the title is the one left out of the texts.
 */
#include "DialogTexts.h"

#include <QLabel>
#include <QWidget>

namespace PendrelTest {

namespace {
const QString kTitleLabel = QStringLiteral("m_windowTitle");
}

QString dialogTitle(const QWidget *dialog)
{
    if (const auto *title = dialog->findChild<QLabel *>(kTitleLabel))
        return title->text();
    return dialog->windowTitle();
}

QStringList dialogTexts(const QWidget *dialog)
{
    QStringList texts;
    const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        if (label->objectName() != kTitleLabel && !label->text().isEmpty())
            texts.append(label->text());
    }
    return texts;
}

} // namespace PendrelTest

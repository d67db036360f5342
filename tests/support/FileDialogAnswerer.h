#pragma once

#include "ModalAnswerer.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QLineEdit;
class QWidget;

namespace PendrelTest {

// Answers the next file dialog of the console as an operator does: turns it
// to the folder, lets `look` see it, types the name (unless empty) and
// presses the button; with a reply, also answers the question that follows
// (replace, or a failure) with it. Keep it alive until the dialog has come.
class FileDialogAnswerer
{
public:
    FileDialogAnswerer(const QString &folder, const QString &typed, const char *button,
                       const ModalAnswerer::Action &look = {}, const char *reply = nullptr);
    ~FileDialogAnswerer();

    // The line of the file's name in the dialog.
    static QLineEdit *fileNameEdit(QWidget *dialog);

    // Waits until the dialog was answered and, with a reply, the question
    // after it; false when one did not come or the dialog had another title.
    // The question's texts go to `question` when given.
    bool answered(const QString &title, QStringList *question = nullptr);

private:
    QString m_folder;
    QString m_typed;
    ModalAnswerer::Action m_look;
    const char *m_reply = nullptr;
    ModalAnswerer m_dialog;
    std::unique_ptr<ModalAnswerer> m_question;
};

} // namespace PendrelTest

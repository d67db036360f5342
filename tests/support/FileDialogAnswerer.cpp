/*
 * Answers a file dialog through one ModalAnswerer, whose hook before the press sets folder and
 * name, and a follow-up question through a second. Construct it before the code that opens the
 * dialog, then call answered() to wait for both and check the title.
 */
#include "FileDialogAnswerer.h"

#include "CCustomFileDialog.h"

#include <QComboBox>
#include <QDebug>
#include <QLineEdit>
#include <QTest>

namespace PendrelTest {

namespace {
// How long a dialog or question may take to come.
constexpr int WaitMs = 10000;
} // namespace

FileDialogAnswerer::FileDialogAnswerer(const QString &folder, const QString &typed, const char *button,
                                       const ModalAnswerer::Action &look, const char *reply)
    : m_folder(folder)
    , m_typed(typed)
    , m_look(look)
    , m_reply(reply)
    , m_dialog(QLatin1String(button))
{
    m_dialog.setBeforePress([this](QWidget *widget) {
        auto *fileDialog = qobject_cast<CCustomFileDialog *>(widget);
        if (!fileDialog)
            return;
        fileDialog->slotChangeRootPath(m_folder);
        if (m_look)
            m_look(widget);
        if (!m_typed.isEmpty())
            fileNameEdit(widget)->setText(m_typed);
        // Created just before the button is pressed, so it is ready when the press brings up the
        // question.
        if (m_reply)
            m_question = std::make_unique<ModalAnswerer>(QLatin1String(m_reply));
    });
}

FileDialogAnswerer::~FileDialogAnswerer() = default;

QLineEdit *FileDialogAnswerer::fileNameEdit(QWidget *dialog)
{
    for (QLineEdit *edit : dialog->findChildren<QLineEdit *>()) {
        // An editable combo box has a line edit of its own as a child; those are passed over to
        // reach the one for the file name.
        if (!qobject_cast<QComboBox *>(edit->parentWidget()))
            return edit;
    }
    return nullptr;
}

bool FileDialogAnswerer::answered(const QString &title, QStringList *question)
{
    if (!QTest::qWaitFor([this] { return m_dialog.answered(); }, WaitMs))
        return false;
    if (m_dialog.title() != title) {
        qWarning() << "dialog" << m_dialog.title();
        return false;
    }
    // No second answerer means that no reply was given, so there is no question to wait for.
    if (!m_question)
        return true;
    if (!QTest::qWaitFor([this] { return m_question->answered(); }, WaitMs))
        return false;
    if (question)
        *question = m_question->texts();
    return true;
}

} // namespace PendrelTest

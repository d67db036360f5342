#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

namespace PendrelTest {

// While it exists, closes every modal dialog that opens (as the close cross
// would) and records its title (dialogTitle) and the texts of its labels, so that a
// test can run code that shows a modal box and check what it showed.
class ModalDialogCloser : public QObject
{
    Q_OBJECT
public:
    explicit ModalDialogCloser(QObject *parent = nullptr);

    QStringList titles() const { return m_titles; }
    QStringList texts() const { return m_texts; }

private:
    void closeActiveModal();

    QTimer m_timer;
    QStringList m_titles;
    QStringList m_texts;
};

} // namespace PendrelTest

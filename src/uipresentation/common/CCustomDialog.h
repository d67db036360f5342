#pragma once

#include <QDialog>
#include <QPoint>

class QHBoxLayout;
class QLabel;
class QLayout;
class QMouseEvent;
class QPushButton;
class QString;

// The frame of every dialog of the console: a frameless window with its own
// title row (a bold title and an optional close cross at the right) that the
// operator drags with the mouse. A dialog gives its whole content to
// setLayout once; the title row stays above it.
class CCustomDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CCustomDialog(QWidget *parent = nullptr, bool showCrossButton = true);
    ~CCustomDialog() override;

    // Installs the title row, a stretch and the content as the dialog's
    // layout. Hides QWidget::setLayout.
    void setLayout(QLayout *content);
    // Sets the text of the title row; the window system's title is not used.
    // Hides QWidget::setWindowTitle.
    void setWindowTitle(const QString &title);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QLabel *m_windowTitle;
    QPushButton *m_crossButton;
    QHBoxLayout *m_titleLayout;
    bool m_dragging;
    QPoint m_dragPosition;
};

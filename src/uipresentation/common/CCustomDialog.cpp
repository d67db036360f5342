#include "CCustomDialog.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

// Qt::Dialog makes the frame a window of its own; the frameless hint alone
// would make it a child drawn inside its parent.
CCustomDialog::CCustomDialog(QWidget *parent, bool showCrossButton)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      m_windowTitle(new QLabel),
      m_crossButton(new QPushButton),
      m_titleLayout(new QHBoxLayout),
      m_dragging(false)
{
    m_windowTitle->setObjectName(QStringLiteral("m_windowTitle"));
    m_crossButton->setObjectName(QStringLiteral("m_crossButton"));
    m_crossButton->setIcon(QIcon(QStringLiteral(":/images/cancel.svg")));
    connect(m_crossButton, &QPushButton::clicked, this, &QWidget::close);
    if (!showCrossButton)
        m_crossButton->hide();

    m_titleLayout->addWidget(m_windowTitle, 15);
    m_titleLayout->addStretch();
    m_titleLayout->addWidget(m_crossButton, 1);
}

// The title row becomes the dialog's own with setLayout; a dialog that never
// got its layout still owns it here.
CCustomDialog::~CCustomDialog()
{
    if (!m_titleLayout->parent()) {
        delete m_titleLayout;
        delete m_windowTitle;
        delete m_crossButton;
    }
}

void CCustomDialog::setLayout(QLayout *content)
{
    auto *mainLayout = new QVBoxLayout;
    mainLayout->addLayout(m_titleLayout, 1);
    mainLayout->addStretch();
    mainLayout->addLayout(content, 20);
    QDialog::setLayout(mainLayout);
}

void CCustomDialog::setWindowTitle(const QString &title)
{
    m_windowTitle->setText(title);
}

void CCustomDialog::mousePressEvent(QMouseEvent *event)
{
    m_dragging = true;
    m_dragPosition = event->position().toPoint();
}

void CCustomDialog::mouseReleaseEvent(QMouseEvent *)
{
    m_dragging = false;
}

// The grabbed point stays under the pointer.
void CCustomDialog::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        move(pos() + (event->position().toPoint() - m_dragPosition));
}

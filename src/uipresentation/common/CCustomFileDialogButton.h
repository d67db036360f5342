#pragma once

#include <QPushButton>
#include <QString>

// A drive button of the file dialog: leads to the folder it carries.
class CCustomFileDialogButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CCustomFileDialogButton(QWidget *parent = nullptr);

    void setPath(const QString &path);
    QString getPath() const;

public slots:
    void slotCustomButtonClicked();

signals:
    void signalCustomButtonText(const QString &path);

private:
    QString m_path;
};

#pragma once

#include <QDateTime>
#include <QPushButton>

// A push button that can report its own text and carries an integer tag and
// a date-time (for example the start of the show a playlist button stands for).
class CCustomPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CCustomPushButton(QWidget *parent = nullptr, int tag = -1);

    int getTag() const { return m_tag; }
    void setDateTime(const QDateTime &dateTime) { m_dateTime = dateTime; }
    QDateTime getDateTime() const { return m_dateTime; }

signals:
    void signalButtonText(const QString &text);
    void signalShowContextMenu(const QDateTime &dateTime);

public slots:
    // Emits signalButtonText with the button's text.
    void slotButtonText();
    // Emits signalShowContextMenu with the button's date-time.
    void slotShowContextMenu();

private:
    int m_tag;
    QDateTime m_dateTime;
};

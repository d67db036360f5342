#pragma once

#include <QComboBox>

// A combo box that paints its current text elided to its width (32 pixels
// stay free at the right for the drop-down area) and reports the Return key.
// Built with elision off (editable boxes), it paints no text of its own and
// leaves the text to its line edit.
class CCustomComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CCustomComboBox(bool elide = true, QWidget *parent = nullptr);

    // Elides the current text to the width minus 32 pixels.
    void setElidedText();
    QString getElidedText() const { return m_elidedText; }

    QSize sizeHint() const override;

signals:
    void signalReturnPressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_elidedText;
    bool m_elide;
};

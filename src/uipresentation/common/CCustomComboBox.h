#pragma once

#include <QComboBox>
#include <QEvent>
#include <QVector>

class QAbstractItemView;

// A combo box that paints its current text elided to its width (32 pixels
// stay free at the right for the drop-down area) and reports the Return key.
// Built with elision off (editable boxes), it paints no text of its own and
// leaves the text to its line edit.
//
// Its drop-down list, a plain list view, is made the first time the list is
// asked for (view()) or opened: the console has some fifty boxes, most never
// opened, and each list is a pop-up window of eight styled widgets. Until the
// list is made, the style, palette and font changes that QComboBox would
// pass on to it (and that would make it) are kept, and handed to QComboBox
// once the list exists, so that it ends up as it would have been.
class CCustomComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CCustomComboBox(bool elide = true, QWidget *parent = nullptr);

    // Elides the current text to the width minus 32 pixels.
    void setElidedText();
    QString getElidedText() const { return m_elidedText; }

    QSize sizeHint() const override;

    // Makes the list view first if need be.
    QAbstractItemView *view() const;
    void showPopup() override;

    // Whether the drop-down list exists yet.
    bool hasDropDownList() const;

signals:
    void signalReturnPressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void ensureListView() const;

    QString m_elidedText;
    bool m_elide;
    mutable bool m_hasListView = false;
    mutable QVector<QEvent::Type> m_heldChanges;
};

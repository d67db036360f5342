#pragma once

#include "CMarqueeTextStrip.h"

#include <QImage>
#include <QLabel>
#include <QTimer>

#include <optional>

// A label whose text scrolls to the left when it is wider than the label:
// after the first delay given to startScroll it moves by the speed every
// 30 ms; when the end of the text has come within three quarters of the
// width, it jumps back to the start and rests for 600 ms.
//
// A step costs the label's own rectangle: standing on a widget that fills
// its background (the row editor), the label paints what that widget shows
// under it and then the text, so nothing under it is painted again. Over a
// flat colour the line is laid out and drawn once and each step only copies
// it to its new place. The timer runs only while the label is shown and its
// text has somewhere to move.
//
// Standing on a see-through widget (the row editor over a list's row), the
// label may take what stands under it from the widgets below that one too
// (setBackdropFromAncestors): the row the list draws there.
//
// A widget standing over the label (the option frame of a list, over the
// right end of the title line) would be painted again at every step, and
// through the whole window when it is see-through: a moving text is drawn
// only in the part of the label nothing covers (the whole height of it
// beside the covers: a line is never cut across), and a step repaints only
// that part. The covered part shows what is under the label.
class CMarqueeLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CMarqueeLabel(QWidget *parent = nullptr);

    // Starts scrolling; the first step comes after interval ms.
    void startScroll(int interval);
    // Stops scrolling where the text is (also a pending restart after a wrap).
    void stopScroll();

    int getSpeed() const { return m_speed; }

    // Stores the alignment for the text's vertical position, then gives it to
    // the label.
    void setAlignment(Qt::Alignment alignment);

    // Puts the text's base line at y from the label's top whatever the
    // alignment (the base line of a line drawn elsewhere that the label
    // stands over); a negative y leaves it to the alignment again.
    void setBaseline(int y);

    // Whether what stands under the label is taken, where the widget it
    // stands on paints nothing, from the widgets under that one, up to the
    // window (off: from that widget alone).
    void setBackdropFromAncestors(bool fromAncestors);

    // Where the text was last drawn: x and the vertical base position.
    int getTextX() const { return m_textX; }
    int getTextY() const { return m_textY; }

    // How often the text line was laid out and drawn anew (not per step).
    int textLayouts() const { return m_strip.layouts(); }

public slots:
    void setSpeed(int speed);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void refreshLabel();
    void restart();

private:
    void updateCoordinates();
    // Moves the text one step (the steps are counted in paints).
    void step(int textWidth);
    // Runs the step timer while scrolling is on, no pause after a wrap is
    // pending, the label is shown and its text would move; stops it otherwise.
    void followScrollNeed();
    // The label's place, size or style changed: what stands under it is
    // taken again (at once while shown).
    void backdropChanged();
    // Whether the text moves when the label steps.
    bool textMoves();
    // Where the text is drawn: the part of the label, of its whole height,
    // that nothing covers while the text moves, the whole label otherwise.
    QRect textArea();
    // Takes what the widget under the label paints there. When that covers
    // the label, the label stands opaque and paints it under its text
    // itself (over one flat colour, through the text strip).
    void takeBackdrop();

    int m_textX = 0;
    int m_textY = 15;
    QTimer m_scrollTimer;
    QTimer m_restartTimer;
    Qt::Alignment m_alignment;
    int m_speed = 1;
    int m_halfPointSize = 0;
    int m_baseline = -1;
    bool m_backdropFromAncestors = false;
    bool m_scrollEnabled = false;
    // Between startScroll and stopScroll.
    bool m_scrolling = false;
    // Between a show and a hide event.
    bool m_shown = false;

    // The text area of the last paint: a step repaints only that while it
    // stays the same.
    QRect m_paintedTextArea;
    // The text area the running step found, for its paint; null outside a
    // step.
    QRect m_stepTextArea;

    CMarqueeTextStrip m_strip;
    // What the label paints under its text when that is not one colour;
    // null otherwise.
    QImage m_backdrop;
    std::optional<QColor> m_flatBackdrop;
    // One pixel wide, the colour of each pixel row of a backdrop that is one
    // colour per row but not one colour; null otherwise.
    QImage m_rowBackdrop;
    bool m_backdropTaken = false;
    bool m_takingBackdrop = false;
};

#pragma once

#include <QColor>
#include <QFont>
#include <QFrame>

class CMarqueeLabel;
class QLabel;

// The row editor of the HTML delegates: opened over a row whose title does
// not fit, it scrolls the whole title. It stands see-through over the row
// as the list draws it (the selection, the row's other lines, the buttons
// floating over it) and draws only the title, in the place, font and colour
// the row draws its title in (setTitleLook; until then on its top line).
// The delegate writes the three texts back on commit; the metadata is kept
// in a label that is never shown, the row drawing its lines itself. It
// takes no focus: the widget it stands on (the list) keeps it.
class CDelegateEditorWidget : public QFrame
{
    Q_OBJECT
public:
    explicit CDelegateEditorWidget(QWidget *parent = nullptr);

    void setTitleData(const QString &title);
    QString getTitlelData() const { return m_titleData; }
    void setMetaData(const QString &metaData);
    QString getMetaData() const { return m_metaData; }
    // The cell's display text as read when the editor was filled.
    void setHtmlData(const QString &html) { m_htmlData = html; }
    QString getHtmlData() const { return m_htmlData; }

    // Where and how the row under the editor draws its title: the place in
    // the editor (from the title's start to where it may run, the line's
    // height), the base line from the place's top, the font and the colour.
    void setTitleLook(const QRect &place, int baseline, const QFont &font, const QColor &colour);

    // The title starts moving after delay milliseconds.
    void startScroll(int delay);
    void stopScroll();

    CMarqueeLabel *scrollLabel() const { return m_scrollLabel; }
    QLabel *staticLabel() const { return m_staticLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeLabels();

    CMarqueeLabel *m_scrollLabel;
    QLabel *m_staticLabel;
    QString m_htmlData;
    QString m_titleData;
    QString m_metaData;
    // Null until the delegate tells it: the top line.
    QRect m_titlePlace;
    int m_titleBaseline = -1;
    QFont m_titleFont;
    QColor m_titleColour;
};

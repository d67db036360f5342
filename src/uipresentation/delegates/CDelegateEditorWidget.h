#pragma once

#include <QFrame>

class CMarqueeLabel;
class QLabel;

// The row editor of the HTML delegates: opened over a row whose title does
// not fit, it scrolls the whole title on its top line and shows the row's
// metadata below. The delegate writes the three texts back on commit.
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

    // The title starts moving after delay milliseconds.
    void startScroll(int delay);
    void stopScroll();

    CMarqueeLabel *scrollLabel() const { return m_scrollLabel; }
    QLabel *staticLabel() const { return m_staticLabel; }

private:
    CMarqueeLabel *m_scrollLabel;
    QLabel *m_staticLabel;
    QString m_htmlData;
    QString m_titleData;
    QString m_metaData;
};

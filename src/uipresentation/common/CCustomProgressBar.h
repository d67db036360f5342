#pragma once

#include <QProgressBar>

// A progress bar that marks, over the normal bar, where the value will be
// after an ingest (a translucent yellow band) and, in red, how far the bar
// has passed 90 % of its range. Used as the disk-space bar: value the used
// space, maximum the capacity.
class CCustomProgressBar : public QProgressBar
{
    Q_OBJECT
public:
    explicit CCustomProgressBar(QWidget *parent = nullptr);

    // The amount the value will reach after the ingest, in the bar's units.
    void setAfterIngestSize(int size);
    int getAfterIngestSize() const { return m_afterIngestSize; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_afterIngestSize = 0;
};

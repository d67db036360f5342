#pragma once

#include <QStyledItemDelegate>

#include <memory>

class QProgressBar;

// The progress column of the ingest job queue: a styled progress bar with
// the remaining-time text for a running job (ShowProgressBarRole 1), the
// cell's HTML otherwise; a line under the cell and, for LeftLineRole 1, one
// along its left edge. The column is never edited.
class CProgressBarDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CProgressBarDelegate(QObject *parent = nullptr);
    ~CProgressBarDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

private:
    void paintBar(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                  const QString &text, bool leftLine) const;
    void paintHtml(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                   bool leftLine) const;

    QProgressBar *styledBar() const;

    // The console's style sheet, read once: every painted bar wears it.
    QString m_barStyleSheet;
    // The bar every running job's cell is rendered with; it takes the style
    // sheet once, since polishing a widget with the whole sheet costs far
    // more than rendering it.
    mutable std::unique_ptr<QProgressBar> m_bar;
};

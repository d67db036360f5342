/*
 * Paints a progress cell in one of two ways, chosen in paint() by ShowProgressBarRole. paintBar()
 * renders one shared QProgressBar widget into the cell, so its size, value and text have to be set
 * again for each cell. paintHtml() lays out the display text as a document over the style's item
 * drawing. Both add the line below the cell and the optional one at its left.
 */
#include "CProgressBarDelegate.h"

#include "CSafeTextDocument.h"
#include "ItemDataRoles.h"
#include "ItemTextArea.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QProgressBar>

namespace {
const QString StyleSheetPath = QStringLiteral(":/qss/basicwidgetstyle");

// A role that is missing or does not convert to a number counts as not set.
bool roleIsOne(const QModelIndex &index, int role)
{
    const QVariant value = index.data(role);
    return value.isValid() && value.toInt() == 1;
}

const QStyle *styleOf(const QStyleOptionViewItem &option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}
} // namespace

CProgressBarDelegate::CProgressBarDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
    // A failed read leaves the style sheet empty; styledBar() then makes a bar in the default
    // style, and painting goes on.
    QFile file(StyleSheetPath);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text))
        m_barStyleSheet = QString::fromUtf8(file.readAll());
    else
        qCritical().noquote() << QStringLiteral("StyleSheet file: ") + StyleSheetPath + QStringLiteral(" not found");
}

// Defined here, where QProgressBar is a complete type: the unique_ptr needs that to delete the
// bar, and the header only declares the class.
CProgressBarDelegate::~CProgressBarDelegate() = default;

QProgressBar *CProgressBarDelegate::styledBar() const
{
    // Made at the first cell that needs a bar and owned by m_bar, so callers must not delete the
    // pointer they get.
    if (!m_bar) {
        m_bar = std::make_unique<QProgressBar>();
        m_bar->setRange(0, 100);
        if (!m_barStyleSheet.isEmpty())
            m_bar->setStyleSheet(m_barStyleSheet);
    }
    return m_bar.get();
}

void CProgressBarDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    const QVariant textValue = index.data(ProgressTextRole);
    const QString text = textValue.isValid() ? textValue.toString() : QString();
    const bool leftLine = roleIsOne(index, LeftLineRole);
    if (roleIsOne(index, ShowProgressBarRole))
        paintBar(painter, option, index, text, leftLine);
    else
        paintHtml(painter, option, index, leftLine);
}

void CProgressBarDelegate::paintBar(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index, const QString &text, bool leftLine) const
{
    const QRect r = itemTextArea(option);

    QProgressBar &bar = *styledBar();
    bar.resize(r.size());
    // A value outside 0..100 leaves a bar's value alone: start each cell
    // from an empty bar, as a new one would, so no row shows another's.
    bar.reset();
    bar.setValue(index.data(Qt::DisplayRole).toInt());
    bar.setFormat(text);

    painter->save();
    // The bar is rendered at offset 0, 0, so the painter is moved to the cell first; the lines
    // below use the same coordinates.
    painter->translate(r.topLeft());
    bar.render(painter, QPoint(0, 0), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    if (leftLine)
        painter->drawLine(0, 0, 0, r.height() - 1);
    // The last pixel row inside the area: at a height of 30 the line runs at y = 29.
    painter->drawLine(0, r.height() - 1, r.width(), r.height() - 1);
    painter->restore();
}

void CProgressBarDelegate::paintHtml(QPainter *painter, const QStyleOptionViewItem &option,
                                     const QModelIndex &index, bool leftLine) const
{
    QStyleOptionViewItem copy(option);
    initStyleOption(&copy, index);
    const QStyle *style = styleOf(option);
    CSafeTextDocument document;
    // The document takes the HTML before the text is cleared. Clearing keeps the style from
    // drawing the markup as plain text.
    document.setHtml(copy.text);
    copy.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &copy, painter, nullptr);

    const QRect r = itemTextArea(copy);
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    if (leftLine)
        painter->drawLine(r.topLeft(), r.bottomLeft());
    painter->save();
    painter->translate(r.topLeft());
    // This is the cell's area moved back to the origin, matching the translated painter; content
    // larger than the cell is cut off there.
    painter->setClipRect(r.translated(-r.topLeft()));
    document.documentLayout()->draw(painter, QAbstractTextDocumentLayout::PaintContext());
    painter->restore();
}

QSize CProgressBarDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem copy(option);
    initStyleOption(&copy, index);
    // The hint is the size of the rectangle in the option, not a measurement of the text or the
    // bar.
    return copy.rect.size();
}

QWidget *CProgressBarDelegate::createEditor(QWidget *, const QStyleOptionViewItem &, const QModelIndex &) const
{
    // A null editor means the view opens none.
    return nullptr;
}

#pragma once

#include <QLabel>

class CSafeTextDocument;

// A label for values that may be either plain text or a small HTML fragment
// built by the console (an icon beside a text, a colour swatch). Plain text
// is shown as QLabel shows it. Rich text never reaches QLabel's own text
// engine: a CSafeTextDocument lays it out and paints it, so the markup can
// load the program's own images only, never a file.
class CSafeRichTextLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CSafeRichTextLabel(QWidget *parent = nullptr);
    ~CSafeRichTextLabel() override;

    // Qt::RichText paints the text as HTML; any other format shows it literally.
    void setContent(const QString &text, Qt::TextFormat format);
    QString content() const { return m_content; }
    Qt::TextFormat contentFormat() const { return m_format; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool isRich() const { return m_format == Qt::RichText; }
    void updateDocumentLook();

    QString m_content;
    Qt::TextFormat m_format = Qt::PlainText;
    CSafeTextDocument *m_document = nullptr;
};

#pragma once

#include <QImage>
#include <QTextDocument>

// A text document for rendering list rows and other HTML built from server
// data: it loads images and style sheets only from the program's own
// resources (":/..." or "qrc:/..."). Any other URL - a local file, a data
// URL, a network address - gives an empty placeholder image and no style
// sheet, so markup can never make the program read a file. A program
// image is decoded once and handed to every document as the decoded image.
class CSafeTextDocument : public QTextDocument
{
    Q_OBJECT
public:
    explicit CSafeTextDocument(QObject *parent = nullptr);

    // Whether the URL names a resource built into the program.
    static bool isProgramResource(const QUrl &url);
    // The program resource at path (":/...") decoded, from the shared cache
    // after the first time; null when it is not an image.
    static QImage programImage(const QString &path);

protected:
    QVariant loadResource(int type, const QUrl &name) override;
};

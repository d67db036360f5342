/*
 * Overrides one style hint and leaves the rest to Fusion.
 */
#include "CCustomStyle.h"

#include <QStyleFactory>

CCustomStyle::CCustomStyle(QObject *parent)
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
    // The QProxyStyle constructor takes no parent, so ownership is set here.
    setParent(parent);
}

int CCustomStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                            QStyleHintReturn *returnData) const
{
    if (hint == QStyle::SH_LineEdit_PasswordCharacter)
        return '*';
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

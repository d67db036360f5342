#pragma once

#include <QProxyStyle>

// The password field's style: Fusion, with masked characters shown as "*".
class CCustomStyle : public QProxyStyle
{
public:
    explicit CCustomStyle(QObject *parent = nullptr);

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
};

/*
 * Formats a number with a copy of the default locale, keeping its other number options.
 */
#include "LocalNumber.h"

#include <QLocale>

QString localNumber(double value, char format, int precision)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, format, precision);
}

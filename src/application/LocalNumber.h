#pragma once

#include <QString>

// A size or other amount as the locale in use writes it, without group
// separators ("1800,00" in German, "1800.00" in English); format and
// precision as QString::number takes them.
QString localNumber(double value, char format, int precision);

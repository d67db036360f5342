#include "PatternSyntax.h"

namespace {

// Each character stands for itself except "*" (any text) and "?" (any one
// character). Qt's own wildcard conversion keeps "*" from crossing "/",
// which titles such as "Trailer 1/2" need.
QString wildcardToExpression(const QString &pattern)
{
    QString expression;
    expression.reserve(pattern.size() * 2);
    for (const QChar c : pattern) {
        if (c == QLatin1Char('*'))
            expression += QLatin1String(".*");
        else if (c == QLatin1Char('?'))
            expression += QLatin1Char('.');
        else
            expression += QRegularExpression::escape(QString(c));
    }
    return expression;
}

} // namespace

QRegularExpression filterExpression(const QString &pattern, PatternSyntax syntax,
                                    Qt::CaseSensitivity sensitivity)
{
    QString expression;
    switch (syntax) {
    case PatternSyntax::Wildcard:
        expression = wildcardToExpression(pattern);
        break;
    case PatternSyntax::FixedString:
        expression = QRegularExpression::escape(pattern);
        break;
    case PatternSyntax::RegExp:
    default:
        expression = pattern;
        break;
    }
    QRegularExpression::PatternOptions options = QRegularExpression::DotMatchesEverythingOption;
    if (sensitivity == Qt::CaseInsensitive)
        options |= QRegularExpression::CaseInsensitiveOption;
    return QRegularExpression(expression, options);
}

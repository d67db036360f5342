/*
 * Scans the program's sources for string literals that name a class or function which does not
 * exist. split() separates each file into code and literals, SourceIndex collects names from the
 * code, and faults() then holds each literal against them. Every file has to be indexed before the
 * first literal is judged, because a text may name a class defined in another file. A small
 * made-up source tests the check itself before it is used on the real tree.
 */
#include "PendrelTestMain.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

// The texts of the program (its log lines above all) that name where they
// come from, as "CClass::function" or "CClass: ...", name a class and a
// function that exist: an installer's log line leads to the code that wrote it.

namespace {

// One source file taken apart: its code with every string literal and
// comment blanked out, and the contents of its string literals.
struct SourceParts
{
    QString code;
    QStringList literals;
};

// A single pass with i as the read position. Each branch consumes one whole comment, literal or
// character, so quotes inside comments and comment signs inside literals are not misread.
SourceParts split(const QString &source)
{
    SourceParts parts;
    parts.code.reserve(source.size());
    const qsizetype size = source.size();
    qsizetype i = 0;
    while (i < size) {
        const QChar c = source.at(i);
        // At the last character this is a null QChar, which matches none of the two-character
        // openings.
        const QChar next = i + 1 < size ? source.at(i + 1) : QChar();
        if (c == u'/' && next == u'/') {
            // Stops in front of the line break, which the next round copies, so the lines of code
            // stay apart.
            while (i < size && source.at(i) != u'\n')
                ++i;
        } else if (c == u'/' && next == u'*') {
            const qsizetype end = source.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? size : end + 2;
            parts.code += u' ';
        } else if (c == u'R' && next == u'"' && (i == 0 || !source.at(i - 1).isLetterOrNumber())) {
            // A raw string ends only at its own delimiter. For R"re(a"b)re" the closing text is
            // )re" and the literal is a"b, inner quote included. Backslashes have no meaning here.
            const qsizetype open = source.indexOf(u'(', i + 2);
            const QString closing = u')' + source.mid(i + 2, open - i - 2) + u'"';
            const qsizetype end = source.indexOf(closing, open + 1);
            parts.literals.append(source.mid(open + 1, (end < 0 ? size : end) - open - 1));
            i = end < 0 ? size : end + closing.size();
            parts.code += QStringLiteral("\"\"");
        } else if (c == u'"' || c == u'\'') {
            QString literal;
            ++i;
            while (i < size && source.at(i) != c) {
                // A backslash is copied together with the character after it, so an escaped quote
                // does not end the literal. Escapes are kept as written, not decoded.
                if (source.at(i) == u'\\' && i + 1 < size)
                    literal += source.at(i++);
                literal += source.at(i++);
            }
            ++i;
            // Character literals are skipped like strings, so that '"' does not open one, but
            // their contents are not kept.
            if (c == u'"')
                parts.literals.append(literal);
            // An empty pair of quotes marks the place, so the code around it does not run
            // together.
            parts.code += QStringLiteral("\"\"");
        } else {
            parts.code += c;
            ++i;
        }
    }
    return parts;
}

// What the sources define: the classes, and the functions of each class
// (defined as "CClass::function(" or declared in the class's own header).
class SourceIndex
{
public:
    // Takes the names from the blanked code, so a name found only in a comment or a literal does
    // not count as defined. Sets make repeated names harmless.
    void add(const QString &fileName, const SourceParts &parts)
    {
        // Classes are recognised by a capital C followed by another capital, with or without an
        // export macro in front. The static patterns are built once for all files.
        static const QRegularExpression classDeclaration(
            QStringLiteral("\\b(?:class|struct)\\s+(?:[A-Z_]+_EXPORT\\s+)?(C[A-Z]\\w*)\\b"));
        static const QRegularExpression definition(QStringLiteral("\\b(C[A-Z]\\w*)::(~?\\w+)\\s*\\("));
        static const QRegularExpression call(QStringLiteral("\\b(~?\\w+)\\s*\\("));
        for (auto it = classDeclaration.globalMatch(parts.code); it.hasNext();)
            m_classes.insert(it.next().captured(1));
        for (auto it = definition.globalMatch(parts.code); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            m_functions[match.captured(1)].insert(match.captured(2));
        }
        // In a header every word before an opening parenthesis is credited to the class the file
        // is named after: "int read();" in CProbe.h gives CProbe::read. This is how functions
        // defined inside the class become known.
        if (fileName.endsWith(QLatin1String(".h"))) {
            const QString owner = QFileInfo(fileName).completeBaseName();
            for (auto it = call.globalMatch(parts.code); it.hasNext();)
                m_functions[owner].insert(it.next().captured(1));
        }
    }

    // Why the text names a missing class or function; empty when it does not.
    QStringList faults(const QString &text) const
    {
        // Two forms are checked: a class with "::" and a name, and a class with a colon before
        // white space or the end. "CProbe objects: 3" has neither and is passed over.
        static const QRegularExpression named(
            QStringLiteral("\\b(C[A-Z][A-Za-z0-9_]*)(?:::(~?[A-Za-z_]\\w*)|:(?=\\s|$))"));
        QStringList found;
        for (auto it = named.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            const QString className = match.captured(1);
            const QString function = match.captured(2);
            // A missing class is reported alone, without its function. For the colon form the
            // function is empty and only the class is checked.
            if (!m_classes.contains(className))
                found.append(QStringLiteral("no class %1").arg(className));
            else if (!function.isEmpty() && !m_functions.value(className).contains(function))
                found.append(QStringLiteral("no function %1::%2").arg(className, function));
        }
        return found;
    }

private:
    // Filled by add() and only read by faults().
    QSet<QString> m_classes;
    QHash<QString, QSet<QString>> m_functions;
};

} // namespace

class TestLogTexts : public QObject
{
    Q_OBJECT
private slots:
    // The check itself, on a small source: it must find what is misnamed.
    void checkFindsMisnamedTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("faults");
        QTest::newRow("real function") << "CProbe::read() failed" << QStringList();
        // inlineSize has no definition in the .cpp text, so this row depends on the names taken
        // from the header.
        QTest::newRow("function of the header") << "CProbe::inlineSize is 0" << QStringList();
        QTest::newRow("class and colon") << "CProbe: nothing to read" << QStringList();
        QTest::newRow("class that is gone") << "CProbeAdapter::read() failed"
                                            << QStringList {"no class CProbeAdapter"};
        QTest::newRow("misspelt function") << "CProbe::readd() failed" << QStringList {"no function CProbe::readd"};
        QTest::newRow("text about a class") << "CProbe objects: 3" << QStringList();
    }
    void checkFindsMisnamedTexts()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, faults);
        SourceIndex index;
        index.add(QStringLiteral("CProbe.h"),
                  split(QStringLiteral("class CProbe {\n  int read();\n  int inlineSize() const { return 0; }\n};\n")));
        // CProbeAdapter appears here in a comment and after an escaped quote in a literal; split()
        // has to blank out both.
        index.add(QStringLiteral("CProbe.cpp"),
                  split(QStringLiteral("// CProbeAdapter::read() was the old name\n"
                                       "int CProbe::read() { log(\"text \\\" CProbeAdapter::gone()\"); }\n")));
        QCOMPARE(index.faults(text), faults);
    }

    void sourcesNameRealFunctions()
    {
        QHash<QString, SourceParts> sources;
        QDirIterator it(QStringLiteral(PENDREL_SOURCE_DIR), {"*.cpp", "*.h"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            sources.insert(file.fileName(), split(QString::fromUtf8(file.readAll())));
        }
        // A wrong or empty directory would leave nothing to find fault with, so too few files is a
        // failure.
        QVERIFY(sources.size() > 100);
        SourceIndex index;
        for (auto source = sources.cbegin(); source != sources.cend(); ++source)
            index.add(source.key(), source.value());

        QStringList misnamed;
        int named = 0;
        for (auto source = sources.cbegin(); source != sources.cend(); ++source) {
            for (const QString &literal : source.value().literals) {
                const QStringList faults = index.faults(literal);
                named += literal.contains(QLatin1String("::")) ? 1 : 0;
                // All three values go in with one arg() call, so a "%1" inside the literal is not
                // taken for a placeholder.
                if (!faults.isEmpty())
                    misnamed.append(QStringLiteral("%1: \"%2\" (%3)")
                                        .arg(QFileInfo(source.key()).fileName(), literal, faults.join(", ")));
            }
        }
        // Guards against a scan that passes only because split() returned hardly any literals with
        // "::".
        QVERIFY(named > 100);
        // QHash has no fixed order, so sorting keeps the report the same from run to run.
        misnamed.sort();
        QVERIFY2(misnamed.isEmpty(), qPrintable(misnamed.join(QLatin1Char('\n'))));
    }
};

PENDREL_TEST_MAIN(TestLogTexts)
#include "tst_logtexts.moc"

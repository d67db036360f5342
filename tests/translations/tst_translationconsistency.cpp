// The translations agree with their sources: one reading of the nine files,
// every message checked against one table of rules. A translation keeps the
// placeholders, line breaks and HTML tags of its source, differs from the
// English text unless the reviewed list allows it, keeps the terms that stay
// in English; texts shown untranslated never enter a file; the words shown
// for true and false exist everywhere. The glossary covers every term in
// every language.
#include "PendrelTestMain.h"
#include "TranslationFiles.h"

#include <QDir>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <functional>

using PendrelTest::TsFile;
using PendrelTest::TsMessage;
using PendrelTest::quoted;

namespace {

const QString kTranslationsDir = QStringLiteral(PENDREL_TRANSLATIONS_DIR);

QString translationPath(const QString &name)
{
    return QDir(kTranslationsDir).filePath(name);
}

// Texts the console shows as they are, as (context, text): the context is
// the class that shows the text; "QObject" where the text is a literal next
// to translated ones of that context. The same words stay translated in any
// other context.
struct Pair
{
    const char *context;
    const char *text;
};

const Pair kUntranslated[] = {
    // The media-server tab of the projection page.
    {"CProjectionWidget", "ZOLT"},
    // The tooltip words of the scheduler's undo and redo buttons.
    {"CShowSchedulerWidget", "Undo"},
    {"CShowSchedulerWidget", "Redo"},
    {"CCustomAddInputClipDialog", "Enter valid pids"},
    // The restart question of the settings page and the language buttons.
    {"CSettingsWidget", "Restart to change language"},
    {"CSettingsWidget",
     "You need to restart the application to change the language.<br> Do you want to restart now ?"},
    {"CSettingsWidget", "Yes"},
    {"CSettingsWidget", "Cancel"},
    {"CSettingsWidget", "Chinese"},
    {"CSettingsWidget", "Czech"},
    {"CSettingsWidget", "English"},
    {"CSettingsWidget", "French"},
    {"CSettingsWidget", "German"},
    {"CSettingsWidget", "Japanese"},
    {"CSettingsWidget", "Korean"},
    {"CSettingsWidget", "Portuguese"},
    {"CSettingsWidget", "Russian"},
    {"CSettingsWidget", "Spanish"},
    // The unit of the storage sizes.
    {"CMonitoringWidget", "GB"},
    // The quick test patterns: the names the projector knows.
    {"CTestPatternWidget", "Alternating Checkerboard"},
    {"CTestPatternWidget", "FocusGreen"},
    {"CTestPatternWidget", "Framing_uncorrected"},
    {"CTestPatternWidget", "RGB-12bit-Alignment Pattern"},
    {"CTestPatternWidget", "RGB-12bit-Color Bars"},
    {"CTestPatternWidget", "RGB-12bit-Full Screen Black"},
    {"CTestPatternWidget", "RGB-12bit-Full Screen Blue"},
    {"CTestPatternWidget", "RGB-12bit-Full Screen Green"},
    {"CTestPatternWidget", "RGB-12bit-Full Screen Red"},
    {"CTestPatternWidget", "RGB-12bit-Full Screen White"},
    // The ingest page's clip filter entries.
    {"CNewIngestWidget", "Feature"},
    {"CNewIngestWidget", "Trailer"},
    {"CNewIngestWidget", "+"},
    {"CNewIngestWidget", "Teaser"},
    {"CNewIngestWidget", "Advertisement"},
    // Content kinds: the composition list's kind entries and filters, and
    // the group titles of the composition model.
    {"CCplWidget", "Trailer+Teaser"},
    {"CCplWidget", "Trailer"},
    {"CCplWidget", "Teaser"},
    {"CCplWidget", "Advertisement"},
    {"CCplWidget", "PSA"},
    {"CCplWidget", "Policy"},
    {"CCplWidget", "Transitional"},
    {"CCplWidget", "Rating"},
    {"CCplWidget", "Feature"},
    {"CCplWidget", "Short"},
    {"CCplWidget", "Test"},
    {"CCplWidget", "Break"},
    {"CCustomCplItemModel", "Trailer"},
    {"CCustomCplItemModel", "Teaser"},
    {"CCustomCplItemModel", "Advertisement"},
    {"CCustomCplItemModel", "PSA"},
    {"CCustomCplItemModel", "Policy"},
    {"CCustomCplItemModel", "Transitional"},
    {"CCustomCplItemModel", "Rating"},
    {"CCustomCplItemModel", "Feature"},
    {"CCustomCplItemModel", "Short"},
    {"CCustomCplItemModel", "Test"},
    {"CCustomCplItemModel", "Break"},
    // The language loader's notice (its title and button are translated).
    {"QObject", "The language is not supported.\n Setting to default language."},
    {"CApplication", "The language is not supported.\n Setting to default language."},
    // Role names as the server names them.
    {"CUtil", "Anonymous"},
    {"CUtil", "Monitoring"},
    {"CUtil", "Projectionist"},
    {"CUtil", "Show manager"},
    {"CUtil", "Super user"},
    {"CUtil", "Administrator"},
    {"CUtil", "None"},
    // Picture encodings of a composition.
    {"CCplInfo", "NONE"},
    {"CCplInfo", "UNKNOWN"},
    {"CCplInfo", "MPEG2"},
    {"CCplInfo", "JPEG2000"},
    {"CCplInfo", "JPEG2000_STEREOSCOPIC"},
    {"CCplInfo", "Unknown"},
    // Special clip types.
    {"CSpecialClipInfo", "Black"},
    {"CSpecialClipInfo", "Placeholder"},
    {"CSpecialClipInfo", "None"},
    // The stereoscopic output modes.
    {"CStereoscopicOutputModeDialog", "FORCE 2D"},
    {"CStereoscopicOutputModeDialog", "FORCE 3D"},
    {"CStereoscopicOutputModeDialog", "AUTO"},
};

// The locale each file must declare: lrelease takes its plural rules from it.
const QMap<QString, QString> kFileLanguages{
    {"cn", "zh_CN"}, {"cz", "cs_CZ"}, {"de", "de_DE"}, {"es", "es_ES"}, {"fr", "fr_FR"},
    {"jp", "ja_JP"}, {"kr", "ko_KR"}, {"pt", "pt_PT"}, {"ru", "ru_RU"},
};

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

QStringList matches(const QRegularExpression &pattern, const QString &text)
{
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found.append(it.next().captured(0));
    return found;
}

// %1 … %99, with or without L, and %n of plural forms.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("%L?(?:[1-9][0-9]?|n)"));
    return sorted(matches(pattern, text));
}

int lineBreaks(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("<br\\s*/?>"),
                                            QRegularExpression::CaseInsensitiveOption);
    return int(matches(pattern, text).size());
}

// The tags of Qt's rich text (<br> is counted apart), lower-cased with their
// white space collapsed; other words in angle brackets are text.
QStringList htmlTags(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral("<\\s*/?\\s*(?:a|b|big|body|center|code|div|em|font|h[1-6]|head|hr|html|i|img|li|"
                       "nobr|ol|p|pre|qt|s|small|span|strong|style|sub|sup|table|td|th|tr|tt|u|ul)"
                       "(?:\\s[^<>]*)?/?>"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList tags;
    for (const QString &tag : matches(pattern, text))
        tags.append(tag.simplified().toLower());
    return tags;
}

// The items of "needed" that "present" lacks, as often as they are lacking.
QStringList lacking(const QStringList &needed, QStringList present)
{
    QStringList missing;
    for (const QString &item : needed) {
        if (!present.removeOne(item))
            missing.append(item);
    }
    return missing;
}

// One translated text (a numerus form counts as one) of one language.
struct Subject
{
    QString code;
    const TsMessage &message;
    const QString &translation;
};

struct Rule
{
    const char *name;
    std::function<QString(const Subject &)> fault; // empty when the rule holds
};

} // namespace

class TestTranslationConsistency : public QObject
{
    Q_OBJECT
private:
    QMap<QString, TsFile> m_files;                       // by language code
    QSet<QString> m_allowedSameAsEnglish;                // allowance(code, context, text)
    QSet<QString> m_usedAllowances;
    QStringList m_keptTerms;                             // terms that stay in English

    static QString key(const QString &context, const QString &text) { return context + '\n' + text; }
    static QString allowance(const QString &code, const QString &context, const QString &text)
    {
        return code + '\n' + key(context, text);
    }

    QList<Rule> rules()
    {
        return {
            {"keeps the placeholders",
             [](const Subject &s) {
                 const QStringList source = placeholders(s.message.source);
                 const QStringList translation = placeholders(s.translation);
                 if (source == translation)
                     return QString();
                 return QStringLiteral("placeholders [%1] in the source, [%2] in the translation")
                     .arg(source.join(' '), translation.join(' '));
             }},
            {"keeps the line breaks",
             [](const Subject &s) {
                 const int br = lineBreaks(s.message.source);
                 const int newlines = int(s.message.source.count('\n'));
                 if (lineBreaks(s.translation) < br)
                     return QStringLiteral("drops a <br> of the source (%1 there)").arg(br);
                 if (s.translation.count('\n') < newlines)
                     return QStringLiteral("drops a \\n of the source (%1 there)").arg(newlines);
                 return QString();
             }},
            {"keeps the HTML tags",
             [](const Subject &s) {
                 const QStringList missing = lacking(htmlTags(s.message.source), htmlTags(s.translation));
                 return missing.isEmpty() ? QString()
                                          : QStringLiteral("drops the tag(s) %1").arg(missing.join(' '));
             }},
            {"differs from the English text",
             [this](const Subject &s) {
                 if (s.translation != s.message.source)
                     return QString();
                 const QString allowed = allowance(s.code, s.message.context, s.message.source);
                 if (m_allowedSameAsEnglish.contains(allowed)) {
                     m_usedAllowances.insert(allowed);
                     return QString();
                 }
                 return QStringLiteral("equals it: translate it, or list it with a "
                                       "reason in same-as-english.md");
             }},
            {"keeps the terms that stay in English",
             [this](const Subject &s) {
                 QStringList dropped;
                 for (const QString &term : std::as_const(m_keptTerms)) {
                     const QRegularExpression word(QStringLiteral("\\b%1\\b")
                                                       .arg(QRegularExpression::escape(term)));
                     if (s.message.source.contains(word) && !s.translation.contains(term))
                         dropped.append(term);
                 }
                 return dropped.isEmpty()
                            ? QString()
                            : QStringLiteral("drops %1, which stays in English (glossary.md)")
                                  .arg(dropped.join(' '));
             }},
        };
    }

    static QString report(const QMap<QString, QStringList> &faults, const QString &hint)
    {
        QString text = QStringLiteral("%1 fault(s) (context / text: fault: languages):\n").arg(faults.size());
        for (auto it = faults.cbegin(); it != faults.cend(); ++it)
            text += QStringLiteral("  %1: %2\n").arg(it.key(), sorted(it.value()).join(' '));
        return text + hint;
    }

private slots:
    void initTestCase()
    {
        for (const QString &code : PendrelTest::translationCodes()) {
            const TsFile file = PendrelTest::readTsFile(translationPath(QStringLiteral("pendrel_%1.ts").arg(code)));
            QVERIFY2(file.error.isEmpty(), qPrintable(file.error));
            m_files.insert(code, file);
        }

        const QList<QStringList> allowed = PendrelTest::readMarkdownTable(translationPath("same-as-english.md"));
        for (const QStringList &row : allowed) {
            QVERIFY2(row.size() == 4 && !row.at(3).isEmpty(),
                     qPrintable("same-as-english.md: a row needs languages, context, text and a reason: "
                                + row.join(" | ")));
            for (const QString &code : row.at(0).split(' ', Qt::SkipEmptyParts)) {
                QVERIFY2(kFileLanguages.contains(code), qPrintable("same-as-english.md: unknown language " + code));
                m_allowedSameAsEnglish.insert(allowance(code, row.at(1), row.at(2)));
            }
        }

        for (const QStringList &row : PendrelTest::readMarkdownTable(translationPath("glossary.md"),
                                                                     "Kept in English")) {
            QVERIFY2(row.size() >= 2 && !row.at(0).isEmpty() && !row.at(1).isEmpty(),
                     qPrintable("glossary.md: a term kept in English needs a reason: " + row.join(" | ")));
            m_keptTerms.append(row.at(0));
        }
        QVERIFY2(m_keptTerms.contains("CPL") && m_keptTerms.contains("KDM"),
                 "glossary.md has no readable table under \"Kept in English\"");
    }

    void filesDeclareTheirLanguage()
    {
        for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
            QCOMPARE(it.value().language, kFileLanguages.value(it.key()));
            QCOMPARE(it.value().sourceLanguage, QStringLiteral("en_GB"));
        }
    }

    void translationsFollowTheirSources()
    {
        const QList<Rule> table = rules();
        QMap<QString, QStringList> faults;
        for (auto file = m_files.cbegin(); file != m_files.cend(); ++file) {
            for (const TsMessage &message : file.value().messages) {
                // Entries without text are the translation check's to name.
                for (const QString &translation : message.forms) {
                    if (translation.isEmpty())
                        continue;
                    const Subject subject{file.key(), message, translation};
                    for (const Rule &rule : table) {
                        const QString fault = rule.fault(subject);
                        if (!fault.isEmpty())
                            faults[message.describe() + ": " + rule.name + ": " + fault].append(file.key());
                    }
                }
            }
        }

        // An allowance that no translation uses is stale or mistyped.
        for (const QString &allowed : std::as_const(m_allowedSameAsEnglish)) {
            if (m_usedAllowances.contains(allowed))
                continue;
            const QString code = allowed.section('\n', 0, 0);
            const QString context = allowed.section('\n', 1, 1);
            const QString text = allowed.section('\n', 2);
            faults[quoted(context) + " / " + quoted(text)
                   + ": listed in same-as-english.md, but no such translation equals its source"]
                .append(code);
        }

        QVERIFY2(faults.isEmpty(),
                 qPrintable(report(faults, "Mend the translations in resources/translations/pendrel_<language>.ts "
                                           "(see resources/translations/glossary.md).")));
    }

    void untranslatedTextsStayOutOfTheFiles()
    {
        QSet<QString> untranslated;
        for (const Pair &pair : kUntranslated)
            untranslated.insert(key(QString::fromUtf8(pair.context), QString::fromUtf8(pair.text)));
        QMap<QString, QStringList> faults;
        for (auto file = m_files.cbegin(); file != m_files.cend(); ++file) {
            for (const TsMessage &message : file.value().messages) {
                if (untranslated.contains(key(message.context, message.source)))
                    faults[message.describe() + ": shown untranslated, so never marked for translation"]
                        .append(file.key());
            }
        }
        QVERIFY2(faults.isEmpty(),
                 qPrintable(report(faults, "Show these texts as literals (QStringLiteral), not through tr().")));
    }

    // The settings combos show these words and read the choice back by them.
    void trueAndFalseTranslated()
    {
        QMap<QString, QStringList> faults;
        for (auto file = m_files.cbegin(); file != m_files.cend(); ++file) {
            QString words[2];
            const char *sources[2] = {"True", "False"};
            for (int i = 0; i < 2; ++i) {
                const TsMessage *message = file.value().find("QObject", sources[i]);
                if (!message)
                    faults[QStringLiteral("\"QObject\" / \"%1\": missing").arg(sources[i])].append(file.key());
                else if (!message->finished() || message->hasEmptyForm())
                    faults[QStringLiteral("\"QObject\" / \"%1\": unfinished or empty").arg(sources[i])]
                        .append(file.key());
                else
                    words[i] = message->forms.value(0);
            }
            if (!words[0].isEmpty() && words[0] == words[1])
                faults[QStringLiteral("\"QObject\" / \"True\" and \"False\": the same word %1").arg(quoted(words[0]))]
                    .append(file.key());
        }
        QVERIFY2(faults.isEmpty(), qPrintable(report(faults, QString())));
    }

    // Every language's glossary lists exactly the terms of glossary.md, each
    // with a word.
    void glossaryCoversEveryTerm()
    {
        QStringList terms;
        for (const QStringList &row : PendrelTest::readMarkdownTable(translationPath("glossary.md"), "Terms"))
            terms.append(row.value(0));
        QVERIFY2(terms.size() > 20, "glossary.md has no readable table under \"Terms\"");
        QCOMPARE(QSet<QString>(terms.cbegin(), terms.cend()).size(), terms.size());

        QStringList faults;
        for (const QString &code : PendrelTest::translationCodes()) {
            const QString name = QStringLiteral("glossary_%1.md").arg(code);
            QStringList listed;
            for (const QStringList &row : PendrelTest::readMarkdownTable(translationPath(name))) {
                listed.append(row.value(0));
                if (row.value(1).isEmpty())
                    faults.append(QStringLiteral("%1: no word for %2").arg(name, quoted(row.value(0))));
            }
            for (const QString &term : lacking(terms, listed))
                faults.append(QStringLiteral("%1: lacks %2").arg(name, quoted(term)));
            for (const QString &term : lacking(listed, terms))
                faults.append(QStringLiteral("%1: %2 is not a term of glossary.md, or listed twice").arg(name, quoted(term)));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
};

PENDREL_TEST_MAIN(TestTranslationConsistency)
#include "tst_translationconsistency.moc"

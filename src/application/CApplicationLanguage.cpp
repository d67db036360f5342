// The language, locale and application font operations of CApplication.
#include "CApplication.h"
#include "CUtil.h"

#include <QApplication>
#include <QFont>
#include <QTranslator>

QString CApplication::m_applicationLanguage;
QLocale CApplication::m_applicationLocate(QLocale::English, QLocale::UnitedKingdom);
QTranslator *CApplication::m_translator = nullptr;

namespace {

// Ties a language's English name and its code to the locale set for it.
struct LanguageEntry
{
    const char *name;
    const char *code;
    QLocale::Language language;
    QLocale::Territory territory;
};

// The locale is looked up here rather than built from the code, because "jp", "kr", "cn" and "cz"
// are not the ISO 639 codes of their languages. The order is also that of getLanguageCodes().
const LanguageEntry kLanguages[] = {
    {"English", "en", QLocale::English, QLocale::UnitedKingdom},
    {"German", "de", QLocale::German, QLocale::Germany},
    {"Spanish", "es", QLocale::Spanish, QLocale::Spain},
    {"French", "fr", QLocale::French, QLocale::France},
    {"Japanese", "jp", QLocale::Japanese, QLocale::Japan},
    {"Korean", "kr", QLocale::Korean, QLocale::SouthKorea},
    {"Portuguese", "pt", QLocale::Portuguese, QLocale::Portugal},
    {"Chinese", "cn", QLocale::Chinese, QLocale::China},
    {"Czech", "cz", QLocale::Czech, QLocale::CzechRepublic},
};

// Offered by the settings page only, with the English (United Kingdom) locale.
const char kRussianCode[] = "ru";

const QString kEnglish = QStringLiteral("en");
// The information type of the message box (IMessageBoxInterface).
const int kInformationBox = 2;
const QString kKoreanFont = QStringLiteral("gulim");
const QString kChineseJapaneseFont = QStringLiteral("hanwang");

// The application font at the first font change, kept as its description so
// that no font engine data outlives a Qt application object.
QString g_defaultApplicationFont;

QString readStoredLanguage()
{
    return CUtil::readSettingOption(QString::fromLatin1(CUtil::LanguageKey), kEnglish);
}

// The fonts of the language table are not installed under their own names on
// every system; map them to faces that cover the same scripts.
void registerFontSubstitutes()
{
    QFont::insertSubstitution(kKoreanFont, QStringLiteral("Noto Sans CJK KR"));
    // The first face is preferred; the second is tried when it is missing.
    QFont::insertSubstitutions(kChineseJapaneseFont,
                               {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans CJK JP")});
}

QFont defaultApplicationFont()
{
    QFont font;
    font.fromString(g_defaultApplicationFont);
    return font;
}

} // namespace

QString CApplication::convertToShortLanguageName(const QString &language)
{
    // An empty argument stands for the stored setting, whose text is returned without a lookup in
    // the table.
    if (language.isEmpty())
        return readStoredLanguage();
    for (const LanguageEntry &entry : kLanguages) {
        if (language == QLatin1String(entry.name))
            return QString::fromLatin1(entry.code);
    }
    // Whatever is not a name in the table passes through unchanged: "German" gives "de", while
    // "de" and "ru" come back as they are.
    return language;
}

QString CApplication::loadLanguageSettings(const QString &language)
{
    const QString code = convertToShortLanguageName(language);
    m_applicationLanguage.clear();
    // The former translator is taken out before the new language is tried, so its texts cannot
    // linger after a switch to English or a failed load.
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
    }
    m_translator = new QTranslator;
    setApplicationFont(code);

    // English is the language of the source texts, so no translation is loaded and the new
    // translator stays empty and uninstalled.
    if (code == kEnglish) {
        m_applicationLanguage = kEnglish;
        loadLocaleSettings(code);
        return m_applicationLanguage;
    }

    if (m_translator->load(QStringLiteral(":/translations/") + code)) {
        QCoreApplication::installTranslator(m_translator);
        // The code is recorded only once its translation has loaded; until then the language is
        // empty.
        m_applicationLanguage = code;
        loadLocaleSettings(code);
    } else {
        showMessageBox(QObject::tr("Language settings"),
                       QStringLiteral("The language is not supported.\n Setting to default language."),
                       {QObject::tr("Ok")}, kInformationBox);
        m_applicationLanguage = kEnglish;
    }
    return m_applicationLanguage;
}

void CApplication::setApplicationFont(const QString &code)
{
    // Taken only once, before this function first sets a font: later QApplication::font() would
    // return the font of the language chosen last, and going from "cn" to "de" could not bring the
    // original back.
    if (g_defaultApplicationFont.isEmpty())
        g_defaultApplicationFont = QApplication::font().toString();
    // Repeating this at each change is harmless, as Qt does not add a substitute that is already
    // listed. It has to precede the use of the two family names below.
    registerFontSubstitutes();

    QString family;
    if (code == QLatin1String("cn") || code == QLatin1String("jp"))
        family = kChineseJapaneseFont;
    else if (code == QLatin1String("kr"))
        family = kKoreanFont;

    // The default font is needed in both cases: it is set as it stands for languages without a
    // family of their own, and otherwise lends its point size to the new one.
    const QFont defaultFont = defaultApplicationFont();
    if (family.isEmpty())
        QApplication::setFont(defaultFont);
    else
        QApplication::setFont(QFont(family, defaultFont.pointSize()));
}

void CApplication::loadLocaleSettings(const QString &code)
{
    // This locale remains for a code without a table entry, such as "ru", instead of the one of
    // the language before.
    m_applicationLocate = QLocale(QLocale::English, QLocale::UnitedKingdom);
    for (const LanguageEntry &entry : kLanguages) {
        if (code == QLatin1String(entry.code)) {
            m_applicationLocate = QLocale(entry.language, entry.territory);
            break;
        }
    }
    // Makes default-constructed QLocale objects follow the language too, not just callers of
    // getApplicationLocale().
    QLocale::setDefault(m_applicationLocate);
}

QString CApplication::getApplicationLanguage()
{
    return m_applicationLanguage;
}

QLocale CApplication::getApplicationLocale()
{
    return m_applicationLocate;
}

QLocale CApplication::getLanguageNamesLocale()
{
    // Russian has to be recognised by its code, since m_applicationLocate is the same as for
    // English.
    if (m_applicationLanguage == QLatin1String(kRussianCode))
        return QLocale(QLocale::Russian, QLocale::Russia);
    return m_applicationLocate;
}

QStringList CApplication::getLanguageCodes()
{
    QStringList codes;
    for (const LanguageEntry &entry : kLanguages)
        codes.append(QString::fromLatin1(entry.code));
    // Russian has no table entry and is added by hand, which makes it the last code.
    codes.append(QString::fromLatin1(kRussianCode));
    return codes;
}

bool CApplication::isKnownLanguage(const QString &language)
{
    if (getLanguageCodes().contains(language))
        return true;
    // Names come from the table alone, so "ru" is known by its code but "Russian" is not.
    for (const LanguageEntry &entry : kLanguages) {
        if (language == QLatin1String(entry.name))
            return true;
    }
    return false;
}

/*
 * Loads interface languages through CApplication and checks what a load leaves behind: the
 * language code, the installed translation, the locale, the application font and a possible
 * message box. All of this is state of the whole process and carries over from one row to the
 * next, so a row that depends on an earlier language loads it itself. The language stored in the
 * user's INI file matters where an empty name is given. initTestCase() has to run first, as it
 * records the font that later rows expect back and installs the message box they look for.
 */
#include "CApplication.h"
#include "CCustomMessageBoxPresenter.h"
#include "ModalDialogCloser.h"
#include "PendrelTestMain.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QSettings>
#include <QTranslator>

namespace {

// Both the title of the message box and the source text looked up in load(), so it is also the
// expected title wherever English is in use.
const QString kTitle = QStringLiteral("Language settings");
const QString kNotSupported = QStringLiteral("The language is not supported.\n Setting to default language.");

// A null string removes the key, while an empty one would be stored as a value. The local store is
// destroyed on return, so the change is written before a language is loaded.
void storeLanguage(const QString &language)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vorna"),
                       QStringLiteral("Pendrel"));
    if (language.isNull())
        settings.remove(QStringLiteral("Language-Info/Language"));
    else
        settings.setValue(QStringLiteral("Language-Info/Language"), language);
}

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT
private:
    QFont m_defaultFont;
    // The console's message box, as the start routine installs it.
    CCustomMessageBoxPresenter m_messageBox;

private slots:
    void initTestCase()
    {
        // Has to be taken before any language is loaded, since a load can change the application
        // font. The two checks below likewise hold only for the untouched start state.
        m_defaultFont = QApplication::font();
        CApplication::setMessageBoxInterface(&m_messageBox);
        QCOMPARE(CApplication::getApplicationLanguage(), QString());
        QCOMPARE(CApplication::getApplicationLocale().name(), QStringLiteral("en_GB"));
    }

    // Every row loads the languages in order; the last load is checked: the
    // code in use, the translation installed (by a translated text), the
    // locale, the application font and whether the message box was shown.
    void load_data()
    {
        QTest::addColumn<QStringList>("loads");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("fontFamily");
        QTest::addColumn<bool>("messageBox");

        // Null stands for no stored language in one column and for the default font in another.
        const QString none;
        QTest::newRow("German") << QStringList{"German"} << none << "de" << "Spracheinstellungen"
                                << "de_DE" << none << false;
        QTest::newRow("de") << QStringList{"de"} << none << "de" << "Spracheinstellungen" << "de_DE"
                            << none << false;
        QTest::newRow("es") << QStringList{"Spanish"} << none << "es" << "Configuración de idioma"
                            << "es_ES" << none << false;
        QTest::newRow("fr") << QStringList{"French"} << none << "fr" << "Paramètres de langue"
                            << "fr_FR" << none << false;
        QTest::newRow("jp") << QStringList{"Japanese"} << none << "jp" << "言語設定" << "ja_JP"
                            << "hanwang" << false;
        QTest::newRow("kr") << QStringList{"Korean"} << none << "kr" << "언어 설정" << "ko_KR"
                            << "gulim" << false;
        QTest::newRow("pt") << QStringList{"Portuguese"} << none << "pt" << "Definições de idioma"
                            << "pt_PT" << none << false;
        QTest::newRow("cn") << QStringList{"Chinese"} << none << "cn" << "语言设置" << "zh_CN"
                            << "hanwang" << false;
        QTest::newRow("cz") << QStringList{"Czech"} << none << "cz" << "Nastavení jazyka" << "cs_CZ"
                            << none << false;
        // The code "ru" is accepted and brings the Russian text, but the expected locale is en_GB.
        QTest::newRow("ru") << QStringList{"ru"} << none << "ru" << "Настройки языка" << "en_GB"
                            << none << false;
        // German is loaded first so that English has a translation and a locale to undo.
        QTest::newRow("English") << QStringList{"de", "English"} << none << "en" << kTitle << "en_GB"
                                 << none << false;
        // An empty name falls back to the stored language, here "kr". With nothing stored, as in
        // the next row, it ends at English.
        QTest::newRow("empty, kr stored") << QStringList{""} << "kr" << "kr" << "언어 설정" << "ko_KR"
                                          << "gulim" << false;
        QTest::newRow("empty, nothing stored") << QStringList{"de", ""} << none << "en" << kTitle
                                               << "en_GB" << none << false;
        // Names match by exact case, so "english" is unknown: the box shows and text and code
        // become English, but the locale stays at fr_FR from the load before.
        QTest::newRow("english after fr") << QStringList{"fr", "english"} << none << "en" << kTitle
                                          << "fr_FR" << none << true;
        // The full name is unknown although the code "ru" is not. The Korean font is given up for
        // the default one, while the locale stays at ko_KR.
        QTest::newRow("Russian by name after kr") << QStringList{"kr", "Russian"} << none << "en"
                                                  << kTitle << "ko_KR" << none << true;
        QTest::newRow("cn then en") << QStringList{"cn", "en"} << none << "en" << kTitle << "en_GB"
                                    << none << false;
        QTest::newRow("de then fr") << QStringList{"de", "fr"} << none << "fr"
                                    << "Paramètres de langue" << "fr_FR" << none << false;
        // After German was loaded twice, one load of English must still bring back the English
        // text, so no copy of the German translation may stay installed.
        QTest::newRow("de twice then en") << QStringList{"de", "de", "en"} << none << "en" << kTitle
                                          << "en_GB" << none << false;
    }
    void load()
    {
        QFETCH(QStringList, loads);
        QFETCH(QString, stored);
        QFETCH(QString, code);
        QFETCH(QString, title);
        QFETCH(QString, locale);
        QFETCH(QString, fontFamily);
        QFETCH(bool, messageBox);

        storeLanguage(stored);
        // Created before the loads, so that it is in place for any box they show.
        PendrelTest::ModalDialogCloser closer;
        QString result;
        // Only the result of the last load is kept; the earlier ones just set the scene.
        for (const QString &language : loads)
            result = CApplication::loadLanguageSettings(language);

        QCOMPARE(result, code);
        QCOMPARE(CApplication::getApplicationLanguage(), code);
        QCOMPARE(QCoreApplication::translate("QObject", "Language settings"), title);
        QCOMPARE(CApplication::getApplicationLocale().name(), locale);
        // A default-constructed QLocale takes the process-wide default, so this shows that the
        // load set that as well, not only the application's own record.
        QCOMPARE(QLocale().name(), locale);
        // family() returns the name asked for, not the font found for it. That is why "gulim" is
        // expected here while fontsCoverTheirScripts() sees another family.
        QCOMPARE(QApplication::font().family(), fontFamily.isEmpty() ? m_defaultFont.family() : fontFamily);
        QCOMPARE(QApplication::font().pointSize(), m_defaultFont.pointSize());
        if (fontFamily.isEmpty())
            QCOMPARE(QApplication::font(), m_defaultFont);

        if (messageBox) {
            QCOMPARE(closer.titles(), QStringList{kTitle});
            QVERIFY(closer.texts().contains(kNotSupported));
        } else {
            QCOMPARE(closer.titles(), QStringList());
        }
    }

    // A known name gives its code and an empty one the stored language. Other texts come back
    // unchanged, whether a code such as "kr" or an unknown name such as "czech".
    void convertToShortLanguageName_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("code");
        QTest::newRow("name") << "Portuguese" << "pt";
        QTest::newRow("name in small letters") << "czech" << "czech";
        QTest::newRow("code") << "kr" << "kr";
        QTest::newRow("empty") << "" << "cz";
    }
    void convertToShortLanguageName()
    {
        QFETCH(QString, given);
        QFETCH(QString, code);
        // Only the row "empty" depends on this; the others show that a stored language does not
        // override a given one.
        storeLanguage(QStringLiteral("cz"));
        QCOMPARE(CApplication::convertToShortLanguageName(given), code);
    }

    // Without an installed message box an unknown language still falls back
    // to English; nothing shows.
    void unsupportedWithoutMessageBox()
    {
        CApplication::setMessageBoxInterface(nullptr);
        PendrelTest::ModalDialogCloser closer;
        QCOMPARE(CApplication::loadLanguageSettings(QStringLiteral("xx")), QStringLiteral("en"));
        // Gives a box that was merely queued the chance to appear before the titles are checked.
        QCoreApplication::processEvents();
        QCOMPARE(closer.titles(), QStringList());
        // The pointer is shared by the whole application, so it is put back for the tests that
        // follow.
        CApplication::setMessageBoxInterface(&m_messageBox);
    }

    // The fonts of the table render Korean, Chinese and Japanese text.
    void fontsCoverTheirScripts_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("sample");
        QTest::newRow("kr") << "kr" << "언어";
        QTest::newRow("cn") << "cn" << "语言";
        QTest::newRow("jp") << "jp" << "ひらがな";
    }
    void fontsCoverTheirScripts()
    {
        QFETCH(QString, code);
        QFETCH(QString, sample);
        // Sets the font alone, without loading a translation or changing the locale.
        CApplication::setApplicationFont(code);
        const QFont font = QApplication::font();
        // QFontInfo tells which font was really matched, so the machine running this test needs a
        // Noto Sans CJK font that the requested name resolves to.
        QVERIFY2(QFontInfo(font).family().startsWith(QLatin1String("Noto Sans CJK")),
                 qPrintable(QFontInfo(font).family()));
        const QFontMetrics metrics(font);
        // Checking QChar by QChar works because each sample character fits in a single one.
        for (const QChar character : sample)
            QVERIFY(metrics.inFont(character));
        CApplication::setApplicationFont(QStringLiteral("en"));
    }
};

PENDREL_TEST_MAIN(TestLanguage)
#include "tst_language.moc"

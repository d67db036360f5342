// The console's own texts of the server's result codes: the table, its
// translations and the lookup rules that need no server.
#include "CApplication.h"
#include "CBuiltInErrorTexts.h"
#include "CErrorMessageMapManager.h"
#include "PendrelTestMain.h"

#include <QSet>
#include <QTranslator>

#include <map>

namespace {

// One group of result codes that share the first part of their text. Both ends of a range are
// inclusive, so {10540, 10541} stands for two codes and {0, 0} for one.
struct Area
{
    const char *name; // empty: no area
    QList<QPair<int, int>> ranges;
};

// The expected codes, kept apart from the table under test so that a row dropped or added there is
// noticed. The ranges must not overlap: a code listed twice would be counted twice and spoil the
// total of 185. Gaps are meant as gaps; 10510, between the two "zolt" ranges, is used below as an
// unknown code.
const QList<Area> &areas()
{
    static const QList<Area> table = {
        {"", {{0, 0}, {10736, 10736}}},
        {"zolt", {{10501, 10509}, {10511, 10515}}},
        {"settings", {{10520, 10533}, {10751, 10753}}},
        {"projector", {{10540, 10541}}},
        {"automation", {{10560, 10566}}},
        {"storage", {{10573, 10575}, {10580, 10587}}},
        {"check", {{10590, 10594}}},
        {"save show", {{10600, 10602}}},
        {"delete", {{10620, 10628}}},
        {"ingest", {{10640, 10640}, {10658, 10660}}},
        {"ingest scan", {{10641, 10650}, {10661, 10661}}},
        {"ingest job", {{10651, 10657}, {10662, 10664}}},
        {"scheduler", {{10680, 10685}, {10687, 10689}}},
        {"security", {{10700, 10703}}},
        {"player",
         {{10897, 10901}, {10903, 10948}, {10965, 10980}, {10982, 10984}, {10990, 10993}, {10997, 10999}}},
    };
    return table;
}

// Codes whose text is the area and one message, such as "zolt - unexpected error" for 10501. Other
// codes with an area need a third part, so a new two-part text has to be entered here as well.
const QSet<int> TwoPartCodes = {10501, 10503, 10511, 10513, 10514, 10515, 10541, 10575, 10580, 10581, 10582,
                                10583, 10584, 10586, 10587, 10590, 10689, 10898, 10900, 10946};

// Checked for its translations along with the texts of the table; the code tests do not look at
// it.
const QString OrphanText = QStringLiteral("settings - clip title already exist - cannot save clip");

// Collects the table by code. A code that stood twice would overwrite its first entry, which makes
// the map smaller than count(); the first test relies on that to find duplicates.
std::map<int, QString> builtInTexts()
{
    std::map<int, QString> texts;
    for (auto entry = CBuiltInErrorTexts::begin(); entry != CBuiltInErrorTexts::end(); ++entry)
        texts[entry->code] = QString::fromUtf8(entry->description);
    return texts;
}

} // namespace

class TestErrorTexts : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each test function and each data row, also after a failed one, so a language set
    // by one test does not reach the next. It does not rebuild the manager's map; a test that
    // rebuilds it in another language has to bring it back itself.
    void cleanup() { setLanguage(QStringLiteral("en")); }

    // Walks the expected ranges and looks each code up. As the map holds 185 codes, the ranges
    // count 185 and all of those are found, no code can be left over outside the ranges.
    void everyCodeOfTheAreasHasItsTextAndNoOther()
    {
        const std::map<int, QString> texts = builtInTexts();
        QCOMPARE(CBuiltInErrorTexts::count(), 185);
        QCOMPARE(int(texts.size()), 185); // no code twice
        int expected = 0;
        for (const Area &area : areas()) {
            for (const auto &range : area.ranges) {
                for (int code = range.first; code <= range.second; ++code) {
                    ++expected;
                    const auto found = texts.find(code);
                    QVERIFY2(found != texts.end(), qPrintable(QString::number(code)));
                    const QString text = found->second;
                    const QStringList parts = text.split(QStringLiteral(" - "));
                    // Codes 0 and 10736 have no area, so their text must not contain the separator
                    // at all, and the checks of the prefix and the title do not apply.
                    if (*area.name == 0) {
                        QCOMPARE(parts.size(), 1);
                        continue;
                    }
                    // The separator belongs to the comparison: without it "ingest scan - ..."
                    // would also pass as a text of the area "ingest".
                    QVERIFY2(text.startsWith(QLatin1String(area.name) + QStringLiteral(" - ")), qPrintable(text));
                    QCOMPARE(parts.size(), TwoPartCodes.contains(code) ? 2 : 3);
                    // Splitting at " - " leaves a surplus blank at the start of the next part, so
                    // a separator followed by two blanks is caught here. Doubled blanks inside a
                    // part are allowed.
                    for (const QString &part : parts)
                        QVERIFY2(!part.trimmed().isEmpty() && !part.startsWith(QLatin1Char(' ')), qPrintable(text));
                    // The title a notification shows is the area alone.
                    QCOMPARE(text.section(QLatin1Char('-'), 0, 0), QLatin1String(area.name) + QLatin1Char(' '));
                }
            }
        }
        QCOMPARE(expected, 185);
    }

    void tellingRowsStandAsTheServerWritesThem_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        // Sample rows with their wording in full, since the test above checks only form and area.
        // The comparison is exact: the two blanks in "key  rejected" are part of the expected
        // text.
        const QList<QPair<int, const char *>> rows = {
            {0, "no error"},
            {10501, "zolt - unexpected error"},
            {10502, "zolt - invalid command arguments - command rejected"},
            {10507, "zolt - invalid user login - login denied"},
            {10508, "zolt - insufficient user rights - command rejected"},
            {10520, "settings - invalid settings format - settings rejected"},
            {10533, "settings - settings file not found - unable to load"},
            {10540, "projector - communication not initialized - projector control disabled"},
            {10560, "automation - engine not available - cue handling rejected"},
            {10573, "storage - the RAID is broken - storage is not available"},
            {10574, "storage - HDD size mismatch - HDD full capacity not used"},
            {10575, "storage - HDD size mismatch"},
            {10586, "storage - the RAID is degraded"},
            {10590, "check - requested content not found"},
            {10600, "save show - invalid format - save show rejected"},
            {10620, "delete - content not found - cannot delete content"},
            {10640, "ingest - not available - cannot scan or ingest"},
            {10644, "ingest scan - source scan not started - scan report not available"},
            {10651, "ingest job - requested item not found - cannot ingest"},
            {10680, "scheduler - invalid schedule format - schedule update rejected"},
            {10700, "security - clock adjustment out of allowed range - adjustment rejected"},
            {10736, "Mezzanine not found or version too low"},
            {10751, "settings - invalid clip title - cannot save clip"},
            {10752, "settings - invalid clip properties - cannot save clip"},
            {10753, "settings - clip not found - cannot delete clip"},
            {10897, "player - source read error - play might fail"},
            {10900, "player - command rejected"},
            {10930, "player - no valid KDM found - cannot play"},
            {10965, "player - key store failed - key  rejected"},
            {10967, "player - key format invalid - key  rejected"},
            {10983, "player - key time window invalid - key  rejected"},
            {10976, "player - key not compliant with standard (SMPTE 430-1) - cannot play"},
            {10991, "player - mezzanine communication error - live IP not available"},
            {10999, "player - IMB error - format configuration failed"},
        };
        for (const auto &row : rows)
            QTest::addRow("%d", row.first) << row.first << QString::fromUtf8(row.second);
    }
    void tellingRowsStandAsTheServerWritesThem()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        // Asks the manager and not the table, so this also covers the way from the table into its
        // map. The texts are the English ones, which needs a map built in English.
        const CErrorInfo info = CErrorMessageMapManager::instance()->getErrorInfo(code);
        QCOMPARE(info.getErrorDescription(), text);
        QCOMPARE(info.getErrorNumericalValue(), code);
        QCOMPARE(int(info.getErrorSeverityLevel()), 2);
        QCOMPARE(info.getErrorShortName(), QString());
    }

    // Codes the manager has no text for: one inside an area's gap, one between the areas, and two
    // outside the server's numbers.
    void aCodeOfNeitherMapIsTheEmptyDefinition_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("gap in an area") << 10510;
        QTest::newRow("server range, no area") << 10800;
        QTest::newRow("transport failure") << 1;
        QTest::newRow("negative") << -1;
    }
    void aCodeOfNeitherMapIsTheEmptyDefinition()
    {
        QFETCH(int, code);
        const CErrorInfo info = CErrorMessageMapManager::instance()->getErrorInfo(code);
        // The answer carries -1 and not the code asked for. Zero would not do, as 0 is a real code
        // with the text "no error". The severity is 2 for known codes too, so it cannot tell the
        // two cases apart.
        QCOMPARE(info.getErrorNumericalValue(), -1);
        QCOMPARE(info.getErrorDescription(), QString());
        QCOMPARE(info.getErrorShortName(), QString());
        QCOMPARE(int(info.getErrorSeverityLevel()), 2);
    }

    void everyTextIsTranslated_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *code : {"cn", "cz", "de", "es", "fr", "jp", "kr", "pt", "ru"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    void everyTextIsTranslated()
    {
        QFETCH(QString, language);
        // Loaded but not installed, so the application's language stays as it is and the lookups
        // below go to this one file.
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/translations/") + language));
        QStringList sources;
        for (const auto &[code, text] : builtInTexts())
            sources << text;
        sources << OrphanText;
        QSet<QString> seen;
        for (const QString &source : sources) {
            // A text missing from the file comes back empty, and one copied over untranslated
            // equals its source; both fail. The lookup goes by the context "QObject" and the
            // English text, so changing a word in the table loses its translations.
            const QString translated = translator.translate("QObject", source.toUtf8().constData());
            QVERIFY2(!translated.isEmpty() && translated != source, qPrintable(source));
            // Same parts, and the title (up to the first "-") is the area.
            QCOMPARE(translated.count(QStringLiteral(" - ")), source.count(QStringLiteral(" - ")));
            // A hyphen inside the translated area would cut the title short, because the title
            // ends at the first "-" whether or not blanks surround it.
            if (source.contains(QStringLiteral(" - ")))
                QVERIFY2(!translated.section(QStringLiteral(" - "), 0, 0).contains(QLatin1Char('-')),
                         qPrintable(translated));
            seen.insert(translated);
        }
        // Two codes share no translation unless their English texts agree.
        QCOMPARE(seen.size(), int(QSet<QString>(sources.begin(), sources.end()).size()));
    }

    // Switching the language leaves the texts already in the manager's map alone; they change with
    // createLocalErrorMessageMap(). The first check therefore still expects English after the
    // switch to German.
    void theNextRebuildSpeaksTheNewLanguage()
    {
        CErrorMessageMapManager *manager = CErrorMessageMapManager::instance();
        setLanguage(QStringLiteral("de"));
        QCOMPARE(manager->getErrorInfo(10753).getErrorDescription(),
                 QStringLiteral("settings - clip not found - cannot delete clip"));
        manager->createLocalErrorMessageMap();
        QCOMPARE(manager->getErrorInfo(10753).getErrorDescription(),
                 QStringLiteral("Einstellungen - Clip nicht gefunden - Clip kann nicht gelöscht werden"));
        QCOMPARE(manager->getErrorInfo(0).getErrorDescription(), QStringLiteral("kein Fehler"));

        // Language first, then the rebuild, as the map takes the language set at that moment.
        // Without this the manager would keep its German texts, since cleanup() resets the
        // language alone.
        setLanguage(QStringLiteral("en"));
        manager->createLocalErrorMessageMap();
        QCOMPARE(manager->getErrorInfo(0).getErrorDescription(), QStringLiteral("no error"));
    }

private:
    static void setLanguage(const QString &code) { CApplication::loadLanguageSettings(code); }
};

PENDREL_TEST_MAIN(TestErrorTexts)
#include "tst_errortexts.moc"

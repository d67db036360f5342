// Icons by validity, kind and error code, their HTML wrappers, and the state
// and role names.
#include "CUtil.h"
#include "PendrelTestMain.h"

using IconFunction = QString (*)(ItemValidity, bool);

// Each slot ending in _data fills a table, and the slot of the same name runs once for every row
// of it; the slots without a table check their cases in one run and stop at the first mismatch.
// Expected strings are compared character for character, so doubled blanks, unquoted attributes
// and the two prefixes ":/images/" and ":images/" all belong to what is checked.
class TestUtilIcons : public QObject
{
    Q_OBJECT
private slots:
    // Lists for each validity value the bare image names expected of the four lookups;
    // validityIcons adds the folder and the size suffix. Values 16, 17 and -1 expect one and the
    // same set of names.
    void validityIcons_data()
    {
        QTest::addColumn<int>("validity");
        QTest::addColumn<QString>("showTemplate");
        QTest::addColumn<QString>("show");
        QTest::addColumn<QString>("composition");
        QTest::addColumn<QString>("key");
        // The value itself becomes the row's name, so a failure is reported as validityIcons(7)
        // and that row can be run alone under this name.
        auto row = [](int v, const char *t, const char *s, const char *c, const char *k) {
            QTest::newRow(qPrintable(QString::number(v))) << v << t << s << c << k;
        };
        row(0, "templateInvalid", "splInvalid", "cplInvalid", "invalidKdm");
        row(1, "templateNotEncrypted", "splNotEncrypted", "cplNotEncrypted", "validKey");
        row(2, "templateNearExpiration", "splNearExpiration", "cplNearExpiration", "kdmNearExpiration");
        row(3, "templateMissingAsset", "splMissingAsset", "cplMissingAsset", "invalidKdm");
        row(4, "templateMissingKey", "splMissingKey", "cplMissingKey", "invalidKdm");
        // Value 5 is the one row that expects cplValid; its template and show images are the ones
        // of values 1 and 6.
        row(5, "templateNotEncrypted", "splNotEncrypted", "cplValid", "invalidKdm");
        row(6, "templateNotEncrypted", "splNotEncrypted", "cplNotEncrypted", "boardInvalidKdm");
        row(7, "templateFuturevalid", "showFuturevalid", "clipFuturevalid", "keyFuturevalid");
        // The show column carries a cpl name here, the same image as the composition's, while the
        // template column stays at templateNotEncrypted.
        row(8, "templateNotEncrypted", "cplMissingAsset", "cplMissingAsset", "boardInvalidKdm");
        row(9, "templateImmersiveInvalid", "splImmersiveInvalid", "cplImmersiveInvalid", "invalidKdm");
        row(10, "templateImmersiveFutureValid", "splImmersiveFutureValid", "cplImmersiveFutureValid", "invalidKdm");
        row(11, "templateImmersiveInvalid", "splImmersiveInvalid", "cplImmersiveInvalid", "invalidKdm");
        row(12, "templateImmersiveMissingKey", "splImmersiveMissingKey", "cplImmersiveMissingKey", "invalidKdm");
        row(13, "templateImmersiveInvalid", "splImmersiveInvalid", "cplImmersiveInvalid", "invalidKdm");
        row(14, "templateImmersiveInvalid", "splImmersiveInvalid", "cplImmersiveInvalid", "invalidKdm");
        row(15, "templateImmersiveInvalid", "splImmersiveInvalid", "cplImmersiveInvalid", "invalidKdm");
        row(16, "templateNotEncrypted", "splNotEncrypted", "cplNotEncrypted", "invalidKdm");
        row(17, "templateNotEncrypted", "splNotEncrypted", "cplNotEncrypted", "invalidKdm");
        row(-1, "templateNotEncrypted", "splNotEncrypted", "cplNotEncrypted", "invalidKdm");
    }

    // Runs each validity through four lookups in both sizes, so one row makes eight comparisons
    // and a ninth for the show lookup that also takes an error code.
    void validityIcons()
    {
        QFETCH(int, validity);
        const auto v = ItemValidity(validity);
        QFETCH(QString, showTemplate);
        QFETCH(QString, show);
        QFETCH(QString, composition);
        QFETCH(QString, key);
        // Converting to IconFunction picks the overload that takes a validity and a size alone,
        // although the show lookup also has one with an error code. Plain function pointers also
        // require the four lookups to be static.
        const QList<QPair<IconFunction, QString>> table = {{&CUtil::getIconForTemplateByValidity, showTemplate},
                                                           {&CUtil::getIconForShowByValidity, show},
                                                           {&CUtil::getIconForClipByValidity, composition},
                                                           {&CUtil::getIconForKdmByValidity, key}};
        for (const auto &[function, name] : table) {
            // For validity 0 the show lookup has to give ":/images/splInvalid" at full size and
            // ":/images/splInvalidSmall" when small.
            QCOMPARE(function(v, false), ":/images/" + name);
            QCOMPARE(function(v, true), ":/images/" + name + "Small");
        }
        // The show's error code changes nothing when it names no error.
        QCOMPARE(CUtil::getIconForShowByValidity(v, true, 0), ":/images/" + show + "Small");
    }

    // Fixes when an error code replaces the validity's own image. The rows expect it for validity
    // 1 with code 10544 and for 5 with 10736, but not for 7 or 0 with the same codes, nor for
    // validity 1 with code 1.
    void showIconWithErrorCode_data()
    {
        QTest::addColumn<int>("validity");
        QTest::addColumn<bool>("isSmall");
        QTest::addColumn<quint32>("code");
        QTest::addColumn<QString>("expected");
        // Small is asked for here and yet the expected name has no Small suffix: the image chosen
        // by the code is the same file in either size. The "invalid satellite" row, which keeps
        // its validity's image, does expect the suffix.
        QTest::newRow("valid macro small") << 1 << true << quint32(10544) << ":/images/ShowMacroRed";
        QTest::newRow("not encrypted satellite") << 5 << false << quint32(10736) << ":/images/ShowSatelliteRed";
        QTest::newRow("future macro") << 7 << false << quint32(10544) << ":/images/showFuturevalid";
        QTest::newRow("invalid satellite") << 0 << true << quint32(10736) << ":/images/splInvalidSmall";
        QTest::newRow("valid other code") << 1 << false << quint32(1) << ":/images/splNotEncrypted";
    }

    void showIconWithErrorCode()
    {
        QFETCH(int, validity);
        QFETCH(bool, isSmall);
        QFETCH(quint32, code);
        QFETCH(QString, expected);
        QCOMPARE(CUtil::getIconForShowByValidity(ItemValidity(validity), isSmall, code), expected);
    }

    // These paths start with ":images/", without the slash that the validity icons have after the
    // colon, so the two forms must not be mixed when an expectation is moved.
    void clipImages()
    {
        QCOMPARE(CUtil::getImageForSplClip(ClipType::BlackClip), QStringLiteral(":images/black"));
        QCOMPARE(CUtil::getImageForSplClip(ClipType::BlackClip, true), QStringLiteral(":images/blackSmall"));
        QCOMPARE(CUtil::getImageForSplClip(ClipType::PlaceholderClip), QStringLiteral(":images/placeholder"));
        // A type that is neither black nor placeholder falls back to the placeholder image, in the
        // size asked for.
        QCOMPARE(CUtil::getImageForSplClip(ClipType::NoClipType, true), QStringLiteral(":images/placeholderSmall"));
        // For input clips the size comes first and the code second, the reverse of
        // getIconForShowByValidity. Code 0 gives the green image.
        QCOMPARE(CUtil::getImageForInputClip(false, 0), QStringLiteral(":images/AlternativeGreen"));
        QCOMPARE(CUtil::getImageForInputClip(true, 10544), QStringLiteral(":images/AlternativeMacroRedSmall"));
        QCOMPARE(CUtil::getImageForInputClip(false, 10736), QStringLiteral(":images/AlternativeSatelliteRed"));
        // Code 7 gives the same satellite image as 10736: a code other than 0 and 10544 still
        // shows red, not green.
        QCOMPARE(CUtil::getImageForInputClip(true, 7), QStringLiteral(":images/AlternativeSatelliteRedSmall"));
    }

    // Pairs cue tags with the resource path they may lead to. Plain names and sub folders are
    // appended to ":/automation/" as they are; the other rows all expect the one fallback,
    // ":/automation/unknown".
    void cueIcon_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "3D" << ":/automation/3D";
        QTest::newRow("dash") << "forceFormat2-39" << ":/automation/forceFormat2-39";
        // A slash and single dots inside a tag are allowed; only the parent step ".." and a
        // leading slash lead to the fallback in the rows below.
        QTest::newRow("sub folder") << "images/automation/plusBlack.png" << ":/automation/images/automation/plusBlack.png";
        QTest::newRow("parent") << "../images/key" << ":/automation/unknown";
        // The tag starts with an ordinary folder and leaves it later, so a check of the tag's
        // beginning alone would let it through.
        QTest::newRow("parent inside") << "images/../../x" << ":/automation/unknown";
        QTest::newRow("absolute") << "/etc/passwd" << ":/automation/unknown";
        // The path ends up in an unquoted src attribute, where a blank or a tab would end the
        // value and turn the rest of the tag into further attributes.
        QTest::newRow("blank") << "a b" << ":/automation/unknown";
        QTest::newRow("tab") << "a\tb" << ":/automation/unknown";
        QTest::newRow("markup") << "x><img src=/x.png" << ":/automation/unknown";
        // The row before also holds a blank, which is enough to refuse it. This one has none, so
        // it fails if the angle brackets themselves are not refused.
        QTest::newRow("markup without blank") << "x><b>bold</b>" << ":/automation/unknown";
        QTest::newRow("empty") << "" << ":/automation/unknown";
    }

    void cueIcon()
    {
        QFETCH(QString, tag);
        QFETCH(QString, expected);
        QCOMPARE(CUtil::getIconForCue(tag), expected);
        // The markup must hold the very path the plain lookup gives, the fallback included, so
        // both functions have to judge a tag alike.
        QCOMPARE(CUtil::getIconForCueInHtml(tag),
                 "<table cellpadding=4><tr><td valign=middle align=center><img width=16 height=16 src=" + expected
                     + "></td></tr></table>");
    }

    // A list row of a composition or a key holds its validity icon's
    // markup: every verdict's markup shows that verdict's image, an unknown
    // verdict the fallback one, and rows of one verdict share one string.
    void validityIconMarkupIsSharedPerVerdict_data()
    {
        QTest::addColumn<int>("verdict");
        // The list takes verdicts with images of their own as well as 16, 17, -1 and 99, the last
        // of which validityIcons_data does not cover at all.
        for (int verdict : {0, 1, 2, 5, 7, 12, 16, 17, -1, 99})
            QTest::newRow(QByteArray::number(verdict)) << verdict;
    }

    void validityIconMarkupIsSharedPerVerdict()
    {
        QFETCH(int, verdict);
        const auto validity = static_cast<ItemValidity>(verdict);
        const QString clip = CUtil::getIconForClipByValidityInHtml(validity);
        // The image name is taken from the plain lookup and not written out, so this checks the
        // wrapper around it; the names themselves are fixed by validityIcons.
        QCOMPARE(clip,
                 QStringLiteral("<table cellspacing=0 cellpadding=0><tr><td valign=middle align=center><img src=")
                     + CUtil::getIconForClipByValidity(validity) + QStringLiteral("></td></tr></table>"));
        // The key's cell has no alignment attributes, unlike the composition's, so the two
        // wrappers cannot be built from one template as they stand.
        const QString key = CUtil::getIconForKdmByValidityInHtml(validity);
        QCOMPARE(key, QStringLiteral("<table cellspacing=0 cellpadding=0><tr><td><img src=")
                          + CUtil::getIconForKdmByValidity(validity) + QStringLiteral("></td></tr></table>"));
        // Equal text is not enough here: isSharedWith holds only when both strings use the same
        // buffer, so markup built anew at each call passes the comparisons above and fails on this
        // line.
        QVERIFY(clip.isSharedWith(CUtil::getIconForClipByValidityInHtml(validity)));
        QVERIFY(key.isSharedWith(CUtil::getIconForKdmByValidityInHtml(validity)));
    }

    // Spells out the whole markup of the HTML wrappers, at least one case for each. Tidying a
    // wrapper, for instance its blanks, breaks these comparisons even where the text would be
    // drawn the same.
    void iconsInHtml()
    {
        QCOMPARE(CUtil::getIconForShowByValidityInHtml(ItemValidity::Invalid),
                 QStringLiteral("<table cellspacing=0 cellpadding=0><tr><td valign=middle align=center>"
                                "<img src=:/images/splInvalid></td></tr></table>"));
        // The template wrapper has two blanks between img and src, the show wrapper above only
        // one; the same doubled blank returns in the placeholder and show cases further down.
        QCOMPARE(CUtil::getIconForTemplateByValidityInHtml(ItemValidity::KeyMissing),
                 QStringLiteral("<table cellspacing=0 cellpadding=0><tr><td valign=middle align=center>"
                                "<img  src=:/images/templateMissingKey></td></tr></table>"));
        // NotEncrypted is expected to give cplValid, the composition image that validityIcons_data
        // lists for value 5 alone, so the enumerator's name does not tell the image's.
        QCOMPARE(CUtil::getIconForClipByValidityInHtml(ItemValidity::NotEncrypted),
                 QStringLiteral("<table cellspacing=0 cellpadding=0><tr><td valign=middle align=center>"
                                "<img src=:/images/cplValid></td></tr></table>"));
        QCOMPARE(CUtil::getIconForKdmByValidityInHtml(ItemValidity::Valid),
                 QStringLiteral("<table cellspacing=0 cellpadding=0><tr><td><img src=:/images/validKey>"
                                "</td></tr></table>"));
        QCOMPARE(CUtil::getIconForClipByContentState(),
                 QStringLiteral("<table cellspacing=0 cellpadding=0><tr><td valign=middle align=center>"
                                "<img src=:/images/check></td></tr></table>"));
        QCOMPARE(CUtil::getIconForSpecialClipInHtml(ClipType::BlackClip),
                 QStringLiteral("<table><tr><td><img src=:images/black></td></tr></table>"));
        // This overload takes a ready image path instead of a clip type and puts it into the
        // markup unchanged.
        QCOMPARE(CUtil::getIconForSpecialClipInHtml(QStringLiteral(":images/placeholder")),
                 QStringLiteral("<table><tr><td><img  src=:images/placeholder></td></tr></table>"));
        QCOMPARE(CUtil::getIconForInputClipInHtml(10544),
                 QStringLiteral("<table><tr><td><img src=:images/AlternativeMacroRed></td></tr></table>"));
        QCOMPARE(CUtil::getIconForClipInHtml(), QStringLiteral("<table><tr><td><img src=:/images/clip></td></tr></table>"));
        QCOMPARE(CUtil::getIconForShowInHtml(), QStringLiteral("<table><tr><td><img  src=:/images/show></td></tr></table>"));
        QCOMPARE(CUtil::getIconForKeyInHtml(), QStringLiteral("<table><tr><td><img src=:/images/key></td></tr></table>"));
    }

    // The functions under test are called here, while the table is built, and the rows carry their
    // results; logIcons only compares. A crash in one of them would therefore show up before the
    // first row runs.
    void logIcons_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("image");
        QTest::newRow("info") << CUtil::getIconForInfoLog() << "infoLog";
        QTest::newRow("error") << CUtil::getIconForErrorLog() << "errorLog";
        QTest::newRow("warning") << CUtil::getIconForWarningLog() << "warningLog";
        QTest::newRow("operator ok") << CUtil::getIconForOperatorSuccessMessage() << "operatorOk";
        QTest::newRow("operator warning") << CUtil::getIconForOperatorWarningMessage() << "operatorWarning";
        QTest::newRow("operator error") << CUtil::getIconForOperatorErrorMessage() << "operatorError";
        QTest::newRow("operator maintenance") << CUtil::getIconForOperatorMaintenanceMessage()
                                              << "operatorMaintenance";
        // The hardware messages use images whose names begin with projector, while the operator
        // messages use their own.
        QTest::newRow("hardware ok") << CUtil::getIconForHardwareSuccessMessage() << "projectorOk";
        QTest::newRow("hardware warning") << CUtil::getIconForHardwareWarningMessage() << "projectorWarning";
        QTest::newRow("hardware error") << CUtil::getIconForHardwareErrorMessage() << "projectorError";
        QTest::newRow("hardware maintenance") << CUtil::getIconForHardwareMaintenanceMessage()
                                              << "projectorMaintenance";
    }

    void logIcons()
    {
        QFETCH(QString, html);
        QFETCH(QString, image);
        // One wrapper serves all rows, 24 by 24 pixels and with a blank before the closing
        // bracket, so a new log icon needs only a row in the table.
        QCOMPARE(html, "<table cellspacing=3 cellpadding=0><tr><td valign=middle align=center>"
                       "<img width=24 height=24 src=:/images/"
                           + image + " ></td></tr></table>");
    }

    // Compares three complete texts that take no argument. Wording, blanks and quoting are all
    // fixed, so a change of wording has to be made here as well.
    void fixedTexts()
    {
        QCOMPARE(CUtil::getTextForContentPresent(),
                 QStringLiteral("<table class='tableStyle' cellspacing=0  cellpadding=0  border=0><tr>"
                                " <td width=24 height=16><img src=:/images/okGreen></td>"
                                " <td width=50><font color=black>The content is<br>already present.</td>"
                                "</tr></table>"));
        QCOMPARE(CUtil::getTextForInvalidContent(),
                 QStringLiteral("</b><table cellspacing='10' width='100%'><tr> <td width=16 height=16>"
                                " <img src=:/images/redCross></td> <td><font color=black>"
                                "Invalid content. Cannot be ingested.</td></tr></table>"));
        QCOMPARE(CUtil::getSchedulerDisabledText(),
                 QStringLiteral("<table><tr><td valign=middle align=center><img width=32 height=32 "
                                "src=:/images/iconWarning></td><td valign=middle align=center>"
                                "Scheduler is disabled</td></tr></table>"));
    }

    void playerStateNames_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("transition");
        // The position in this array is the state's number: the first text is the state's name,
        // the second the text shown while it is being reached. State 4 is "Stopped" with
        // "Preparing to stop...", and state 9, itself a transition, has a single blank as its
        // second text.
        const char *rows[][2] = {{"Cleared", "Preparing to clear..."},
                                 {"Recovery pending", "Recovery pending..."},
                                 {"Recovery in progress...", " "},
                                 {"Selection in progress...", "Selection in progress..."},
                                 {"Stopped", "Preparing to stop..."},
                                 {"Playing", "Preparing to play..."},
                                 {"Paused", "Preparing to pause..."},
                                 {"Positioning...", "Positioning..."},
                                 {"Preparing to play...", " "},
                                 {"Preparing to stop...", " "},
                                 {"Preparing to pause...", " "},
                                 {"Preparing to resume...", "Preparing to resume..."},
                                 {"Preparing to clear...", " "},
                                 {" ", " "}};
        // The 14 is the number of rows above and has to grow with them; a row added without it
        // would never be tested.
        for (int i = 0; i < 14; ++i)
            QTest::newRow(qPrintable(QString::number(i))) << i << rows[i][0] << rows[i][1];
        // A number below the range gives a single blank for both texts, not an empty string, just
        // as state 13 does.
        QTest::newRow("-1") << -1 << " " << " ";
    }

    void playerStateNames()
    {
        QFETCH(int, state);
        QFETCH(QString, name);
        QFETCH(QString, transition);
        QCOMPARE(CUtil::getPlayerStateName(PlayerState(state)), name);
        QCOMPARE(CUtil::getPlayerTransitionStateName(PlayerState(state)), transition);
    }

    void userRoles()
    {
        // The index is the role's number, so the order matters: 6 is "None", while 7, which ends
        // the list, already expects an empty name.
        const QStringList names = {"Anonymous", "Monitoring", "Projectionist", "Show manager",
                                   "Super user", "Administrator", "None", ""};
        for (int role = 0; role < names.size(); ++role)
            QCOMPARE(CUtil::getUserRole(UserRoles(role)), names.at(role));
        // QString compares null and empty as equal, so this accepts either for a role below the
        // range.
        QCOMPARE(CUtil::getUserRole(UserRoles(-1)), QString());
    }

    void ingestJobStates()
    {
        // States 0 to 6 have names of their own; 7, 8 and 9 all expect "Unknown", which is text to
        // show and not the empty string that userRoles expects for a number without a name.
        const QStringList names = {"Ingest pending", "In progress...", "Ingest complete", "Failed",
                                   "Aborted",        "Blocked",        "None",            "Unknown",
                                   "Unknown",        "Unknown"};
        for (int state = 0; state < names.size(); ++state)
            QCOMPARE(CUtil::getIngestJobStateStr(IngestJobState(state)), names.at(state));
    }
};

// The class with Q_OBJECT stands in a source file, so moc's output for it has to be included
// below, after the class is complete.
PENDREL_TEST_MAIN(TestUtilIcons)
#include "tst_utilicons.moc"

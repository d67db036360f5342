// Icon helpers of CUtil: images by validity, kind and error code, and the
// same images wrapped in small HTML tables.
#include "CUtil.h"

#include <QRegularExpression>

#include <array>

namespace {

// The icons of one validity verdict for a show template, a show, a
// composition and a key.
struct ValidityIcons
{
    // Bare image names without folder or size; imagePath() adds both.
    const char *showTemplate;
    const char *show;
    const char *composition;
    const char *key;
};

// Indexed by the number of the ItemValidity.
constexpr ValidityIcons ValidityIconTable[] = {
    {"templateInvalid", "splInvalid", "cplInvalid", "invalidKdm"},
    {"templateNotEncrypted", "splNotEncrypted", "cplNotEncrypted", "validKey"},
    {"templateNearExpiration", "splNearExpiration", "cplNearExpiration", "kdmNearExpiration"},
    {"templateMissingAsset", "splMissingAsset", "cplMissingAsset", "invalidKdm"},
    {"templateMissingKey", "splMissingKey", "cplMissingKey", "invalidKdm"},
    {"templateNotEncrypted", "splNotEncrypted", "cplValid", "invalidKdm"},
    {"templateNotEncrypted", "splNotEncrypted", "cplNotEncrypted", "boardInvalidKdm"},
    {"templateFuturevalid", "showFuturevalid", "clipFuturevalid", "keyFuturevalid"},
    {"templateNotEncrypted", "cplMissingAsset", "cplMissingAsset", "boardInvalidKdm"},
    {"templateImmersiveInvalid", "splImmersiveInvalid", "cplImmersiveInvalid", "invalidKdm"},
    {"templateImmersiveFutureValid", "splImmersiveFutureValid", "cplImmersiveFutureValid", "invalidKdm"},
    {"templateImmersiveInvalid", "splImmersiveInvalid", "cplImmersiveInvalid", "invalidKdm"},
    {"templateImmersiveMissingKey", "splImmersiveMissingKey", "cplImmersiveMissingKey", "invalidKdm"},
    {"templateImmersiveInvalid", "splImmersiveInvalid", "cplImmersiveInvalid", "invalidKdm"},
    {"templateImmersiveInvalid", "splImmersiveInvalid", "cplImmersiveInvalid", "invalidKdm"},
    {"templateImmersiveInvalid", "splImmersiveInvalid", "cplImmersiveInvalid", "invalidKdm"},
    {"templateNotEncrypted", "splNotEncrypted", "cplNotEncrypted", "invalidKdm"},
};
// Serves negative numbers and those past the last row, so an ItemValidity that has no row yet
// still gets a full set of names.
constexpr ValidityIcons UnknownValidityIcons = {"templateNotEncrypted", "splNotEncrypted", "cplNotEncrypted",
                                                "invalidKdm"};

// Follows the table, which has 17 rows for the numbers 0 to 16. A new enumerator needs its row at
// exactly its own number, since nothing else links the two.
constexpr int ValidityCount = int(sizeof ValidityIconTable / sizeof ValidityIconTable[0]);

const ValidityIcons &iconsFor(ItemValidity validity)
{
    const int index = toInt(validity);
    return index >= 0 && index < ValidityCount ? ValidityIconTable[index] : UnknownValidityIcons;
}

// The markup make() builds for each verdict of the table, built once: every
// row of a list with its icon shares one of these strings instead of
// holding its own copy.
template <typename Make> const QString &sharedIconMarkup(ItemValidity validity, Make make)
{
    // Each caller passes its own lambda, and each lambda has its own type, so each gets its own
    // instantiation with its own array. Two callers passing the same type, such as function
    // pointers of one signature, would share one array, and the second would get the first one's
    // markup. The initialiser runs once, on the first call; make is ignored after that.
    static const std::array<QString, ValidityCount + 1> markup = [&make] {
        std::array<QString, ValidityCount + 1> built;
        for (int index = 0; index < ValidityCount; ++index)
            built[std::size_t(index)] = make(static_cast<ItemValidity>(index));
        // The extra slot, number 17, is built from a verdict just past the table, for which
        // iconsFor() gives the fallback names.
        built[ValidityCount] = make(static_cast<ItemValidity>(ValidityCount));
        return built;
    }();
    const int index = toInt(validity);
    // Number 3 takes slot 3, while -1 and 40 both take slot 17, the same choice iconsFor() makes.
    return markup[std::size_t(index >= 0 && index < ValidityCount ? index : ValidityCount)];
}

// The name cplValid with isSmall gives :/images/cplValidSmall, so a name that is asked for in both
// sizes needs two images in the resources.
QString imagePath(const char *name, bool isSmall)
{
    QString path = QStringLiteral(":/images/") + QLatin1String(name);
    if (isSmall)
        path += QStringLiteral("Small");
    return path;
}

bool isPlayable(ItemValidity validity)
{
    return validity == ItemValidity::Valid || validity == ItemValidity::NotEncrypted;
}

// The openings end inside an unquoted src attribute and IconClosing starts with the bracket that
// ends the img tag, so the path goes directly between them and must hold no space or closing
// bracket.
const QString CenteredIconOpening =
    QStringLiteral("<table cellspacing=0 cellpadding=0><tr><td valign=middle align=center><img src=");
const QString PlainIconOpening = QStringLiteral("<table><tr><td><img src=");
// Differs from PlainIconOpening by a second space after img, which HTML ignores but a comparison
// of the markup as text does not.
const QString PlainIconOpeningWide = QStringLiteral("<table><tr><td><img  src=");
const QString IconClosing = QStringLiteral("></td></tr></table>");

// Fixes the size at 24 by 24 whatever the image's own size; the space after the name ends the
// unquoted src value.
QString logIcon(const char *name)
{
    return QStringLiteral("<table cellspacing=3 cellpadding=0><tr><td valign=middle align=center>"
                          "<img width=24 height=24 src=:/images/")
        + QLatin1String(name) + QStringLiteral(" ></td></tr></table>");
}

} // namespace

QString CUtil::getIconForTemplateByValidity(ItemValidity validity, bool isSmall)
{
    return imagePath(iconsFor(validity).showTemplate, isSmall);
}

QString CUtil::getIconForShowByValidity(ItemValidity validity, bool isSmall)
{
    return imagePath(iconsFor(validity).show, isSmall);
}

// An error code shows only on a show that is otherwise playable; with another verdict the validity
// icon wins. The two red images are returned in one size, so isSmall counts only when the call
// falls through to the plain overload.
QString CUtil::getIconForShowByValidity(ItemValidity validity, bool isSmall, quint32 errorCode)
{
    if (isPlayable(validity) && errorCode == ProjectorMacroErrorCode)
        return QStringLiteral(":/images/ShowMacroRed");
    if (isPlayable(validity) && errorCode == LiveStreamErrorCode)
        return QStringLiteral(":/images/ShowSatelliteRed");
    return getIconForShowByValidity(validity, isSmall);
}

QString CUtil::getIconForClipByValidity(ItemValidity validity, bool isSmall)
{
    return imagePath(iconsFor(validity).composition, isSmall);
}

QString CUtil::getIconForKdmByValidity(ItemValidity validity, bool isSmall)
{
    return imagePath(iconsFor(validity).key, isSmall);
}

QString CUtil::getImageForSplClip(ClipType type, bool isSmall)
{
    QString path = type == ClipType::BlackClip ? QStringLiteral(":images/black") : QStringLiteral(":images/placeholder");
    if (isSmall)
        path += QStringLiteral("Small");
    return path;
}

// Zero gives the green image. The macro code has its own image, and every other non-zero code, not
// only LiveStreamErrorCode, gets the satellite one. The constant is cast because the code comes in
// as an int, unlike in getIconForShowByValidity().
QString CUtil::getImageForInputClip(bool isSmall, int errorCode)
{
    QString path;
    if (errorCode == 0)
        path = QStringLiteral(":images/AlternativeGreen");
    else if (errorCode == static_cast<int>(ProjectorMacroErrorCode))
        path = QStringLiteral(":images/AlternativeMacroRed");
    else
        path = QStringLiteral(":images/AlternativeSatelliteRed");
    if (isSmall)
        path += QStringLiteral("Small");
    return path;
}

QString CUtil::getIconForClip()
{
    return QStringLiteral(":/images/clip");
}

QString CUtil::getIconForKey()
{
    return QStringLiteral(":/images/key");
}

QString CUtil::getIconForShow()
{
    return QStringLiteral(":/images/show");
}

QString CUtil::getIconForCue(const QString &iconTag)
{
    // The tag comes from the server: it must name an image below the
    // automation folder and must not end the unquoted src attribute it is
    // written into.
    static const QRegularExpression safeTag(QStringLiteral("^[A-Za-z0-9_.\\-/]+$"));
    // The pattern allows dots and slashes, so a tag such as a/../b passes it and is refused by the
    // search for two dots; a leading slash is refused separately. An empty tag fails the pattern,
    // which asks for at least one character. A refused tag gives :/automation/unknown.
    const bool safe = safeTag.match(iconTag).hasMatch() && !iconTag.startsWith(QLatin1Char('/'))
        && !iconTag.contains(QStringLiteral(".."));
    return QStringLiteral(":/automation/") + (safe ? iconTag : QStringLiteral("unknown"));
}

QString CUtil::getIconForShowByValidityInHtml(ItemValidity validity)
{
    return CenteredIconOpening + getIconForShowByValidity(validity) + IconClosing;
}

QString CUtil::getIconForTemplateByValidityInHtml(ItemValidity validity)
{
    return QStringLiteral("<table cellspacing=0 cellpadding=0><tr><td valign=middle align=center><img  src=")
        + getIconForTemplateByValidity(validity) + IconClosing;
}

// Only this and the key variant keep their validity markup; the show and template variants join it
// anew on each call. The returned QString shares the stored text until someone changes it.
QString CUtil::getIconForClipByValidityInHtml(ItemValidity validity)
{
    return sharedIconMarkup(validity, [](ItemValidity verdict) {
        return CenteredIconOpening + getIconForClipByValidity(verdict) + IconClosing;
    });
}

QString CUtil::getIconForKdmByValidityInHtml(ItemValidity validity)
{
    return sharedIconMarkup(validity, [](ItemValidity verdict) {
        return QStringLiteral("<table cellspacing=0 cellpadding=0><tr><td><img src=")
            + getIconForKdmByValidity(verdict) + IconClosing;
    });
}

QString CUtil::getIconForClipByContentState()
{
    return CenteredIconOpening + QStringLiteral(":/images/check") + IconClosing;
}

QString CUtil::getIconForCueInHtml(const QString &iconTag)
{
    return QStringLiteral("<table cellpadding=4><tr><td valign=middle align=center><img width=16 height=16 src=")
        + getIconForCue(iconTag) + IconClosing;
}

QString CUtil::getIconForSpecialClipInHtml(ClipType type)
{
    return PlainIconOpening + getImageForSplClip(type) + IconClosing;
}

// The path goes into the markup unchanged, so keeping spaces and brackets out of the src value
// falls to the caller. The parameter hides the helper imagePath() within this method.
QString CUtil::getIconForSpecialClipInHtml(const QString &imagePath)
{
    return PlainIconOpeningWide + imagePath + IconClosing;
}

QString CUtil::getIconForInputClipInHtml(int errorCode)
{
    return PlainIconOpening + getImageForInputClip(false, errorCode) + IconClosing;
}

QString CUtil::getIconForClipInHtml()
{
    return PlainIconOpening + getIconForClip() + IconClosing;
}

QString CUtil::getIconForShowInHtml()
{
    return PlainIconOpeningWide + getIconForShow() + IconClosing;
}

QString CUtil::getIconForKeyInHtml()
{
    return PlainIconOpening + getIconForKey() + IconClosing;
}

// These eleven differ only in the image name handed to logIcon(), which adds :/images/ and no size
// suffix, so the name must match a resource exactly.
QString CUtil::getIconForInfoLog() { return logIcon("infoLog"); }
QString CUtil::getIconForErrorLog() { return logIcon("errorLog"); }
QString CUtil::getIconForWarningLog() { return logIcon("warningLog"); }
QString CUtil::getIconForOperatorSuccessMessage() { return logIcon("operatorOk"); }
QString CUtil::getIconForOperatorWarningMessage() { return logIcon("operatorWarning"); }
QString CUtil::getIconForOperatorErrorMessage() { return logIcon("operatorError"); }
QString CUtil::getIconForOperatorMaintenanceMessage() { return logIcon("operatorMaintenance"); }
QString CUtil::getIconForHardwareSuccessMessage() { return logIcon("projectorOk"); }
QString CUtil::getIconForHardwareWarningMessage() { return logIcon("projectorWarning"); }
QString CUtil::getIconForHardwareErrorMessage() { return logIcon("projectorError"); }
QString CUtil::getIconForHardwareMaintenanceMessage() { return logIcon("projectorMaintenance"); }

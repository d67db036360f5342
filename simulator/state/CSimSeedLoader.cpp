/*
 * Turns a JSON seed into simulator state in two stages. SeedReader first checks the document and
 * collects its values in a temporary Seed; once that has succeeded, loadJson copies the collected
 * values into CSimStateData inside one access call. An error during reading thus returns before
 * the state is touched. The readers share the Seed and one error pointer, and stop at the first
 * failure. Their order matters in one place: the content has to be read before the player, whose
 * selection is looked up in it.
 */
#include "CSimSeedLoader.h"

#include "CSimContentSeedReader.h"
#include "CSimJsonFields.h"
#include "CSimState.h"
#include "soapH.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <optional>
#include <vector>

namespace {

// The values of one seed between checking and applying. An empty optional means the key was
// absent, so loadJson leaves that part of the state alone; an optional holding an empty list means
// the seed gave an empty list, which does replace the current one.
struct Seed
{
    std::optional<CSimApiVersion> apiVersion;
    std::optional<std::string> versionDetails;
    std::optional<CSimProductInformation> product;
    std::vector<CSimUser> users;
    std::optional<CSimContentStore> content;
    std::optional<std::vector<CSimCue>> cues;
    std::optional<CSimInputClips> inputClips;
    std::optional<CSimStatusMessages> statusMessages;
    // Needs no optional: readPlayer refuses an empty selection, so an empty text here means the
    // seed has no player.
    std::string playerSelection;
    bool playerPlaying = false;
    std::optional<std::vector<std::string>> allMacros;
    std::optional<std::vector<std::string>> presetMacros;
    std::optional<std::vector<std::string>> testPatterns;
    // Optional so that an explicit false can be told from an absent key; only the former reaches
    // setResolution4K.
    std::optional<bool> resolution4K;
};

// Each reader returns true when its key is absent or its value was accepted, and false after a
// failure. A Seed for which read returned false may be half filled and must be thrown away, as
// loadJson does.
class SeedReader
{
public:
    explicit SeedReader(QString *error) : m_error(error) {}

    // The && chain stops at the first reader that fails, so no later one overwrites the reason.
    // Keep the content ahead of readPlayer, which searches seed.content. The content optional is
    // emplaced only when the key is present, because the || skips the call otherwise.
    bool read(const QJsonObject &root, Seed &seed)
    {
        return onlyKeys(root,
                        {"apiVersion", "versionDetails", "productInformation", "users", "content", "cues",
                         "inputClips", "statusMessages", "player", "projector"},
                        "the seed")
               && readVersion(root, seed) && readProduct(root, seed) && readUsers(root, seed)
               && readStatusMessages(root, seed)
               && (!root.contains("content")
                   || CSimContentSeedReader::read(root.value("content"), seed.content.emplace(), m_error))
               && readCues(root, seed) && readInputClips(root, seed) && readPlayer(root, seed)
               && readProjector(root, seed);
    }

private:
    // Returns false in every case, so that a caller can report and leave with a single return
    // statement. A null error pointer just drops the message.
    bool fail(const QString &message)
    {
        if (m_error)
            *m_error = message;
        return false;
    }

    // Catches misspelt keys, which would otherwise look like absent optional ones. QJsonObject
    // gives its keys sorted, so with several unknown keys the first in that order is the one
    // reported.
    bool onlyKeys(const QJsonObject &object, const QStringList &known, const QString &where)
    {
        for (const QString &key : object.keys()) {
            if (!known.contains(key))
                return fail(QStringLiteral("unknown key \"%1\" in %2").arg(key, where));
        }
        return true;
    }

    // An absent key succeeds and leaves the target as it was, so whatever the caller put there
    // beforehand acts as the default. A JSON null is not absent: it is not a string either, so it
    // fails.
    bool text(const QJsonObject &object, const QString &key, std::string &target, const QString &where)
    {
        const QJsonValue value = object.value(key);
        if (value.isUndefined())
            return true;
        if (!value.isString())
            return fail(QStringLiteral("\"%1\" in %2 must be a text").arg(key, where));
        target = value.toString().toStdString();
        return true;
    }

    // The version is read into a local text first, because the optional must stay empty unless the
    // key is present and parse accepts it. An empty text in the seed also goes to parse.
    bool readVersion(const QJsonObject &root, Seed &seed)
    {
        std::string version;
        if (!text(root, "apiVersion", version, "the seed"))
            return false;
        if (root.contains("apiVersion")) {
            seed.apiVersion = CSimApiVersion::parse(version);
            if (!seed.apiVersion)
                return fail(QStringLiteral("apiVersion \"%1\" is not <major>.<minor> or nil")
                                .arg(QString::fromStdString(version)));
        }
        // Emplaced on the presence of the key and not on the text, so that an empty versionDetails
        // still replaces the current one.
        if (root.contains("versionDetails")) {
            seed.versionDetails.emplace();
            return text(root, "versionDetails", *seed.versionDetails, "the seed");
        }
        return true;
    }

    // Starts from a default CSimProductInformation, which later replaces the state's as a whole. A
    // field the seed does not name therefore ends up with the default of that type, not with the
    // value the state had before.
    bool readProduct(const QJsonObject &root, Seed &seed)
    {
        if (!root.contains("productInformation"))
            return true;
        const QJsonValue value = root.value("productInformation");
        if (!value.isObject())
            return fail("productInformation must be an object");
        const QJsonObject object = value.toObject();
        const QString where = "productInformation";
        CSimProductInformation &p = seed.product.emplace();
        // One table serves both the check for unknown keys and the reading, so a new field needs a
        // single entry here. The pointers lead into seed.product, which must not be emplaced again
        // while they are in use.
        const std::vector<std::pair<QString, std::string *>> fields = {
            {"productName", &p.productName}, {"model", &p.model},
            {"version", &p.version}, {"serialNumber", &p.serialNumber},
            {"copyright", &p.copyright}, {"hostname", &p.hostname},
            {"projectorModel", &p.projectorModel}, {"projectorHostname", &p.projectorHostname}};
        QStringList known;
        for (const auto &field : fields)
            known << field.first;
        if (!onlyKeys(object, known, where))
            return false;
        for (const auto &field : fields) {
            if (!text(object, field.first, *field.second, where))
                return false;
        }
        return true;
    }

    bool readUsers(const QJsonObject &root, Seed &seed)
    {
        const QJsonValue value = root.value("users");
        if (value.isUndefined())
            return true;
        if (!value.isArray())
            return fail("users must be a list");
        for (const QJsonValue &item : value.toArray()) {
            if (!item.isObject())
                return fail("every entry of users must be an object");
            if (!readUser(item.toObject(), seed))
                return false;
        }
        return true;
    }

    // Checks one account and appends it to seed.users; the directory in the state is not touched
    // until loadJson applies the seed.
    bool readUser(const QJsonObject &object, Seed &seed)
    {
        CSimUser user;
        std::string role;
        if (!onlyKeys(object, {"name", "password", "role"}, "a user") || !text(object, "name", user.name, "a user")
            || !text(object, "password", user.password, "a user") || !text(object, "role", role, "a user"))
            return false;
        const QString name = QString::fromStdString(user.name);
        if (user.name.empty())
            return fail("a user has no name");
        // Taken from the presence of the key, not from the text: a password of \"\" counts as
        // having one, a missing key does not.
        user.hasPassword = object.contains("password");
        // An entry for this account is accepted without a password but adds nothing to seed.users,
        // so its role is not looked at.
        if (user.name == CSimUserDirectory::MonitorUserName) {
            if (user.hasPassword)
                return fail("the password of Monitor cannot come from a seed (use a password file)");
            return true; // the account always exists
        }
        // A missing role leaves the text empty, which parseRole refuses, so every other account
        // has to name its role.
        if (!parseRole(role, user.role))
            return fail(QStringLiteral("user \"%1\" has the unknown role \"%2\"").arg(name, QString::fromStdString(role)));
        seed.users.push_back(user);
        return true;
    }

    // The entries of a list key as objects; false when the key is there but
    // is not a list of objects.
    bool objects(const QJsonObject &root, const char *key, std::vector<QJsonObject> &entries)
    {
        // An absent key gives an undefined value, which is not an array and fails here. Callers
        // therefore test for the key first when it is optional.
        const QJsonValue value = root.value(QLatin1String(key));
        if (!value.isArray())
            return fail(QStringLiteral("%1 must be a list").arg(QLatin1String(key)));
        for (const QJsonValue &item : value.toArray()) {
            if (!item.isObject())
                return fail(QStringLiteral("every entry of %1 must be an object").arg(QLatin1String(key)));
            entries.push_back(item.toObject());
        }
        return true;
    }

    // The automation cues, in the server's order; they replace the built-in
    // ones. Titles may repeat, as on a real server.
    bool readCues(const QJsonObject &root, Seed &seed)
    {
        if (!root.contains("cues"))
            return true;
        std::vector<QJsonObject> entries;
        if (!objects(root, "cues", entries))
            return false;
        // Emplaced before the loop, so that an empty list in the seed yields an empty cue list and
        // removes the current cues, rather than counting as absent.
        std::vector<CSimCue> &cues = seed.cues.emplace();
        for (const QJsonObject &entry : entries) {
            CSimCue cue;
            CSimJsonFields f(entry, "a cue", m_error);
            f.text("title", cue.title);
            f.text("iconTag", cue.iconTag);
            f.text("groupTitle", cue.groupTitle);
            f.flag("isAvailableToShowPlaylist", cue.isAvailableToShowPlaylist);
            f.flag("isAvailableToUser", cue.isAvailableToUser);
            f.number("expectedShowDurationMs", cue.expectedShowDurationMs);
            f.text("showTitle", cue.showTitle);
            f.number("rewindOffsetMs", cue.rewindOffsetMs);
            f.number("error", cue.error);
            // The field calls above return nothing that is checked, so their outcome is asked for
            // once here, before the cue is used.
            if (!f.ok())
                return false;
            if (cue.title.empty())
                return fail("a cue has no title");
            cues.push_back(cue);
        }
        return true;
    }

    // A list of texts (macro or test pattern names).
    bool texts(const QJsonObject &object, const char *key, std::optional<std::vector<std::string>> &names)
    {
        if (!object.contains(QLatin1String(key)))
            return true;
        const QJsonValue value = object.value(QLatin1String(key));
        if (!value.isArray())
            return fail(QStringLiteral("projector.%1 must be a list").arg(QLatin1String(key)));
        // Emplaced even for an empty list, which then replaces the current names with none.
        std::vector<std::string> &list = names.emplace();
        for (const QJsonValue &item : value.toArray()) {
            if (!item.isString() || item.toString().isEmpty())
                return fail(QStringLiteral("every entry of projector.%1 must be a name").arg(QLatin1String(key)));
            list.push_back(item.toString().toStdString());
        }
        return true;
    }

    // The projector: its macro lists and test patterns replace the built-in
    // ones; "resolution4K" false makes it a 2048 x 1080 projector.
    bool readProjector(const QJsonObject &root, Seed &seed)
    {
        if (!root.contains("projector"))
            return true;
        const QJsonValue value = root.value("projector");
        if (!value.isObject())
            return fail(QStringLiteral("projector must be an object"));
        const QJsonObject projector = value.toObject();
        if (!onlyKeys(projector, {"allMacros", "presetMacros", "testPatterns", "resolution4K"}, "projector"))
            return false;
        // The type is checked first because toBool would quietly turn a text or a number into
        // false.
        if (projector.contains("resolution4K")) {
            if (!projector.value("resolution4K").isBool())
                return fail(QStringLiteral("projector.resolution4K must be true or false"));
            seed.resolution4K = projector.value("resolution4K").toBool();
        }
        return texts(projector, "allMacros", seed.allMacros) && texts(projector, "presetMacros", seed.presetMacros)
            && texts(projector, "testPatterns", seed.testPatterns);
    }

    // The input clips; they replace the built-in one. Each needs a title
    // and an input type, and titles are unique, as the server keeps them.
    bool readInputClips(const QJsonObject &root, Seed &seed)
    {
        if (!root.contains("inputClips"))
            return true;
        std::vector<QJsonObject> entries;
        if (!objects(root, "inputClips", entries))
            return false;
        CSimInputClips &clips = seed.inputClips.emplace();
        // Makes sure the seed's clips are the only ones in the list, whatever a newly made
        // CSimInputClips holds, and that no title in it can collide with theirs.
        clips.clear();
        for (const QJsonObject &entry : entries) {
            CSimInputClip clip;
            CSimJsonFields f(entry, "an input clip", m_error);
            f.text("title", clip.title);
            f.number("durationMs", clip.durationMs);
            f.text("contentKind", clip.contentKind);
            f.text("projectorMacro", clip.projectorMacro);
            f.text("inputType", clip.inputType);
            f.text("sourceIpAddress", clip.sourceIpAddress);
            f.signedNumber("sourcePort", clip.sourcePort);
            f.text("networkInterface", clip.networkInterface);
            f.text("videoPid", clip.videoPid);
            f.text("audioPid", clip.audioPid);
            f.text("textPid", clip.textPid);
            f.signedNumber("audioDelayMs", clip.audioDelayMs);
            f.number("error", clip.error);
            if (!f.ok())
                return false;
            // The list itself enforces the rules on titles and input types; the two checks below
            // turn its result into a message. With two clips titled \"A\", the second add is the
            // one that fails.
            const SimResult added = clips.add(clip);
            if (added == SimResult::InvalidArgument)
                return fail("an input clip needs a title and an input type");
            if (added != SimResult::Success)
                return fail(QStringLiteral("two input clips have the title \"%1\"").arg(QString::fromStdString(clip.title)));
        }
        return true;
    }

    // The server's status messages; they replace the built-in ones.
    bool readStatusMessages(const QJsonObject &root, Seed &seed)
    {
        const QJsonValue value = root.value("statusMessages");
        if (value.isUndefined())
            return true;
        if (!value.isArray())
            return fail("statusMessages must be a list");
        CSimStatusMessages &messages = seed.statusMessages.emplace();
        const QString where = "a status message";
        for (const QJsonValue &item : value.toArray()) {
            if (!item.isObject())
                return fail("every entry of statusMessages must be an object");
            const QJsonObject object = item.toObject();
            // These presets are the defaults of a message: text leaves them unchanged when the key
            // is absent. An entry giving just a description becomes an ERROR of category Hardware
            // named CustomMessage.
            std::string shortName = "CustomMessage";
            std::string description;
            std::string severity = "ERROR";
            std::string category = "Hardware";
            if (!onlyKeys(object, {"shortName", "numericalValue", "description", "severity", "category"}, where)
                || !text(object, "shortName", shortName, where) || !text(object, "description", description, where)
                || !text(object, "severity", severity, where) || !text(object, "category", category, where))
                return false;
            // Undefined is let through because the number is optional; toInteger then gives 0.
            const QJsonValue number = object.value("numericalValue");
            if (!number.isUndefined() && !number.isDouble())
                return fail("\"numericalValue\" in a status message must be a number");
            messages.addCustom(description, severity, category, number.toInteger(0), shortName);
        }
        return true;
    }

    // "player": { "select": "<id of a composition or show of the content>",
    //             "playing": false }
    bool readPlayer(const QJsonObject &root, Seed &seed)
    {
        const QJsonValue value = root.value("player");
        if (value.isUndefined())
            return true;
        if (!value.isObject())
            return fail("player must be an object");
        const QJsonObject object = value.toObject();
        if (!onlyKeys(object, {"select", "playing"}, "player") || !text(object, "select", seed.playerSelection, "player"))
            return false;
        const QJsonValue playing = object.value("playing");
        if (!playing.isUndefined() && !playing.isBool())
            return fail("\"playing\" in player must be true or false");
        seed.playerPlaying = playing.toBool(false);
        const std::string &id = seed.playerSelection;
        // A player object must name an item, so {\"playing\": true} alone is refused. This also
        // keeps the empty text free to mean that there is no player.
        if (id.empty())
            return fail("player selects no item");
        // The id is searched in the content of this same seed, not in the state. A seed with a
        // player but without content is therefore refused, even if the state already holds an item
        // of that id.
        if (!seed.content || (!seed.content->compositions().find(id) && !seed.content->shows().find(id)))
            return fail(QStringLiteral("player selects \"%1\", which is not in the content").arg(QString::fromStdString(id)));
        return true;
    }

    // Uses the generated gSOAP conversion, so the role names a seed may use are those of the web
    // service's own enumeration. The conversion needs a soap context, made here for this one call
    // and released on both outcomes.
    static bool parseRole(const std::string &text, ns1__UserRole &role)
    {
        struct soap *soap = soap_new();
        const bool ok = !text.empty() && soap_s2ns1__UserRole(soap, text.c_str(), &role) == SOAP_OK;
        soap_free(soap);
        return ok;
    }

    QString *m_error;
};

} // namespace

// Reads the whole file and leaves the parsing and applying to loadJson. The state is unchanged
// when the file cannot be opened.
bool CSimSeedLoader::loadFile(const QString &path, CSimState &state, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read the seed file %1: %2").arg(path, file.errorString());
        return false;
    }
    if (!loadJson(file.readAll(), state, error)) {
        // Puts the path in front of the reason loadJson has just stored, giving for example
        // \"seed.json: users must be a list\".
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, *error);
        return false;
    }
    return true;
}

// Parses, checks and then applies. Nothing is written to the state before SeedReader has accepted
// the whole document; keep new checks above the access call to preserve this.
bool CSimSeedLoader::loadJson(const QByteArray &json, CSimState &state, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // Two different failures: a null document means the text is not valid JSON and the parser
    // knows why, while a valid document such as [] is simply not an object and needs its own
    // message.
    if (document.isNull() || !document.isObject()) {
        if (error)
            *error = document.isNull() ? parseError.errorString() : QStringLiteral("the seed is not a JSON object");
        return false;
    }
    Seed seed;
    if (!SeedReader(error).read(document.object(), seed))
        return false;

    // All parts are applied within one access call, so the seed goes in as a unit. Parts whose
    // optional is empty keep their current value.
    state.access([&](CSimStateData &data) {
        if (seed.apiVersion)
            data.apiVersion = *seed.apiVersion;
        if (seed.versionDetails)
            data.versionDetails = *seed.versionDetails;
        if (seed.product)
            data.product = *seed.product;
        // Accounts are handed to the directory one at a time, unlike the cues and clips, whose
        // lists are replaced whole.
        for (const CSimUser &user : seed.users)
            data.users.add(user);
        if (seed.content) {
            data.content = *seed.content;
            // Passes the new content on to the player. This comes before seedSelection below,
            // because the selected id was checked against exactly this content.
            data.content.publishTo(data.player);
        }
        if (seed.cues)
            data.automation.cues = *seed.cues;
        if (seed.inputClips)
            data.inputClips = *seed.inputClips;
        if (seed.statusMessages) {
            // Goes through changeStatusMessages instead of assigning directly; the callback swaps
            // the entire list for the seed's.
            data.changeStatusMessages(0, [&](CSimStatusMessages &messages) { messages = *seed.statusMessages; });
        }
        if (!seed.playerSelection.empty())
            data.player.seedSelection(seed.playerSelection, seed.playerPlaying);
        if (seed.allMacros)
            data.projector.allMacros = *seed.allMacros;
        if (seed.presetMacros)
            data.projector.presetMacros = *seed.presetMacros;
        if (seed.testPatterns)
            data.projector.testPatterns = *seed.testPatterns;
        if (seed.resolution4K)
            data.projector.setResolution4K(*seed.resolution4K);
    });
    return true;
}

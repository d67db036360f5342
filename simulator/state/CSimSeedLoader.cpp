#include "CSimSeedLoader.h"

#include "CSimContentSeedReader.h"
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

struct Seed
{
    std::optional<CSimApiVersion> apiVersion;
    std::optional<std::string> versionDetails;
    std::optional<CSimProductInformation> product;
    std::vector<CSimUser> users;
    std::optional<CSimContentStore> content;
    std::string playerSelection;
    bool playerPlaying = false;
};

class SeedReader
{
public:
    explicit SeedReader(QString *error) : m_error(error) {}

    bool read(const QJsonObject &root, Seed &seed)
    {
        return onlyKeys(root, {"apiVersion", "versionDetails", "productInformation", "users", "content", "player"},
                        "the seed")
               && readVersion(root, seed) && readProduct(root, seed) && readUsers(root, seed)
               && (!root.contains("content")
                   || CSimContentSeedReader::read(root.value("content"), seed.content.emplace(), m_error))
               && readPlayer(root, seed);
    }

private:
    bool fail(const QString &message)
    {
        if (m_error)
            *m_error = message;
        return false;
    }

    bool onlyKeys(const QJsonObject &object, const QStringList &known, const QString &where)
    {
        for (const QString &key : object.keys()) {
            if (!known.contains(key))
                return fail(QStringLiteral("unknown key \"%1\" in %2").arg(key, where));
        }
        return true;
    }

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
        if (root.contains("versionDetails")) {
            seed.versionDetails.emplace();
            return text(root, "versionDetails", *seed.versionDetails, "the seed");
        }
        return true;
    }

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
        user.hasPassword = object.contains("password");
        if (user.name == CSimUserDirectory::MonitorUserName) {
            if (user.hasPassword)
                return fail("the password of Monitor cannot come from a seed (use a password file)");
            return true; // the account always exists
        }
        if (!parseRole(role, user.role))
            return fail(QStringLiteral("user \"%1\" has the unknown role \"%2\"").arg(name, QString::fromStdString(role)));
        seed.users.push_back(user);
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
        if (id.empty())
            return fail("player selects no item");
        if (!seed.content || (!seed.content->compositions().find(id) && !seed.content->shows().find(id)))
            return fail(QStringLiteral("player selects \"%1\", which is not in the content").arg(QString::fromStdString(id)));
        return true;
    }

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

bool CSimSeedLoader::loadFile(const QString &path, CSimState &state, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read the seed file %1: %2").arg(path, file.errorString());
        return false;
    }
    if (!loadJson(file.readAll(), state, error)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, *error);
        return false;
    }
    return true;
}

bool CSimSeedLoader::loadJson(const QByteArray &json, CSimState &state, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (document.isNull() || !document.isObject()) {
        if (error)
            *error = document.isNull() ? parseError.errorString() : QStringLiteral("the seed is not a JSON object");
        return false;
    }
    Seed seed;
    if (!SeedReader(error).read(document.object(), seed))
        return false;

    state.access([&](CSimStateData &data) {
        if (seed.apiVersion)
            data.apiVersion = *seed.apiVersion;
        if (seed.versionDetails)
            data.versionDetails = *seed.versionDetails;
        if (seed.product)
            data.product = *seed.product;
        for (const CSimUser &user : seed.users)
            data.users.add(user);
        if (seed.content) {
            data.content = *seed.content;
            data.content.publishTo(data.player);
        }
        if (!seed.playerSelection.empty())
            data.player.seedSelection(seed.playerSelection, seed.playerPlaying);
    });
    return true;
}

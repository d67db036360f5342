/*
 * Checks the small record classes for users, sessions, product data, error definitions, status
 * messages and deletable items through their setters, getters and JSON variant maps. Most tests
 * fill an object, convert it to a map and look at single keys, which fixes the key names and the
 * numbers that stand for enum values. The tests share no objects, only the helpers that build
 * records. Several cases pin down what must not happen, such as a null entry being added or a copy
 * changing its source.
 */
#include "CCurrentSessionInformation.h"
#include "CDeleteItem.h"
#include "CErrorMessageInformation.h"
#include "CErrorMessageMap.h"
#include "CProductInformation.h"
#include "CUserInformation.h"
#include "PendrelTestMain.h"

namespace {

CUserInfo user(const QString &name, UserRoles role)
{
    CUserInfo user;
    user.setName(name);
    user.setRole(role);
    return user;
}

QStringList names(CUserInformation &users)
{
    QStringList result;
    for (const CUserInfo &user : *users.getUserList())
        result << user.getName();
    return result;
}

// The short name and the Warning level are set so that they differ from the defaults of
// CErrorInfo. A later overwrite by code and description alone can then be seen to reset both.
CErrorInfo definition(qint32 code, const QString &description)
{
    CErrorInfo info;
    info.setErrorNumericalValue(code);
    info.setErrorShortName("SHORT");
    info.setErrorSeverityLevel(ErrorSeverityLevel::Warning);
    info.setErrorDescription(description);
    return info;
}

} // namespace

class TestUserErrorRecords : public QObject
{
    Q_OBJECT
private slots:
    void defaultUserHasRoleNoneAndReadsNothing()
    {
        CUserInfo info;
        QCOMPARE(info.getRole(), UserRoles::None);
        QCOMPARE(info.toJsonVariantMap().value("role").toInt(), 6);
        info.setName("ann");
        // Both keys are offered with new values and neither may be taken over: for this class,
        // reading from a map leaves the record as it was.
        info.fromJsonVariantMap({{"name", "bob"}, {"role", 1}});
        QCOMPARE(info.getName(), QString("ann"));
        QCOMPARE(info.getRole(), UserRoles::None);
    }

    void userListAddAndRemove()
    {
        CUserInformation users;
        const CUserInfo ann = user("ann", UserRoles::Monitoring);
        users.addUser(nullptr);
        users.addUser(&ann);
        // The list does not remove duplicates, so adding the same record twice gives two entries.
        users.addUser(&ann);
        QCOMPARE(names(users), QStringList({"ann", "ann"}));

        // A record outside the list, even an equal one, is not an entry.
        users.removeUser(&ann);
        users.removeUser(nullptr);
        QCOMPARE(names(users), QStringList({"ann", "ann"}));

        const CUserInfo bob = user("bob", UserRoles::Administrator);
        users.addUser(&bob);
        // Removal goes by address, so the pointer has to come from the list itself. From ann, ann,
        // bob the entry at index 1 goes, leaving ann, bob. The address is fetched right before the
        // call because changing a QList can invalidate pointers into it.
        users.removeUser(&users.getUserList()->at(1));
        QCOMPARE(names(users), QStringList({"ann", "bob"}));
        const QList<QVariant> list = users.toJsonVariantMap().value("userlist").toList();
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(1).toMap().value("role").toInt(), 5);
    }

    void currentSessionsMapIsTheUserListMap()
    {
        CCurrentSessionInformation sessions;
        QCOMPARE(sessions.toJsonVariantMap().value("userlist").toList().size(), 0);
        const CUserInfo ann = user("ann", UserRoles::ShowManager);
        sessions.addCurrentSessionInformation(&ann);
        sessions.addCurrentSessionInformation(nullptr);
        const QMap<QString, QVariant> map = sessions.toJsonVariantMap();
        QCOMPARE(map.keys(), QStringList({"userlist"}));
        QCOMPARE(map.value("userlist").toList().size(), 1);
        // Reading an empty map must not clear the sessions, unlike CProductInformation below,
        // where it empties the fields.
        sessions.fromJsonVariantMap({});
        QCOMPARE(sessions.toJsonVariantMap(), map);
    }

    void productInformationRoundTrip()
    {
        CProductInformation product;
        product.setProductName("Server");
        product.setModel("M1");
        product.setVersion("2.0");
        product.setSerialNumber("SN");
        product.setCopyright("(c)");
        product.setHostname("host");
        CProductInformation read;
        read.fromJsonVariantMap(product.toJsonVariantMap());
        QCOMPARE(read.toJsonVariantMap(), product.toJsonVariantMap());
        // Comparing two maps would not notice a field that is missing from both, so one value is
        // also read through its getter.
        QCOMPARE(read.getHostname(), QString("host"));

        // The object is still filled from the round trip, so empty texts afterwards show that
        // missing keys overwrite old values. All six keys stay present in the map.
        read.fromJsonVariantMap({});
        const QMap<QString, QVariant> emptied = read.toJsonVariantMap();
        QCOMPARE(emptied.size(), 6);
        for (const QVariant &text : emptied)
            QVERIFY(text.toString().isEmpty());
    }

    void errorMapKeepsOneDefinitionPerCode()
    {
        CErrorMessageMap map;
        QCOMPARE(map.toJsonVariantMap().value("errorMessageMap").toList().size(), 0);
        map.addErrorInfo(definition(7, "first"));
        map.addErrorInfo(definition(7, "second"));
        // Added last but expected first: the list is ordered by signed code, so -3 comes before 7.
        // The three calls leave two entries because the second 7 replaced the first.
        map.addErrorInfo(definition(-3, "negative"));
        CErrorInfo found;
        QVERIFY(map.getErrorInfo(7, found));
        QCOMPARE(found.getErrorDescription(), QString("second"));
        const QList<QVariant> list = map.toJsonVariantMap().value("errorMessageMap").toList();
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(0).toMap().value("errorNumericalValue").toInt(), -3);
        QCOMPARE(list.at(1).toMap().value("errorNumericalValue").toInt(), 7);
    }

    void errorMapCodeAndDescription()
    {
        CErrorMessageMap map;
        map.addErrorInfo(definition(12, "old"));
        // This overload replaces the whole definition, not just its text: the short name "SHORT"
        // becomes empty and Warning goes back to Error.
        map.addErrorInfo(12, "plain");
        CErrorInfo found;
        QVERIFY(map.getErrorInfo(12, found));
        QCOMPARE(found.getErrorShortName(), QString());
        QCOMPARE(found.getErrorSeverityLevel(), ErrorSeverityLevel::Error);
        QCOMPARE(found.getErrorDescription(), QString("plain"));

        // A fresh record is used because found already holds code 12. After the failed lookup it
        // must still show the defaults, -1 and Error.
        CErrorInfo untouched;
        QVERIFY(!map.getErrorInfo(13, untouched));
        QCOMPARE(untouched.getErrorNumericalValue(), -1);
        QCOMPARE(untouched.getErrorSeverityLevel(), ErrorSeverityLevel::Error);
        map.clear();
        QVERIFY(!map.getErrorInfo(12, found));
    }

    void statusMessages()
    {
        const CErrorMessageInfo message;
        QCOMPARE(message.getErrorNumericalValue(), -1);
        QCOMPARE(message.getErrorCategory(), ErrorCategory::Hardware);
        QCOMPARE(message.getErrorSeverityLevel(), StatusMessageSeverityLevel::Error);

        CErrorMessageInformation messages;
        CErrorMessageInfo warning;
        warning.setErrorSeverityLevel(StatusMessageSeverityLevel::Warning);
        warning.setErrorCategory(ErrorCategory::Operational);
        messages.addErrorMessageInfo(warning);
        // Unlike the error map, this list keeps equal messages, so the same warning counts twice.
        messages.addErrorMessageInfo(warning);
        QList<CErrorMessageInfo> copy = messages.getErrorMessageList();
        copy.clear();
        QCOMPARE(messages.getErrorMessageList().size(), 2);
        const QList<QVariant> list = messages.toJsonVariantMap().value("errorMessageList").toList();
        QCOMPARE(list.size(), 2);
        // Severity and category are written as numbers, here 2 for Warning and 1 for Operational.
        // The code was never set and stays at -1.
        QCOMPARE(list.at(0).toMap().value("errorSeverityLevel").toInt(), 2);
        QCOMPARE(list.at(0).toMap().value("errorCategory").toInt(), 1);
        QCOMPARE(list.at(0).toMap().value("errorNumericalValue").toInt(), -1);
    }

    void deleteItemDefaultsAndCopies()
    {
        CDeleteItem item;
        QVERIFY(!item.isBlocked);
        // The default here is Success, whereas a new CErrorInfo starts as Error.
        QCOMPARE(CDeleteErrorInfo().errorSeverityLevel, ErrorSeverityLevel::Success);
        item.id = "id";
        item.title = "title";
        item.isBlocked = true;
        item.errorCodes = {4, 5};
        item.errors = {CDeleteErrorInfo{"four", ErrorSeverityLevel::Warning},
                       CDeleteErrorInfo{"five", ErrorSeverityLevel::Error}};
        DeleteItemList list{item};
        // Declared first and assigned afterwards, so that the assignment operator runs and not the
        // copy constructor. Clearing the errors of the source must then leave both entries in the
        // assigned item.
        CDeleteItem assigned;
        assigned = list.first();
        list.first().errors.clear();
        QCOMPARE(assigned.id, QString("id"));
        QVERIFY(assigned.isBlocked);
        QCOMPARE(assigned.errorCodes, QVector<quint32>({4, 5}));
        QCOMPARE(assigned.errors.size(), 2);
        QCOMPARE(assigned.errors.at(1).errorDescription, QString("five"));
    }
};

PENDREL_TEST_MAIN(TestUserErrorRecords)
#include "tst_usererrorrecords.moc"

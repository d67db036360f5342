/*
 * Checks that the cache of main status and product information starts with defaults, keeps copies
 * of its own, and loses only the product information when CApplication resets it. Each test builds
 * its own CCacheData on the stack. The two reset tests go through the static pointer
 * CApplication::m_cache: one installs its cache there and takes it out again, the other needs the
 * pointer to be null from the start.
 */
#include "CApplication.h"
#include "CCacheData.h"
#include "PendrelTestMain.h"

namespace {

CProductInformation product()
{
    CProductInformation info;
    info.setProductName("Media Server");
    info.setModel("M2");
    info.setVersion("3.1");
    info.setSerialNumber("SN 42");
    info.setCopyright("(c) Vorna");
    info.setHostname("ms-1");
    return info;
}

} // namespace

class TestStatusCache : public QObject
{
    Q_OBJECT
private slots:
    void startsWithDefaults()
    {
        const CCacheData cache;
        CMainStatus status;
        // Set to something other than the default, so that the 0 read back shows that
        // getMainStatus() overwrites the caller's object.
        status.setLocalTime(5);
        cache.getMainStatus(status);
        QCOMPARE(status.getLocalTime(), qint64(0));
        QCOMPARE(status.getCurrentIngestJobState(), IngestJobState::None);
        CProductInformation info = product();
        cache.getProductInfo(info);
        QCOMPARE(info.getHostname(), QString());
    }

    void copiesInAndOutAreIndependent()
    {
        CCacheData cache;
        CMainStatus written;
        written.setAuditoriumName("Screen 1");
        CUserInfo user;
        user.setName("ann");
        written.setCurrentUser(user);
        cache.updateMainStatusCache(written);

        // The source is changed after the update, the user nested in it too; neither change may
        // show in what the cache gives out.
        written.setAuditoriumName("changed after writing");
        user.setName("bob");
        written.setCurrentUser(user);
        CMainStatus read;
        cache.getMainStatus(read);
        QCOMPARE(read.getAuditoriumName(), QString("Screen 1"));
        QCOMPARE(read.getCurrentUser().getName(), QString("ann"));

        read.setAuditoriumName("changed after reading");
        CMainStatus again;
        cache.getMainStatus(again);
        QCOMPARE(again.getAuditoriumName(), QString("Screen 1"));

        CProductInformation info = product();
        cache.updateProductInfo(info);
        info.setHostname("other");
        CProductInformation readInfo;
        cache.getProductInfo(readInfo);
        QCOMPARE(readInfo.getHostname(), QString("ms-1"));
    }

    void productInfoResetKeepsMainStatus()
    {
        CCacheData cache;
        CMainStatus status;
        status.setAuditoriumName("Screen 2");
        cache.updateMainStatusCache(status);
        cache.updateProductInfo(product());

        CApplication::m_cache = &cache;
        CApplication::initializeProductInfo();
        // Cleared before the local cache goes out of scope;
        // productInfoResetWithoutCacheDoesNothing() also needs it null.
        CApplication::m_cache = nullptr;

        // Starts filled, so the empty texts below can only have come from the cache.
        CProductInformation info = product();
        cache.getProductInfo(info);
        const QMap<QString, QVariant> texts = info.toJsonVariantMap();
        // One text for each of the six setters in product(); without this check an empty map would
        // pass the loop.
        QCOMPARE(texts.size(), 6);
        for (const QVariant &text : texts)
            QVERIFY(text.toString().isEmpty());
        CMainStatus read;
        cache.getMainStatus(read);
        QCOMPARE(read.getAuditoriumName(), QString("Screen 2"));
    }

    // Without a cache the reset neither builds one nor touches a cache that
    // is not installed.
    void productInfoResetWithoutCacheDoesNothing()
    {
        CCacheData uninstalled;
        uninstalled.updateProductInfo(product());
        QVERIFY(CApplication::m_cache == nullptr);

        CApplication::initializeProductInfo();

        QVERIFY(CApplication::m_cache == nullptr);
        CProductInformation info;
        uninstalled.getProductInfo(info);
        QCOMPARE(info.getHostname(), QString("ms-1"));
    }
};

PENDREL_TEST_MAIN(TestStatusCache)
#include "tst_statuscache.moc"

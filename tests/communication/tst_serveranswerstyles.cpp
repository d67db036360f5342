#include "AdapterTestServer.h"
#include "AnswerStyleCorpus.h"
#include "CCplInformation.h"
#include "CSimCannedBody.h"
#include "CSimFault.h"
#include "CWebServiceProxy.h"
#include "CapturedWarnings.h"
#include "PendrelTestMain.h"

// A library's composition list in every legal style of the corpus (other
// SOAP stacks' prefixes and declarations, xsi:type and xsi:nil, later
// fields, indentation) is read through the adapter with exactly the records
// of the simulator's plain answer, and without a warning.

namespace {

constexpr int Compositions = 10000;

} // namespace

class tst_ServerAnswerStyles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(m_env.server.started(), m_env.server.error().c_str());
        AnswerStyleCorpus::seedLibrary(m_env.sim, Compositions);
        m_adapter = m_env.adapter();
        QCOMPARE(m_adapter->login(QStringLiteral("alice"), QString::fromStdString(SimTestServer::AlicePassword)), 0);
        // A sanitizer build on a busy machine takes its time with such lists.
        m_adapter->setTimeOut(60, 60);
        m_plain = AnswerStyleCorpus::readPlainList(*m_adapter);
        QCOMPARE(m_plain.result, 0);
        QCOMPARE(int(m_plain.records.size()), Compositions);
        QVERIFY(!m_plain.content.isEmpty());
    }

    void listReadInEveryStyle_data()
    {
        QTest::addColumn<int>("style");
        const std::vector<AnswerStyleCorpus::Style> &styles = AnswerStyleCorpus::styles();
        for (std::size_t i = 0; i < styles.size(); ++i)
            QTest::newRow(styles[i].name) << int(i);
    }

    void listReadInEveryStyle()
    {
        QFETCH(int, style);
        const QByteArray body = AnswerStyleCorpus::restyle(m_plain.content, AnswerStyleCorpus::styles()[style]);
        QVERIFY(!body.isEmpty());
        QVERIFY(m_env.sim.faults().add("GetCplList", CSimFault::rawBody(body.toStdString())));
        PendrelTest::CapturedWarnings captured;
        CCplInformation cpls;
        const int result = m_adapter->getCplList(&cpls);
        m_env.sim.faults().clear();
        const QStringList warnings = captured.take();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
        QCOMPARE(result, 0);
        const QStringList records = AnswerStyleCorpus::recordTexts(cpls);
        QCOMPARE(records.size(), m_plain.records.size());
        for (qsizetype i = 0; i < records.size(); ++i)
            QCOMPARE(records.at(i), m_plain.records.at(i));
    }

    void cleanupTestCase() { m_adapter.reset(); }

private:
    AdapterTestServer m_env;
    std::unique_ptr<CWebServiceProxy> m_adapter;
    AnswerStyleCorpus::PlainList m_plain;
};

PENDREL_TEST_MAIN(tst_ServerAnswerStyles)
#include "tst_serveranswerstyles.moc"

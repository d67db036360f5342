// Records the simulator's answers for the SOAP road targets: the simulator
// (test PKI, seeded with the content tests' seed) answers an adapter logged
// in as an operator, and every byte the adapter's context receives for one
// call is written to <corpus>/<target>/recorded-<operation>, with the same
// answer in chunked transfer coding beside it. Run by hand when the service
// changes: fuzz_record_soap_answers <corpus folder>.

#include "AdapterTestServer.h"
#include "CCplInformation.h"
#include "CErrorMessageInformation.h"
#include "CIngestJobInformation.h"
#include "CKdmInformation.h"
#include "CMainStatus.h"
#include "CPlayerStatus.h"
#include "CProjectorStatus.h"
#include "CScheduledShowsInformation.h"
#include "CShowDetailedInformation.h"
#include "CShowInformation.h"
#include "CSimSeedLoader.h"
#include "CWebServiceProxy.h"
#include "PendrelTestMain.h"
#include "soapsms_USCORE1Soap12Proxy.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <functional>

namespace {

// The raw response bytes, header and content, taken in since the last clear. It has to be emptied
// before each call, or one recording would run on into the next.
QByteArray g_received;
// The receive hook that was in place before recordingReceive, which still does the actual reading.
// It must be set before the context's hook is replaced.
size_t (*g_receive)(struct soap *, char *, size_t) = nullptr;

// Reads through the saved hook first and then copies only the count bytes it delivered, so the
// caller sees the same data and result as without recording. A count of 0 adds nothing.
size_t recordingReceive(struct soap *context, char *buffer, size_t length)
{
    const size_t count = g_receive(context, buffer, length);
    g_received.append(buffer, static_cast<qsizetype>(count));
    return count;
}

// The answer with its content in chunks of 512 bytes instead of a length.
QByteArray chunked(const QByteArray &answer)
{
    const qsizetype headerEnd = answer.indexOf("\r\n\r\n");
    // Without a blank line after the header there is nothing to convert; the empty result is then
    // written as an empty file and still counts as written.
    if (headerEnd < 0)
        return QByteArray();
    QByteArray result;
    // Taking two bytes past headerEnd keeps the last header line's own line end. Splitting at the
    // line feed leaves the carriage return on each line, so adding the line feed back restores it;
    // the empty piece after the last one is skipped.
    for (const QByteArray &line : answer.left(headerEnd + 2).split('\n')) {
        if (!line.isEmpty() && !line.toLower().startsWith("content-length:"))
            result += line + '\n';
    }
    result += "Transfer-Encoding: chunked\r\n\r\n";
    const QByteArray content = answer.mid(headerEnd + 4);
    // Sizes are written in hexadecimal: a content of 1200 bytes becomes chunks of 512, 512 and 176
    // bytes, headed 200, 200 and b0. Empty content gives no chunk here, only the closing one of
    // size 0.
    for (qsizetype at = 0; at < content.size(); at += 512) {
        const QByteArray piece = content.mid(at, 512);
        result += QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
    }
    return result + "0\r\n\r\n";
}

// Replaces an existing file; false if it cannot be opened or takes fewer bytes than given.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const QString corpus = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    PendrelTest::prepareEnvironment();
    QCoreApplication application(argc, argv);

    AdapterTestServer env;
    QString error;
    // The seed is loaded only once the server runs, so error stays empty when the start itself
    // failed.
    if (!env.server.started() || !CSimSeedLoader::loadFile(QStringLiteral(PENDREL_CONTENT_SEED), env.sim.state(), &error)) {
        std::fprintf(stderr, "the simulator did not start: %s %s\n", env.server.error().c_str(), qPrintable(error));
        return 1;
    }
    AdapterTestServer::writeMonitorPasswordFile();
    auto adapter = env.adapter(false);
    if (!adapter->connectToServer(env.url())
        || adapter->login(QStringLiteral("alice"), QString::fromStdString(SimTestServer::AlicePassword)) != 0) {
        std::fprintf(stderr, "the operator's login failed\n");
        return 1;
    }
    struct soap *context = adapter->soapProxy()->soap;
    // Saved before the replacement, since otherwise recordingReceive would call itself without
    // end. Hooking in after the login keeps the login's answers out of the recordings.
    g_receive = context->frecv;
    context->frecv = recordingReceive;

    CMainStatus status;
    CPlayerStatus player;
    CCplInformation cpls;
    CKdmInformation kdms;
    CShowInformation shows;
    CShowDetailedInformation show;
    CScheduledShowsInformation schedule;
    CIngestJobInformation jobs;
    CProjectorStatus projector;
    CErrorMessageInformation messages;
    // Each row holds the target's folder, the operation for the file name, and the call. The calls
    // capture the records above by reference, so those must outlive the loop.
    const std::vector<std::tuple<const char *, const char *, std::function<int()>>> calls = {
        {"soap_status", "GetMainStatus", [&] { return adapter->getMainStatus(&status); }},
        {"soap_player", "GetPlayerStatus", [&] { return adapter->getPlayerStatus(&player); }},
        {"soap_cpl_list", "GetCplList", [&] { return adapter->getCplList(&cpls); }},
        {"soap_kdm_list", "GetKdmList", [&] { return adapter->getKdmList(&kdms); }},
        {"soap_show", "GetShow",
         [&] {
             // GetShow needs an existing id, taken from the list; with no show the id is empty and
             // the call is still made.
             adapter->getShowList(&shows);
             const QVector<CShowInfo> *list = shows.getShowList();
             const QString id = list && !list->isEmpty() ? list->first().getId() : QString();
             // Drops the answer to the show list, so that the file holds GetShow's alone.
             g_received.clear();
             return adapter->getShow(id, &show);
         }},
        {"soap_schedule", "GetSchedule", [&] { return adapter->getSchedule(0, 4000000000u, &schedule, 3600); }},
        {"soap_ingest_list", "GetIngestJobList", [&] { return adapter->getIngestJobList(&jobs); }},
        {"soap_projector_status", "GetProjectorStatus", [&] { return adapter->getProjectorStatus(&projector); }},
        {"soap_error_messages", "GetErrorMessages",
         [&] { return adapter->getErrorMessages(QStringLiteral("All"), &messages); }},
    };
    int failures = 0;
    for (const auto &[target, operation, call] : calls) {
        g_received.clear();
        // The result is only printed: an answer that makes the call fail is recorded too and does
        // not change the exit code.
        const int result = call();
        const QString folder = corpus + QLatin1Char('/') + QLatin1String(target);
        QDir().mkpath(folder);
        const QString name = folder + QStringLiteral("/recorded-") + QLatin1String(operation);
        // The chunked copy is tried only after the plain one was written; either failing counts as
        // one failure for the operation.
        const bool written = writeFile(name, g_received) && writeFile(name + QStringLiteral("-chunked"), chunked(g_received));
        std::printf("%-22s %-20s result %d, %lld bytes%s\n", target, operation, result,
                    static_cast<long long>(g_received.size()), written ? "" : " NOT WRITTEN");
        failures += written ? 0 : 1;
    }
    return failures == 0 ? 0 : 1;
}

#include "CKeptShowFile.h"

#include "CApplication.h"
#include "CLogger.h"
#include "CRegularFile.h"
#include "CRemoteAccessFactory.h"
#include "CSettingsStore.h"
#include "CShowDetailedInformation.h"
#include "CShowGenerator.h"
#include "CShowContentKey.h"
#include "CShowParser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QUrl>
#include <QXmlStreamReader>

#include <unistd.h>

namespace {

const QString FilePrefix = QStringLiteral("Pendrel-kept-show-");
const QString FileSuffix = QStringLiteral(".xml");
// The processing instruction that carries the server copy's content key.
const QString ServerCopyTarget = QStringLiteral("pendrel-server-copy");

// The content key kept before the document's root element; empty when
// there is none or it has another form.
QString keptServerCopy(const QByteArray &document)
{
    QXmlStreamReader reader(document);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::ProcessingInstruction:
            if (reader.processingInstructionTarget() == ServerCopyTarget) {
                const QString key = reader.processingInstructionData().trimmed().toString();
                return CShowContentKey::isDigest(key) ? key : QString();
            }
            break;
        case QXmlStreamReader::StartElement:
        case QXmlStreamReader::Invalid:
            return QString();
        default:
            break;
        }
    }
    return QString();
}

// One file's refusal is told once: the file is looked at on every login.
void tellRefusedOnce(const QString &path, const QString &reason)
{
    static QSet<QString> told;
    const QString text = QStringLiteral("Kept show: %1 is not used and left as it is - %2").arg(path, reason);
    if (told.contains(text))
        return;
    told.insert(text);
    CLogger::Warning(text);
}

// Why a file at the path must not be used; empty when it may (or when
// there is none, which `missing` then says).
QString refusal(const CRegularFile::Content &file, const QString &path, bool *missing)
{
    *missing = file.status == CRegularFile::Status::Missing;
    if (*missing)
        return QString();
    if (file.status != CRegularFile::Status::Read)
        return file.error.isEmpty() ? QStringLiteral("it cannot be read") : file.error;
    if (QFileInfo(path).ownerId() != uint(::geteuid()))
        return QStringLiteral("it belongs to another user");
    return QString();
}

} // namespace

QString CKeptShowFile::currentServer()
{
    if (!CApplication::m_accessManager)
        return QString();
    return QUrl(CApplication::m_accessManager->getEndpoint()).host().toLower();
}

QString CKeptShowFile::filePath(const QString &server)
{
    const QString folder = QFileInfo(CSettingsStore::filePath()).absolutePath();
    return folder + QLatin1Char('/') + FilePrefix + QString::fromLatin1(QUrl::toPercentEncoding(server)) + FileSuffix;
}

CKeptShowFile::State CKeptShowFile::read(const QString &server, CShowDetailedInformation &show, QString *reason,
                                         QString *serverCopy)
{
    if (server.isEmpty())
        return State::None;
    const QString path = filePath(server);
    const CRegularFile::Content file = CRegularFile::read(path, MaxFileSize);
    bool missing = false;
    QString why = refusal(file, path, &missing);
    if (missing)
        return State::None;
    CShowDetailedInformation kept;
    if (why.isEmpty()) {
        CShowParser parser(&kept);
        parser.setSource(path);
        // Read at login on the GUI thread.
        parser.setBounds(CXmlIntake::OnGuiThread);
        if (!parser.readXmlString(QString::fromUtf8(file.bytes)))
            why = QStringLiteral("it holds no show document the console reads - ") + parser.refusal();
    }
    if (!why.isEmpty()) {
        tellRefusedOnce(path, why);
        if (reason)
            *reason = why;
        return State::Refused;
    }
    show = kept;
    if (serverCopy)
        *serverCopy = keptServerCopy(file.bytes);
    return State::Kept;
}

bool CKeptShowFile::write(const QString &server, const CShowDetailedInformation &show, const QString &serverCopy,
                          QString *reason)
{
    const auto fail = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return false;
    };
    if (server.isEmpty())
        return fail(QStringLiteral("no server is known"));
    const QString path = filePath(server);
    // A file that is not ours to read is not ours to replace either.
    CShowDetailedInformation before;
    QString why;
    if (read(server, before, &why) == State::Refused)
        return fail(why);
    QString document;
    CShowGenerator().generateShow(&show, document);
    // Right after the XML declaration, before the root element.
    const qsizetype declarationEnd = document.indexOf(QStringLiteral("?>"));
    if (CShowContentKey::isDigest(serverCopy) && declarationEnd > 0)
        document.insert(declarationEnd + 2, QStringLiteral("<?%1 %2?>").arg(ServerCopyTarget, serverCopy));
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return fail(QStringLiteral("its folder cannot be made"));
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || !out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || out.write(document.toUtf8()) < 0 || !out.commit()) {
        const QString error = out.errorString();
        CLogger::Error(QStringLiteral("Kept show: %1 could not be written - %2").arg(path, error));
        return fail(error);
    }
    CLogger::Info(QStringLiteral("Kept show: \"%1\" kept for the next login in %2")
                      .arg(show.getContentTitleText(), path));
    return true;
}

void CKeptShowFile::remove(const QString &server)
{
    if (server.isEmpty())
        return;
    const QString path = filePath(server);
    bool missing = false;
    const QString why = refusal(CRegularFile::check(path, MaxFileSize), path, &missing);
    if (missing)
        return;
    if (!why.isEmpty()) {
        tellRefusedOnce(path, why);
        return;
    }
    if (QFile::remove(path))
        CLogger::Info(QStringLiteral("Kept show: %1 removed, the show was saved or discarded").arg(path));
    else
        CLogger::Warning(QStringLiteral("Kept show: %1 could not be removed").arg(path));
}

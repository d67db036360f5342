#pragma once

#include <QString>

// One certificate of the media server; its error is text, as the service sends it.
class CCertificateInfo
{
public:
    QString getKind() const { return m_kind; }
    void setKind(const QString &kind) { m_kind = kind; }
    QString getId() const { return m_id; }
    void setId(const QString &id) { m_id = id; }
    QString getError() const { return m_error; }
    void setError(const QString &error) { m_error = error; }

private:
    QString m_kind;
    QString m_id;
    QString m_error;
};
